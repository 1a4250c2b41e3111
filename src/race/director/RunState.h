// The state of the run that everything in a race scene reads. It outlives the scene.
#pragma once

#include "core/Enums.h"
#include "platform/Process.h"
#include "platform/base/Event.h"
#include "platform/base/Handle.h"

namespace brakmoor {

class AIController;
class CarController;
struct RaceData;

enum class GameStatus { MENU, PAUSED, INGAME, STARTING, GAMEOVER };

/// The side of the bike on which a vehicle touches it; NONE is also the road side. Recordings hold the
/// numbers.
enum class CollisionType { LEFT, RIGHT, FRONT, BACK, NONE };

inline constexpr int kTicketContinueLimit = 1;
/// What it costs to ride on after a crash, and to skip a race.
inline constexpr int kContinueTickets = 1;
inline constexpr int kSkipTickets = 5;

struct RunState {
    GameStatus gameStatus = GameStatus::INGAME;
    /// The player set this run up as a custom race.
    bool customizedGame = false;
    Handle<CarController> carController;
    Handle<CarController> opponentController;
    /// Where the race clock starts on the game clock.
    double gameStartTime = 0.0;
    /// The mission clock, in seconds.
    float elapsedTimeFromStartGame = 0.f;
    int crashCount = 0;
    int ticketContinueCount = 0;
    /// The player has passed the target of an online race, and the bike rolls out.
    bool selfFinished = false;
    bool willDisplayTutorialForHighSpeed = false;
    bool willDisplayTutorialForFrontLift = false;
    bool willDisplayTutorialForNitro = false;

    /// The race clock: game seconds since the bike was ready, the count-down included.
    float gameTime() const { return static_cast<float>(frameTime().exactNow - gameStartTime); }
    bool isInGame() const { return gameStatus == GameStatus::INGAME; }
};

inline RunState& runState() {
    return state<RunState>();
}

struct RaceEvents {
    // From the director.
    Event<> gamePaused;
    /// When the count-down ends: the first after a pause, the second otherwise.
    Event<> gameResumed;
    Event<> gameStarted;
    Event<> gameEnded;
    Event<> gameRestarted;

    // What an online race records.
    /// With whether the bike crashed.
    Event<CollisionType, const AIController&, bool> vehicleTouched;
    Event<int> multiplierChanged;
    Event<bool> nitroChanged;
    Event<bool> liftChanged;
    /// Each frame in which the player's bike has ridden, or slid after a crash.
    Event<> bikeMoved;
    /// The player's bike was moved back by one length of the level.
    Event<> roadWrapped;

    // From the count-down and the lessons.
    Event<> screenTimerBegan;
    Event<> screenTimerEnded;
    Event<> tutorialEnded;
    Event<> frontLiftTutorialEnded;
    Event<> highSpeedTutorialEnded;
    Event<> nitroTutorialEnded;
};

inline RaceEvents& raceEvents() {
    return state<RaceEvents>();
}

bool isGameType(GameType type);

/// The record of the race against rivals that is being run; null in every other game type.
const RaceData* rivalRace();

}  // namespace brakmoor
