// Another race against the same opponent, asked for from the results or offered by them.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

/// On the race clock, and 0 for a rider who has not finished.
struct FinishTimes {
    float self = 0.f;
    float opponent = 0.f;
    /// When the player finished, on the real clock.
    float selfRealTime = 0.f;
};

class Rematch : public Component {
public:
    void requestMultiplayerRematch(const FinishTimes& times);
    /// After a close race the opponent may ask, as often as the remote settings say.
    void awaitOpponentOffer(std::function<FinishTimes()> times) {
        startRoutine(ShouldOpponentAskRematch(std::move(times)));
    }

private:
    void bind(Bindings& scene) override;

    Routine ShouldOpponentAskRematch(std::function<FinishTimes()> times);
    void rematchCancelButtonClicked();
    void acceptOffer();
    void ask(const std::string& failureTitle, const std::string& failureTerm);
    /// Offers the store when the stake is lacking.
    static bool checkStake();

    Handle<Object> waitingForOpponent_;
    RoutineId rematchEnumerator_{};
};

}  // namespace brakmoor
