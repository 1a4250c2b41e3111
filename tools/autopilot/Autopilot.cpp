#include "autopilot/Autopilot.h"

#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "race/bike/CarController.h"
#include "race/director/RaceScreens.h"
#include "race/director/RunScore.h"
#include "race/director/Stunts.h"
#include "race/traffic/TrafficController.h"

namespace brakmoor {
namespace {

// Seconds.
constexpr float kHorizon = 3.f;
/// The steering takes about this long to answer a key.
constexpr float kSteeringLag = 0.09f;
/// A vehicle that moves sideways is taken to go on for this long at the most.
constexpr float kLongestSwerve = 1.2f;
// Metres.
constexpr float kLineSpacing = 0.2f;
constexpr float kRoadSideMargin = 0.45f;
constexpr float kLengthMargin = 1.5f;
constexpr float kAimTolerance = 0.07f;
constexpr float kScoringGap = 0.65f;

constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::LeftShift, Key::Space};

void setKey(Key key, bool down) {
    if (input().held(key) != down) input().feedKey(key, down);
}

}  // namespace

RidingStyle RidingStyle::parse(std::string_view text) {
    RidingStyle style;
    for (const std::string_view word : words(text)) {
        const auto sides = split(word, '=');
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
        sinceLook_ = INFINITY;
        return releaseKeys();
    }
    const CarController& bike = *run.carController;
    sinceLook_ += frameTime().delta;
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
        const float forward =
            vehicle->speed * VehicleSpeed::speedFactor * (vehicle->isSameDirection ? 1.f : -1.f);
        const float closing = bike.currentSpeed * Drivetrain::speedFactor - forward;
        const float ahead = vehicle->z() - bike.getPosition().z;
        const float reach = vehicle->halfLength + bike.halfLength + kLengthMargin;
        // One that keeps pace is treated as if the bike were just gaining on it.
        const float rate = std::abs(closing) < 3.f ? 3.f : closing;
        const auto [from, until] = std::minmax({(ahead - reach) / rate, (ahead + reach) / rate});
        if (until < 0.f || from > kHorizon) continue;
        const Vec3 heading = vehicle->object().forward();
        const float sideways = std::abs(forward) * heading.x * (vehicle->type == AIType::LONG ? 5.f : 1.f);
        obstacles_.push_back({vehicle->x(), sideways, vehicle->halfWidth + bike.halfWidth,
                              std::max(from, 0.f), until, closing, vehicle->canGiveScore && closing > 0.f});
    }

    const float edge = bike.availableRoadWidth() - kRoadSideMargin;
    Line best;
    for (int place = 0; place * kLineSpacing <= 2.f * edge; ++place) {
        const Line line = judge(bike, place * kLineSpacing - edge);
        if (line.cost < best.cost) best = line;
    }
    line_ = best;
}

Autopilot::Line Autopilot::judge(const CarController& bike, float targetX) const {
    const float rate = bike.cachedCarData.upgradedHandling * 0.08f * bike.steeringGrip();
    const float startX = bike.getPosition().x + bike.steeringAngle * bike.strafeRate() * kSteeringLag;
    const auto bikeAt = [&](float time) {
        return moveTowards(startX, targetX, rate * std::max(time - kSteeringLag, 0.f));
    };
    const float margin = lerp(0.6f, 0.25f, style_.skill);

    Line line{targetX, 0.1f * std::abs(targetX - startX) + 0.1f * std::abs(targetX - line_.x) +
                           0.01f * std::abs(targetX)};
    if (style_.opposite && targetX > -0.9f) line.cost += 6.f;
    for (const Obstacle& other : obstacles_) {
        const auto offsetAt = [&](float time) {
            return bikeAt(time) - other.x - other.sideways * std::min(time, kLongestSwerve);
        };
        const float first = offsetAt(other.from);
        const float last = offsetAt(other.until);
        const float gap =
            (first * last <= 0.f ? 0.f : std::min(std::abs(first), std::abs(last))) - other.width;
        const float urgency = 1.f / ((other.from + 0.25f) * (other.from + 0.25f));
        if (gap < margin)
            line.cost += urgency * (gap < 0.f ? 30.f - 10.f * gap : 12.f * (1.f - gap / margin));
        if (style_.close && other.scores && gap > 0.f && gap < kScoringGap)
            line.cost -= 2.5f / (other.from + 0.5f);
        if (gap < 0.05f && other.closingSpeed > 0.f && other.from < line.secondsToHit) {
            line.secondsToHit = other.from;
            line.excessSpeed = other.closingSpeed / Drivetrain::speedFactor;
        }
    }
    if (style_.crash) line.cost = std::min(line.secondsToHit, kHorizon) + 0.01f * std::abs(targetX - startX);
    return line;
}

void Autopilot::steer(const CarController& bike) const {
    const float target = style_.crash && line_.secondsToHit > kHorizon ? CarController::roadWidth : line_.x;
    const float error = target - bike.getPosition().x - bike.steeringAngle * bike.strafeRate() * kSteeringLag;
    setKey(Key::Left, error < -kAimTolerance);
    setKey(Key::Right, error > kAimTolerance);
}

void Autopilot::pace(const CarController& bike) const {
    const float timeLeft = style_.crash ? INFINITY : line_.secondsToHit - sinceLook_;
    const float brakingTime = 0.5f * line_.excessSpeed / bike.cachedCarData.upgradedBraking;
    const bool braking = timeLeft < brakingTime + lerp(0.7f, 0.3f, style_.skill);
    const bool gas = !braking && bike.currentSpeed < style_.limit && (style_.brake || timeLeft > kHorizon);
    const bool clear = !braking && timeLeft > 2.f;
    const Stunts& stunt = stunts();
    const float nitroNeeded = stunt.isNitroActive ? 0.f : std::min(1.f, stunt.nitroTotalTime * 0.5f);
    const bool onLine = std::abs(line_.x - bike.getPosition().x) < (stunt.isfrontLiftActive ? 3.f : 0.5f);
    setKey(Key::Up, gas);
    setKey(Key::Down, braking && style_.brake);
    setKey(Key::LeftShift, style_.nitro && gas && clear && stunt.nitroTimeLeft > nitroNeeded);
    setKey(Key::Space, style_.wheelie && clear && onLine && bike.currentSpeed > kHighSpeed);
}

}  // namespace brakmoor
