// The screens of a race as the simulation sees them; race_ui/ provides them.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Process.h"

namespace brakmoor {

class RaceScreens {
public:
    enum class Lesson { Controls, HighSpeed, FrontLift, Nitro };

    virtual ~RaceScreens() = default;

    /// The bike is ready: switches on the HUD and the panel of the game type.
    virtual void enableForRun() = 0;
    /// Puts the panel of the game type back for a restart.
    virtual void resetForRun() = 0;

    virtual void startTimer() = 0;
    virtual void showHud(bool shown) = 0;
    virtual void showPause(bool shown) = 0;
    /// `direction` is 1 for a vehicle on the right and -1 for one on the left.
    virtual void playNearMissAnimation(float direction, int score) = 0;
    virtual void displayBrokenGlass(bool isLeft) = 0;
    virtual void displayLesson(Lesson lesson) = 0;
    /// One lesson waits for another.
    virtual bool isLessonUnderWay() const = 0;
    /// On a clock that ends the run, where it has one; 0 once the run is decided but still rolls on.
    virtual std::optional<float> secondsLeft() const = 0;

    virtual void loseRaceBonus() = 0;
    /// The standings count the race as lost after that many seconds.
    virtual void loseRaceAfter(float delay) = 0;
    virtual void displayRaceEnd(bool skipRace) = 0;

    virtual void displayContinueOffer() = 0;
    virtual bool isContinueOfferOpen() const = 0;
    /// Also takes a continue offer away that is still open.
    virtual void displayGameOverScreen(bool missionCompleted) = 0;
    virtual void hideGameOverScreen() = 0;

    virtual void ShowMissionStats(bool enabled) = 0;
    virtual void SetMissionStats(std::string_view type, int value) = 0;
    virtual void SetCurrentMissionsIcon(std::string_view iconName) = 0;
};

inline RaceScreens& raceScreens() {
    return service<RaceScreens>();
}

}  // namespace brakmoor
