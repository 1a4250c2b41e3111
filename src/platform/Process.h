// The way to everything that is process-wide. All of it is owned by the one Runtime that is alive, so a
// new Runtime is a restart of the app.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace brakmoor {

class Assets;

namespace detail {
template <class T>
inline constexpr char kSlotKey = 0;

void* findSlot(const void* key);
void* fillSlot(const void* key, std::shared_ptr<void> value);
[[noreturn]] void throwMissingService(const std::type_info& type);
}  // namespace detail

bool hasRuntime();

/// The Runtime's one T, made on first use and destroyed after the scene, latest first.
template <class T>
T& state() {
    void* slot = detail::findSlot(&detail::kSlotKey<T>);
    return *static_cast<T*>(slot ? slot : detail::fillSlot(&detail::kSlotKey<T>, std::make_shared<T>()));
}

/// Hands the Runtime the implementation of an interface: a platform service, or a seam to a higher folder.
template <class Interface>
Interface& provide(std::shared_ptr<Interface> implementation) {
    return *static_cast<Interface*>(
        detail::fillSlot(&detail::kSlotKey<Interface>, std::move(implementation)));
}

template <class Interface>
Interface* findService() {
    return static_cast<Interface*>(detail::findSlot(&detail::kSlotKey<Interface>));
}

/// The Runtime's one T, which `make` returns on first use unless one was provided.
template <class T, class Make>
T& stateFrom(Make make) {
    T* found = findService<T>();
    return found ? *found : provide(std::make_shared<T>(make()));
}

/// Throws when nothing was provided.
template <class Interface>
Interface& service() {
    Interface* found = findService<Interface>();
    if (!found) detail::throwMissingService(typeid(Interface));
    return *found;
}

/// The two clocks of the frame loop, in seconds since the start of the app.
struct FrameTime {
    /// Game time: this frame's step (capped, then scaled) and the sum of all steps.
    float delta = 0.f;
    float now = 0.f;
    float sinceSceneLoad = 0.f;
    /// How many scenes have been loaded: the one that runs is the last.
    int scenesLoaded = 0;
    /// Real time: the step is capped too, but `realNow` counts everything, time in the background included.
    float realDelta = 0.f;
    float realNow = 0.f;
    /// Takes effect with the next frame, and outlives the scene.
    float scale = 1.f;
    std::uint64_t frame = 0;
    /// `now` and `realNow` before rounding, so that long sessions do not drift.
    double exactNow = 0.0;
    double exactRealNow = 0.0;
};

/// What the game knows of its window, and asks of it.
struct Display {
    /// In pixels.
    Size2 size{1280, 720};
    /// An OpenGL ES context is current. Without one the game runs all the same and draws nothing.
    bool hasGraphics = false;
    int frameRateCap = 60;
    /// Above 0, every frame counts as one such step however long it took; for recording.
    int captureFrameRate = 0;
    bool keepScreenOn = false;
    bool quitRequested = false;
};

inline FrameTime& frameTime() {
    return state<FrameTime>();
}
inline Display& screen() {
    return state<Display>();
}
/// The shared generator. What must repeat from a seed keeps a Random of its own.
inline Random& rng() {
    return state<Random>();
}
const Assets& assets();
/// The folder for everything the app writes.
const std::string& dataFolder();

}  // namespace brakmoor
