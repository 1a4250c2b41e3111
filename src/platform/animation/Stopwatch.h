// Time since a moment, for routines that change something frame by frame:
//
//     for (const Stopwatch watch; watch.elapsed() < kFade;) {
//         group->alpha = watch.share(kFade);
//         co_await nextFrame();
//     }
#pragma once

#include "platform/Process.h"

namespace brakmoor {

enum class TimeBase { Game, Real };

class Stopwatch {
public:
    explicit Stopwatch(TimeBase base = TimeBase::Game) : base_(base), start_(now()) {}

    float elapsed() const { return static_cast<float>(now() - start_); }
    /// From 0 to 1 over that many seconds.
    float share(float duration) const { return duration > 0.f ? clamp01(elapsed() / duration) : 1.f; }

private:
    double now() const { return base_ == TimeBase::Game ? frameTime().exactNow : frameTime().exactRealNow; }

    TimeBase base_;
    double start_;
};

}  // namespace brakmoor
