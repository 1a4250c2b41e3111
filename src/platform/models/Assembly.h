// What an element of a model recipe amounts to: triangles and the parts they belong to, all in one space.
#pragma once

#include <string>
#include <vector>

#include "platform/models/ModelData.h"
#include "platform/models/Outline.h"
#include "platform/models/Surface.h"

namespace brakmoor {

struct Assembly {
    struct Part {
        std::string name;
        int parent = Triangle::kNoPart;
        Vec3 position{0.f};
        Quat rotation = kNoRotation;
    };

    Surface surface;
    std::vector<Part> parts;

    void add(const Assembly& other);
    /// Makes all that it holds belong to a new part.
    void enclose(Part part);
    /// Forgets the parts and keeps their triangles.
    void merge();
    /// The scale goes into the vertices; parts are never scaled.
    void place(Vec3 position, Quat rotation, Vec3 scale = Vec3(1.f));
    void addMirrorImage(Axis axis);

    /// The tree of parts, each with one mesh a material in its own space.
    ModelPart weld() const;
};

}  // namespace brakmoor
