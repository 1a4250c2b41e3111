// Finds where rays meet a surface, through a tree of bounding boxes.
#pragma once

#include <optional>
#include <vector>

#include "platform/models/Surface.h"

namespace brakmoor {

class RayCaster {
public:
    /// Leaves out triangles that can be seen through.
    explicit RayCaster(const Surface& surface);

    struct Hit {
        float distance;
        /// The ray met the triangle's back, so it started inside something.
        bool fromBehind;
    };

    /// The nearest hit within `reach`.
    std::optional<Hit> cast(Vec3 origin, Vec3 direction, float reach) const;

private:
    struct Face {
        Vec3 corner;
        Vec3 firstEdge;
        Vec3 secondEdge;
    };
    /// Stored depth first. A leaf has faces; `skip` is the next branch that is not below this one.
    struct Branch {
        Bounds bounds;
        int firstFace = 0;
        int faceCount = 0;
        int skip = 0;
    };

    void addBranch(int firstFace, int faceCount);
    static std::optional<Hit> meet(const Face& face, Vec3 origin, Vec3 direction);

    std::vector<Face> faces_;
    std::vector<Branch> branches_;
};

}  // namespace brakmoor
