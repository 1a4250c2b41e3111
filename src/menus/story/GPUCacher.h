// Draws objects once before the story needs them, one a frame, so that their first showing does not stall.
#pragma once

#include <deque>

#include "platform/scene/Scene.h"

namespace brakmoor {

class Camera;

class GPUCacher : public Component, public Singleton<GPUCacher> {
public:
    static void cache(Object& go) { instance()->queue_.emplace_back(go); }

protected:
    void bind(Bindings& scene) override;
    void update() override;

private:
    Routine warmUp();
    void drawOnce(Object& subject);

    Handle<Camera> camera_;
    std::deque<Handle<Object>> queue_;
    bool isRoutineActive_ = false;
};

/// Hands its `preloadObjs` to the cacher.
class AssetGPULoader : public Component {
protected:
    void bind(Bindings& scene) override;
    void start() override;

private:
    std::vector<Handle<Object>> preloadObjs;
};

}  // namespace brakmoor
