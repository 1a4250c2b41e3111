#include "platform/Runtime.h"

#include <span>
#include <stdexcept>

#include "platform/Components.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"
#include "platform/input/Input.h"
#include "platform/render/Frame.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Memory.h"
#include "platform/ui/Interface.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {
namespace {

/// Seconds. A longer frame slows the game down instead of letting things jump through each other.
constexpr float kLongestStep = 0.1f;

/// The way from anywhere to the Runtime that owns everything else. It is one of the program's two statics;
/// the other is the routines' list of ended frames (Routine.cpp), which is memory and holds nothing of the
/// game.
thread_local Runtime* current = nullptr;

Runtime& currentRuntime() {
    if (!current) throw std::logic_error("there is no Runtime on this thread");
    return *current;
}

void commitPreferences() {
    if (Preferences* store = findService<Preferences>()) store->commit();
}

/// Lets go of what only the scenes before the last two used, before the next scene takes its own; the next
/// paints, links or loads again what it needs of that. Else every place and screen visited would stay with
/// the process, while the menus and a race, each the scene before the other, keep what they share, show and
/// play. A return to the scene before, as from a race to the menus, lets go also of the programs that only
/// the scene that ends used, so that the menus do not hold the last race's beside those of the next, which
/// they load behind their own (the online duel's); the driver's cache keeps their code, and a scene that
/// uses them again links them within its first frames.
void handBackWhatTheSceneHeld() {
    // The scene that ends is counted still.
    const int sceneEnding = frameTime().scenesLoaded;
    const int sceneBefore = sceneEnding - 1;
    handBackPictures(sceneBefore);
    handBackTextures(sceneBefore);
    audio().handBackClips(sceneBefore);
    if (screen().hasGraphics) {
        ShaderWarmer& warmer = shaderWarmer();
        // The workers end first, with their contexts: deleting programs whose code a live worker's context
        // held has crashed the software driver in a later draw.
        warmer.rest();
        const World& world = state<World>();
        const bool goingBack = world.nextSceneName() == world.sceneBeforeName();
        const int bothScenes[] = {sceneBefore, sceneEnding};
        warmer.forgetPrograms(Shader::forgetProgramsUnusedIn(std::span(bothScenes).first(goingBack ? 1 : 2)));
    }
    // What the scene freed lies among what the process keeps, in pages that would stay with it: handed back
    // before the next scene is built, only what that scene takes again comes back.
    giveBackFreedMemory();
}

}  // namespace

bool hasRuntime() {
    return current != nullptr;
}

const Assets& assets() {
    return currentRuntime().assets_;
}

const std::string& dataFolder() {
    return currentRuntime().dataFolder_;
}

void* detail::findSlot(const void* key) {
    const auto& slots = currentRuntime().slots_;
    const auto found = slots.find(key);
    return found == slots.end() ? nullptr : found->second;
}

void* detail::fillSlot(const void* key, std::shared_ptr<void> value) {
    Runtime& runtime = currentRuntime();
    return runtime.slots_[key] = runtime.owned_.emplace_back(std::move(value)).get();
}

void detail::throwMissingService(const std::type_info& type) {
    throw std::logic_error("no " + typeName(type) + " was provided");
}

Runtime::Runtime(RuntimeOptions options)
    : dataFolder_(std::move(options.dataFolder)), assets_(std::move(options.assetFolders)) {
    if (current) throw std::logic_error("only one Runtime may be alive at a time");
    current = this;
    try {
        engineLog();
        screen().size = options.screenSize;
        screen().hasGraphics = options.hasGraphics;
        rng().setSeed(options.seed);
        registerEngineComponents(state<ComponentRegistry>());
        sceneLeft_ = state<World>().sceneLeft.subscribe([] { handBackWhatTheSceneHeld(); });
    } catch (...) {
        release();
        throw;
    }
}

Runtime::~Runtime() {
    state<World>().shutDown();
    release();
}

void Runtime::release() {
    while (!owned_.empty()) {
        const std::shared_ptr<void> last = std::move(owned_.back());
        owned_.pop_back();
        std::erase_if(slots_, [&](const auto& slot) { return slot.second == last.get(); });
    }
    current = nullptr;
}

void Runtime::advanceClocks(float realSeconds) {
    FrameTime& time = frameTime();
    const int captureRate = screen().captureFrameRate;
    ++time.frame;
    time.realDelta = captureRate > 0 ? 1.f / captureRate : std::clamp(realSeconds, 0.f, kLongestStep);
    time.delta = time.realDelta * time.scale;
    time.exactRealNow += realSeconds;
    time.exactNow += time.delta;
    time.realNow = static_cast<float>(time.exactRealNow);
    time.now = static_cast<float>(time.exactNow);
    time.sinceSceneLoad += time.delta;
}

void Runtime::frame(float realSeconds, bool draw) {
    World& world = state<World>();
    Scheduler& scheduler = state<Scheduler>();

    advanceClocks(realSeconds);
    // A tap in a scene's first frame must find the scene set up.
    world.runStarts();
    routeInterfaceInput();
    guarded(*this, [] { state<FrameEvents>().answersDue.raise(); });
    world.runStarts();
    world.runUpdates();
    scheduler.runDue();
    // What the updates brought to life is set up before it is first drawn.
    world.runStarts();
    world.runLateUpdates();
    world.runPoses();
    audio().update();
    layOutInterface();
    if (draw) drawFrame();
    if (screen().hasGraphics) shaderWarmer().restIfIdle();
    scheduler.runEndOfFrame();
    world.removeDestroyed();
    commitPreferences();
    input().endFrame();
    world.changeScene();
}

void Runtime::pause() {
    if (std::exchange(paused_, true)) return;
    input().releaseAll();
    state<World>().announcePause(true);
    audio().setSuspended(true);
    // An app in the background may be ended without notice.
    commitPreferences();
}

void Runtime::resume(float secondsAway) {
    if (!std::exchange(paused_, false)) return;
    FrameTime& time = frameTime();
    time.exactRealNow += secondsAway;
    time.realNow = static_cast<float>(time.exactRealNow);
    audio().setSuspended(false);
    state<World>().announcePause(false);
}

}  // namespace brakmoor
