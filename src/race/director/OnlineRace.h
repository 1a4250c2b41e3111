// An online race as the director sees it; the race scene holds the one that online/ implements.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class OnlineRace : public Component {
public:
    /// Metres.
    virtual float targetDistance() const = 0;
    /// Makes the opponent, puts both bikes on their sides of the road and starts recording.
    virtual void lineUp() = 0;
    /// The bikes are ready.
    virtual void beginRun() = 0;
    /// Each frame, after the director's own work.
    virtual void advance() = 0;
    virtual void displayRaceEnd() = 0;
    /// The restart button.
    virtual void askForRematch() = 0;
    /// Tells the server that the player left before the end.
    virtual void abandon() = 0;
};

}  // namespace brakmoor
