#include "platform/scene/Routine.h"

#include "platform/Process.h"

namespace brakmoor {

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
