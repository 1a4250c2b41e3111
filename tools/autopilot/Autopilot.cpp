/*
 * Rides by choosing a place across the road and pressing the keys that lead there. Now and then,
 * as often as the skill allows, it lists the vehicles it will meet, foresees the bike's path to a
 * row of places and keeps the one of least cost. In the frames between, it goes on steering and
 * pacing by that choice. The forecast and the real steering must follow the same rule for the
 * keys, or the costs describe a ride that does not happen.
 */
#include "autopilot/Autopilot.h"

#include <stdexcept>

#include "core/player/DataController.h"
#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "race/bike/CarController.h"
#include "race/director/ControlState.h"
#include "race/director/RaceScreens.h"
#include "race/director/RunScore.h"
#include "race/director/Stunts.h"
#include "race/traffic/TrafficController.h"

namespace brakmoor {
namespace {

// Seconds.
constexpr float kHorizon = 3.f;
/// The bike's path is foreseen a frame at a time.
constexpr float kPathStep = 1.f / 60.f;
// The cast rounds down, so one more step is added to cover the whole horizon.
constexpr int kPathSteps = static_cast<int>(kHorizon / kPathStep) + 1;
/// Times at which the gap to a vehicle is looked at while the two are alongside.
constexpr int kAlongsideSamples = 4;
/// Metres a second sideways for each point of handling, at full lock.
constexpr float kStrafePerHandling = 0.08f;
// Metres.
constexpr float kLineSpacing = 0.2f;
constexpr float kRoadSideMargin = 0.45f;
// Added to the two half lengths, so a vehicle counts as alongside a little before and after it
// really is.
constexpr float kLengthMargin = 1.5f;
// Within this distance no steering key is pressed, which keeps the bike from swinging about its
// line.
constexpr float kAimTolerance = 0.07f;
constexpr float kScoringGap = 0.65f;

constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::LeftShift, Key::Space};

// Feeds a key only when its state changes, so that calling this in every frame does not repeat a
// press.
void setKey(Key key, bool down) {
    if (input().held(key) != down) input().feedKey(key, down);
}

}  // namespace

RidingStyle RidingStyle::parse(std::string_view text) {
    RidingStyle style;
    for (const std::string_view word : words(text)) {
        const auto sides = split(word, '=');
        // False for another name and also for a value that cannot be parsed, so both end in the
        // throw below. A word without "=" reads as "true".
        const auto take = [&](std::string_view name, auto& field) {
            return sides[0] == name && parseValue(sides.size() > 1 ? sides[1] : "true", field);
        };
        if (!(take("skill", style.skill) || take("limit", style.limit) || take("nitro", style.nitro) ||
              take("brake", style.brake) || take("close", style.close) || take("wheelie", style.wheelie) ||
              take("opposite", style.opposite) || take("crash", style.crash))) {
            throw std::runtime_error("the autopilot does not know \"" + std::string(word) + "\"");
        }
    }
    return style;
}

// A run without a bike counts as over. pressKeys relies on this check coming first before it uses
// the bike.
bool Autopilot::isRunOver() {
    const RunState& run = runState();
    return !run.carController || run.gameStatus == GameStatus::GAMEOVER ||
           raceScreens().isContinueOfferOpen();
}

void Autopilot::releaseKeys() {
    for (const Key key : kKeys) {
        setKey(key, false);
    }
}

void Autopilot::pressKeys() {
    const RunState& run = runState();
    if (isRunOver() || !run.isInGame() || run.carController->carStatus == CarStatus::CRASHED) {
        // Makes the first frame of riding look around at once instead of following an old line.
        sinceLook_ = INFINITY;
        return releaseKeys();
    }
    const CarController& bike = *run.carController;
    sinceLook_ += frameTime().delta;
    // The time between looks runs from 0.5 s at skill 0 to 0.05 s at skill 1; skill 0.7 gives
    // 0.185 s.
    if (sinceLook_ >= lerp(0.5f, 0.05f, style_.skill)) {
        sinceLook_ = 0.f;
        lookAround(bike);
    }
    steer(bike);
    pace(bike);
}

