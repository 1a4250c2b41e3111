// The player's nitro and front lift: when they may start, and what they set going.
#pragma once

#include "platform/Process.h"

namespace brakmoor {

struct Stunts {
    /// Seconds.
    float nitroTotalTime = 0.f;
    float nitroTimeLeft = 0.f;
    bool isNitroActive = false;
    /// The button is held.
    bool isNitroDown = false;
    bool isNitroUsed = false;
    bool isfrontLiftActive = false;
    bool isfrontLiftDown = false;

    /// For a new run: a full tank, or none in a race without nitro.
    void reset();
    void update();
    /// A close pass gives some nitro back.
    void refill();
    /// A button that is still held starts the nitro again as soon as there is some.
    void reigniteIfHeld();

    void nitroPressed();
    void nitroReleased();
    void endNitro();
    void frontLiftPressed();
    void frontLiftReleased();
    void endfrontLift();
    /// When the race goes on after standing still: what is held then counts from then.
    void actOnHeld();
};

inline Stunts& stunts() {
    return state<Stunts>();
}

}  // namespace brakmoor
