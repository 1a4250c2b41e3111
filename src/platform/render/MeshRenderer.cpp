/*
 * Makes one square mesh of two triangles, held as shared state, and hands it to each Quad, which
 * differs from the others only in its object and material.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

struct UnitSquare {
    UnitSquare() {
        std::vector<Vertex> corners;
        for (const Vec2 uv : {Vec2(0.f, 0.f), Vec2(1.f, 0.f), Vec2(1.f, 1.f), Vec2(0.f, 1.f)}) {
            // Texture y runs down while the square's y runs up: uv (0, 0) lands at (-0.5, 0.5),
            // the top left corner.
            corners.push_back({{uv.x - 0.5f, 0.5f - uv.y, 0.f}, -kForward, uv});
        }
        const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        mesh->update(corners, indices);
    }

    MeshPtr mesh = std::make_shared<Mesh>();
};

}  // namespace

Quad::Quad() {
    setMesh(state<UnitSquare>().mesh);
}

void Quad::bind(Bindings& scene) {
    setMaterial(scene.node().get<MaterialPtr>("material"));
    // Needs the material set above; material() then swaps in a copy, so other users keep their
    // colour.
    if (Color color; scene.value("color", color)) material().set("_Color", color);
    if (TexturePtr texture; scene.value("texture", texture)) material().set("_MainTex", texture);
    scene.value("neverCulled", neverCulled);
}

}  // namespace brakmoor