void Autopilot::lookAround(const CarController& bike) {
    obstacles_.clear();
    for (const Handle<AIController>& vehicle : TrafficController::instance()->activeAI()) {
        if (!vehicle->isActive || !vehicle->isColliderEnabled) continue;
        // Oncoming vehicles get a negative speed, so their closing speed is the sum of both.
        const float forward =
            vehicle->speed * VehicleSpeed::speedFactor * (vehicle->isSameDirection ? 1.f : -1.f);
        const float closing = bike.currentSpeed * Drivetrain::speedFactor - forward;
        const float ahead = vehicle->z() - bike.getPosition().z;
        const float reach = vehicle->halfLength + bike.halfLength + kLengthMargin;
        // One that keeps pace is treated as if the bike were just gaining on it.
        const float rate = std::abs(closing) < 3.f ? 3.f : closing;
        // Sorted because a negative rate swaps the two ends. With 20 m ahead, a reach of 5 m and a
        // rate of 10 m/s, the two are alongside from 1.5 s to 2.5 s; at -10 m/s both times lie in
        // the past.
        const auto [from, until] = std::minmax({(ahead - reach) / rate, (ahead + reach) / rate});
        if (until < 0.f || from > kHorizon) continue;
        // A vehicle already alongside starts at 0. The true closing speed is stored, not the
        // adjusted rate, so one that merely keeps pace or pulls away does not score.
        obstacles_.push_back({vehicle->x(), vehicle->laneChange(), frameTime().now,
                              vehicle->halfWidth + bike.halfWidth, std::max(from, 0.f), until, closing,
                              vehicle->canGiveScore && closing > 0.f});
    }

    const float edge = bike.availableRoadWidth() - kRoadSideMargin;
    Line best;
    // Tries places from one edge to the other: an edge at 1.05 m gives -1.05 to 0.95. On a tie the
    // leftmost stays.
    for (int place = 0; place * kLineSpacing <= 2.f * edge; ++place) {
        const Line line = judge(bike, place * kLineSpacing - edge);
        if (line.cost < best.cost) best = line;
    }
    // Replaced only now, because judge compares each place with the line chosen before.
    line_ = best;
}

std::vector<float> Autopilot::path(const CarController& bike, float targetX) const {
    const Steering steering = steeringOf(bike);
    float x = bike.getPosition().x;
    float angle = controls().steeringAngle;
    std::vector<float> places{x};
    places.reserve(kPathSteps + 1);
    for (int frame = 0; frame < kPathSteps; ++frame) {
        // Letting go of the key does not stop the bike at once. At full lock with 2 m/s and a lag
        // of 0.25 s it drifts another 0.5 m, which is taken off the error.
        const float asked = steering.keyFor(targetX - x - angle * steering.rate * steering.lag);
        angle = lerp(angle, asked, kPathStep / steering.lag);
        x += angle * steering.rate * kPathStep;
        places.push_back(x);
    }
    return places;
}

