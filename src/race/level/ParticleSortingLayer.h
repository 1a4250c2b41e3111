// Fixes the place in the draw order of the material that its object's renderer shares.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

class ParticleSortingLayer : public Component {
public:
    int renderQueue = 0;

protected:
    void bind(Bindings& scene) override { scene.required("renderQueue", renderQueue); }
    void start() override {
        if (Renderer* renderer = object().get<Renderer>())
            renderer->sharedMaterial()->setRenderQueue(renderQueue);
    }
};

}  // namespace brakmoor
