// A rider for the scripted player, the tests and the tools: sees the traffic and presses the keys a player
// would.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Process.h"
#include "race/traffic/VehicleMotion.h"

namespace brakmoor {

class AIController;
class CarController;

struct RidingStyle {
    /// From 0 to 1: how soon it reacts and how small a gap it takes.
    float skill = 0.7f;
    /// km/h at which it closes the throttle.
    float limit = 1000.f;
    bool nitro = true;
    bool brake = true;
    /// Goes out of its way for close passes.
    bool close = false;
    bool wheelie = false;
    /// Keeps to the left half of the road.
    bool opposite = false;
    /// Rides into the first thing it can.
    bool crash = false;

    /// Words such as "skill=0.9 close nitro=false". Throws std::runtime_error.
    static RidingStyle parse(std::string_view text);
};

/// Needs the control mode JOYSTICK.
class Autopilot {
public:
    explicit Autopilot(RidingStyle style = {}) : style_(style) {}

    /// Once before each frame of a race.
    void pressKeys();
    static void releaseKeys();
    /// The run has ended, or waits for the player to decide whether to go on.
    static bool isRunOver();

private:
    /// A vehicle as a moving rectangle, measured from the bike. Metres and seconds.
    struct Obstacle {
        float x;
        /// The lane change that its signals show, with the times on the game clock.
        std::optional<LaneChange> change;
        float now;
        /// How near the two middles may come.
        float width;
        /// The time for which the two will be alongside.
        float from;
        float until;
        float closingSpeed;
        bool scores;

        float xAt(float time) const { return change ? change->positionAt(now + time) : x; }
    };

    /// What riding to one place across the road would bring.
    struct Line {
        float x = 0.f;
        float cost = INFINITY;
        float secondsToHit = INFINITY;
        /// km/h to lose in order to stay behind what is hit.
        float excessSpeed = 0.f;
    };

    /// How the bike answers the steering keys.
    struct Steering {
        /// Metres a second sideways at full lock.
        float rate;
        /// Seconds for the bars to follow a key.
        float lag;

        /// -1, 0 or 1 for the key that brings the bike `error` metres across.
        static float keyFor(float error);
    };
    static Steering steeringOf(const CarController& bike);

    void lookAround(const CarController& bike);
    /// The bike's x frame by frame while it steers for `targetX`, as `steer` does.
    std::vector<float> path(const CarController& bike, float targetX) const;
    Line judge(const CarController& bike, float targetX) const;
    void steer(const CarController& bike) const;
    void pace(const CarController& bike) const;

    RidingStyle style_;
    std::vector<Obstacle> obstacles_;
    Line line_;
    float sinceLook_ = INFINITY;
};

}  // namespace brakmoor