Autopilot::Line Autopilot::judge(const CarController& bike, float targetX) const {
    const std::vector<float> places = path(bike, targetX);
    const auto bikeAt = [&](float time) {
        // path returns one place more than kPathSteps, so the clamped frame is a valid index. At
        // 0.025 s the frame is 1.5, halfway between the second and third places.
        const float frame = std::clamp(time / kPathStep, 0.f, static_cast<float>(kPathSteps));
        const auto before = static_cast<std::size_t>(frame);
        return lerp(places[before], places[std::min(before + 1, places.size() - 1)], frame - before);
    };
    const float margin = lerp(0.6f, 0.25f, style_.skill);

    const float startX = bike.getPosition().x;
    // Small costs that decide between clear lines: stay near the present place, near the last
    // choice so as not to waver, and near the middle.
    Line line{targetX, 0.1f * std::abs(targetX - startX) + 0.1f * std::abs(targetX - line_.x) +
                           0.01f * std::abs(targetX)};
    // A cost and not a ban, so the bike may still leave its side to avoid a close hit.
    if (style_.opposite && targetX > -0.9f) line.cost += 6.f;
    for (const Obstacle& other : obstacles_) {
        // Both may curve while they are alongside, so the gap is looked at through the whole of that time.
        float nearest = INFINITY;
        float previous = 0.f;
        for (int sample = 0; sample <= kAlongsideSamples; ++sample) {
            const float time = lerp(other.from, other.until, static_cast<float>(sample) / kAlongsideSamples);
            const float offset = bikeAt(time) - other.xAt(time);
            // A change of sign means that the two crossed between samples, so they met. The first
            // sample has nothing to compare with, and its zero would look like a crossing.
            nearest = sample > 0 && offset * previous <= 0.f ? 0.f : std::min(nearest, std::abs(offset));
            previous = offset;
        }
        const float gap = nearest - other.width;
        // 16 for a vehicle alongside now, 1 for one 0.75 s away: near trouble outweighs far
        // trouble.
        const float urgency = 1.f / ((other.from + 0.25f) * (other.from + 0.25f));
        // Overlapping by 0.2 m costs 32 before urgency, half the margin costs 6. Deeper overlaps
        // cost more, so the least bad line wins when none is clear.
        if (gap < margin)
            line.cost += urgency * (gap < 0.f ? 30.f - 10.f * gap : 12.f * (1.f - gap / margin));
        if (style_.close && other.scores && gap > 0.f && gap < kScoringGap)
            line.cost -= 2.5f / (other.from + 0.5f);
        // Keeps the earliest hit. What the bike is not gaining on needs no braking.
        if (gap < 0.05f && other.closingSpeed > 0.f && other.from < line.secondsToHit) {
            line.secondsToHit = other.from;
            line.excessSpeed = other.closingSpeed / Drivetrain::speedFactor;
        }
    }
    // Turns the aim round: the sooner the hit, the cheaper the line. A line without a hit costs
    // the full horizon.
    if (style_.crash) line.cost = std::min(line.secondsToHit, kHorizon) + 0.01f * std::abs(targetX - startX);
    return line;
}

Autopilot::Steering Autopilot::steeringOf(const CarController& bike) {
    // The keys take the bars over as the settings' sensitivity says, and the bars move the bike sideways.
    return {bike.cachedCarData.upgradedHandling * kStrafePerHandling * bike.steeringGrip(),
            1.f / (2.f * DataController::sensitivity())};
}

float Autopilot::Steering::keyFor(float error) {
    return error < -kAimTolerance ? -1.f : static_cast<float>(error > kAimTolerance);
}

void Autopilot::steer(const CarController& bike) const {
    const Steering steering = steeringOf(bike);
    // With nothing to hit, the crasher makes for the side of the road.
    const float target = style_.crash && line_.secondsToHit > kHorizon ? CarController::roadWidth : line_.x;
    const float key = steering.keyFor(target - bike.getPosition().x -
                                      controls().steeringAngle * steering.rate * steering.lag);
    setKey(Key::Left, key < 0.f);
    setKey(Key::Right, key > 0.f);
}

void Autopilot::pace(const CarController& bike) const {
    // The line is as old as the last look, so the time since then is taken off.
    const float timeLeft = style_.crash ? INFINITY : line_.secondsToHit - sinceLook_;
    const float brakingTime = 0.5f * line_.excessSpeed / bike.cachedCarData.upgradedBraking;
    // Losing 60 at a braking of 30 takes 1 s here; skill 0.7 adds 0.42 s, so braking starts with
    // less than 1.42 s left.
    const bool braking = timeLeft < brakingTime + lerp(0.7f, 0.3f, style_.skill);
    // A rider who may not brake closes the throttle as soon as anything is in the way within the
    // horizon.
    const bool gas = !braking && bike.currentSpeed < style_.limit && (style_.brake || timeLeft > kHorizon);
    const bool clear = !braking && timeLeft > 2.f;
    const Stunts& stunt = stunts();
    // Starting asks for half the full time but at most 1 s; once running, nitro goes on until it
    // is used up. One limit for both would switch it on and off.
    const float nitroNeeded = stunt.isNitroActive ? 0.f : std::min(1.f, stunt.nitroTotalTime * 0.5f);
    // A wheelie starts close to the line but may stray further before it is dropped.
    const bool onLine = std::abs(line_.x - bike.getPosition().x) < (stunt.isfrontLiftActive ? 3.f : 0.5f);
    setKey(Key::Up, gas);
    setKey(Key::Down, braking && style_.brake);
    setKey(Key::LeftShift, style_.nitro && gas && clear && stunt.nitroTimeLeft > nitroNeeded);
    setKey(Key::Space, style_.wheelie && clear && onLine && bike.currentSpeed > kHighSpeed);
}

}  // namespace brakmoor
