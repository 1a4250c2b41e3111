// One run of the app: owns the scene and all process-wide state, and steps them a frame at a time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Event.h"

namespace brakmoor {

struct RuntimeOptions {
    std::string dataFolder;
    std::vector<std::string> assetFolders = Assets::installedFolders();
    Size2 screenSize{1280, 720};
    /// An OpenGL ES 3 context is current and stays so for the Runtime's life.
    bool hasGraphics = false;
    std::int32_t seed = 1;
};

/// Moments of the frame that services outside the object tree can join.
struct FrameEvents {
    /// Before any component runs: the place to hand over finished requests and service answers.
    Event<> answersDue;
};

/// Only one is alive at a time. After making it, `provide` the services, register the game's components in
/// `state<ComponentRegistry>()` and call `loadScene`.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that follows the last by that much real time. Throws LoadError for a faulty scene.
    void frame(float realSeconds, bool draw = false);
    /// The app goes to the background; no frames run until it comes back.
    void pause();
    void resume(float secondsAway);
    bool isPaused() const { return paused_; }

private:
    friend void* detail::findSlot(const void*);
    friend void* detail::fillSlot(const void*, std::shared_ptr<void>);
    friend const Assets& assets();
    friend const std::string& dataFolder();

    void advanceClocks(float realSeconds);
    void release();

    std::string dataFolder_;
    Assets assets_;
    std::unordered_map<const void*, void*> slots_;
    /// In the order they were made.
    std::vector<std::shared_ptr<void>> owned_;
    bool paused_ = false;
    Subscription sceneLeft_;
};

}  // namespace brakmoor
