// Draws a mesh at its object. Models make these for their parts; in XML, <Quad> is a flat square one.
#pragma once

#include "platform/render/Renderer.h"

namespace brakmoor {

class MeshRenderer : public Renderer {
public:
    void setMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    const MeshPtr& mesh() const { return mesh_; }
    /// Drawn in its place for a camera that asks for plain models; its sections match the mesh's.
    void setPlainMesh(MeshPtr mesh) { plainMesh_ = std::move(mesh); }

protected:
    Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds(); }
    const Mesh& meshSeenFrom(const Mat4&, bool plain) override {
        return plain && plainMesh_ ? *plainMesh_ : *mesh_;
    }

private:
    MeshPtr mesh_;
    MeshPtr plainMesh_;
};

/// A unit square about its object that faces -z, so a camera that looks along +z sees its picture upright.
/// XML: material, and color or texture to give it a material of its own.
class Quad : public MeshRenderer {
public:
    Quad();

protected:
    void bind(Bindings& scene) override;
};

}  // namespace brakmoor
