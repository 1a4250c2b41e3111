#include "platform/scene/Routine.h"

#include <algorithm>
#include <array>

#include <sanitizer/asan_interface.h>

#include "platform/Process.h"

namespace brakmoor {
namespace {

constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameSizes = 32;

/// Ended routines' frames by size, each holding a pointer to the next. This is memory, not the game's
/// state: frames are only ever made and ended on the main thread, and there are never more of a size than
/// once ran at the same time, so they are never handed back.
struct FreeFrames {
    std::array<void*, kFrameSizes> first{};
};

thread_local FreeFrames freeFrames;

/// Which list a frame of that size goes in, or kFrameSizes for one too large to keep.
std::size_t sizeClass(std::size_t size) {
    return std::min((size + kFrameGrain - 1) / kFrameGrain, kFrameSizes);
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t kind = sizeClass(size);
    if (kind == kFrameSizes) return ::operator new(size);
    void*& first = freeFrames.first[kind];
    if (!first) return ::operator new(kFrameGrain* kind);
    void* frame = std::exchange(first, *static_cast<void**>(first));
    ASAN_UNPOISON_MEMORY_REGION(frame, kFrameGrain * kind);
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t kind = sizeClass(size);
    if (kind == kFrameSizes) {
        ::operator delete(frame);
        return;
    }
    void*& first = freeFrames.first[kind];
    *static_cast<void**>(frame) = first;
    first = frame;
    // The sanitizers still catch a routine's locals used after it ended.
    ASAN_POISON_MEMORY_REGION(static_cast<std::byte*>(frame) + sizeof(void*),
                              kFrameGrain * kind - sizeof(void*));
}

Wait::Wait(Kind waitKind, double duration, std::function<bool()> test)
    : kind(waitKind), condition(std::move(test)) {
    const FrameTime& time = frameTime();
    deadline = (kind == Kind::RealTime ? time.exactRealNow : time.exactNow) + duration;
    frame = time.frame;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

const Wait& Routine::waitingFor() const {
    const promise_type& promise = frame_.promise();
    return promise.inner ? promise.inner->waitingFor() : promise.wait;
}

void Routine::resume() {
    Routine*& inner = frame_.promise().inner;
    if (inner) {
        inner->resume();
        if (!inner->done()) return;
        inner = nullptr;
    }
    frame_.resume();
}

void Routine::rethrowFailure() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

}  // namespace brakmoor
