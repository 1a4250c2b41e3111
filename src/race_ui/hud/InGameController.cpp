#include "race_ui/hud/InGameController.h"

#include <fmt/core.h>

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/RaceCatalogue.h"
#include "core/util/Units.h"
#include "platform/animation/Stopwatch.h"
#include "platform/render/Camera.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/bike/CarController.h"
#include "race/camera/CameraController.h"
#include "race/director/RunScore.h"
#include "race/director/RunState.h"
#include "race/director/Stunts.h"
#include "race_ui/hud/RunTexts.h"
#include "widgets/helpers/Formats.h"

namespace brakmoor {
namespace {

constexpr Color kCountColor = Color::fromBytes(66, 139, 55);
constexpr Color kActiveBadgeColor{0.3f, 0.73f, 0.f, 1.f};
constexpr float kCountEndScale = 0.7f;
// Where a readout stands with and without its badge.
constexpr float kAside = -65.f;
constexpr float kAtRest = 2.f;
constexpr float kPopupRise = 60.f;
// Seconds.
constexpr float kLimitedRefresh = 0.2f;
constexpr float kPopupDuration = 0.6f;
constexpr float kGlassHold = 1.f;
constexpr float kGlassFade = 2.f;

/// How long, in real seconds, each number of the count-down stands before it fades, and how long it fades.
struct CountTimings {
    float hold;
    float fade;
};
constexpr CountTimings kCountTimings{0.2f, 0.1f};
/// On a race's grid the numbers stand longer and fade slowly, so that the start reads as an event.
constexpr CountTimings kGridCountTimings{0.3f, 0.7f};

// Where a near pass's score pops up: sideways in shares of the screen's width, from its middle or from the
// bike, and up in interface units.
constexpr float kNearPassAsideFromSaddle = 0.3f;
constexpr float kNearPassAsideFromBehind = 0.1f;
constexpr float kNearPassAsideOfLift = 0.05f;
constexpr float kNearPassHeight = 220.f;
/// Lower during a wheelie, where the raised front would hide it.
constexpr float kNearPassHeightOfLift = 120.f;

const CarController& bike() {
    return *runState().carController;
}

}  // namespace

void InGameController::Readout::bind(Bindings& scene, const std::string& name) {
    scene.reference(name, rect);
    scene.reference(name + "/value", value);
    scene.reference(name + "/unit", unit);
    scene.reference(name + "/badge", badge);
    scene.reference(name + "/badgeValue", badgeValue);
}

void InGameController::Readout::showBadge(bool shown) {
    if (std::exchange(badgeIsActive, shown) == shown) return;
    rect->setAnchoredPosition({shown ? kAside : kAtRest, rect->anchoredPosition().y});
    badge->setColor(shown ? kActiveBadgeColor : kWhite);
}

void InGameController::Readout::showDuration(float duration) {
    showBadge(duration > 0.f);
    if (duration > 0.f) badgeValue->setText(secondsText(duration));
}

void InGameController::bind(Bindings& scene) {
    scene.reference("INGAME", container_);
    scene.reference("timerLabel", timerLabel_);
    speed_.bind(scene, "speed");
    score_.bind(scene, "score");
    distance_.bind(scene, "distance");
    scene.reference("multiplierFG", multiplierFG_);
    scene.reference("brokenGlassLeft", brokenGlassLeft_);
    scene.reference("brokenGlassRight", brokenGlassRight_);
    scene.reference("nearPassContainer", nearPassContainer_);
    scene.references("nearPassContainer", nearPassTexts_);
    scene.required("nearPassPositions", nearPassPositions_);
}

void InGameController::onEnable() {
    listen(playerEvents().speedUnitChanged, &InGameController::speedUnitChanged);
}

void InGameController::start() {
    isUIUpdatesLimited_ = DataController::qualityLevel() < 2;
    speedUnitChanged(DataController::speedUnitKMH());
    // The broken glass is a large picture: painted while the race begins, so that the first crash need not.
    // Both sides show the same picture at the same size.
    if (DataController::qualityLevel() >= 1) brokenGlassLeft_->prepare();
}

void InGameController::speedUnitChanged(bool newUnit) {
    speedUnitKMH_ = newUnit;
    speed_.unit->setText(newUnit ? "kmh" : "mph");
    distance_.unit->setText(newUnit ? "KM" : "MI");
    nextUIUpdate_ = 0.f;
}

void InGameController::update() {
    const float now = frameTime().now;
    if (isUIUpdatesLimited_ && now < nextUIUpdate_) return;
    nextUIUpdate_ = now + kLimitedRefresh;

    const RunScore& score = runScore();
    const float speed = bike().carStatus == CarStatus::CRASHED ? 0.f : bike().currentSpeed;
    speed_.value->setText(
        std::to_string(saturated(std::ceil(speed * (speedUnitKMH_ ? 1.f : kMilesPerKilometre)))));
    score_.value->setText(groupDigits(wholePoints(score.selfScore)));
    showDistance();

    const ScoreMultiplier& multiplier = score.selfScoreMultiplier;
    score_.showBadge(multiplier.value > 1);
    if (multiplier.value > 1) {
        multiplierFG_->fillAmount = multiplier.timeLeftShare(now);
        score_.badgeValue->setText("x" + std::to_string(multiplier.value));
    }
    speed_.showDuration(score.currentHighSpeedDuration);
    if (appState().currentLaneType == LaneType::Twoway)
        distance_.showDuration(score.currentOppositeLaneDuration);
}

void InGameController::showDistance() const {
    const float unit = speedUnitKMH_ ? 1.f : kMilesPerKilometre;
    std::string text = fmt::format("{:.2f}", bike().getDistance() * unit);
    if (const RaceData* race = rivalRace(); race && race->hasFinish() && race->distance > 0.f) {
        text += fmt::format("/{:.2f}", kilometresOf(race->distance) * unit);
    }
    distance_.value->setText(text);
}

void InGameController::startTimer() {
    stopRoutine(countDown_);
    countDown_ = startRoutine(countDown());
}

Routine InGameController::countDown() {
    const bool onTheGrid = isGameType(GameType::Racing) && runState().gameStatus == GameStatus::STARTING;
    const CountTimings timings = onTheGrid ? kGridCountTimings : kCountTimings;
    const float hold = timings.hold;
    const float fade = timings.fade;
    raceEvents().screenTimerBegan.raise();
    timerLabel_->object().setActive(true);
    for (int count = 3; count > 0; --count) {
        co_await showCount(std::to_string(count), hold, fade);
        // The first number's pause is counted from the start of its fade, the others' from its end, so that
        // "2" comes sooner; on the grid that pause is already over when the fade ends.
        co_await realSeconds(count == 3 ? hold - fade : hold);
    }
    raceEvents().screenTimerEnded.raise();
    co_await showCount(translate("go"), hold, fade);
    co_await realSeconds(hold);
    timerLabel_->object().setActive(false);
}

Routine InGameController::showCount(std::string text, float hold, float fade) {
    timerLabel_->setText(text);
    timerLabel_->setColor(kCountColor);
    for (const Stopwatch watch(TimeBase::Real);;) {
        const float faded = clamp01((watch.elapsed() - hold) / fade);
        // Its fill, outline and shadow fade one over another, so a faint count is a pale ring rather than a
        // number: it stays clear for most of the fade and goes at the end.
        timerLabel_->rectTransform().opacity = 1.f - faded * faded;
        timerLabel_->object().setLocalScale(Vec3(lerp(1.f, kCountEndScale, faded)));
        if (faded >= 1.f) break;
        co_await nextFrame();
    }
}

Vec2 InGameController::calculateNearPassPosition(float direction) const {
    const CameraController& view = *CameraController::instance();
    const float bikeX = view.camera().worldToViewport(bike().getPosition()).x;
    const float aside =
        view.currentCameraSettings.isOnBike() ? kNearPassAsideFromSaddle : kNearPassAsideFromBehind;
    Vec2 place{0.5f + direction * aside, kNearPassHeight};
    if (view.currentCameraSettings.mode == CameraMode::TOP)
        place.x = bikeX + direction * kNearPassAsideFromBehind;
    if (stunts().isfrontLiftActive) {
        // From the saddle the bike's own place on the screen means nothing.
        if (!view.currentCameraSettings.isOnBike()) place.x = bikeX + direction * kNearPassAsideOfLift;
        place.y = kNearPassHeightOfLift;
    }
    return {place.x * nearPassContainer_->size().x, place.y};
}

void InGameController::showNearMiss(Vec2 position, int score) {
    const Handle<Text>& label = nearPassTexts_.at(currentNearPassIndex_);
    currentNearPassIndex_ = (currentNearPassIndex_ + 1) % nearPassTexts_.size();
    label->setText("+" + groupDigits(score));
    startRoutine(floatUp(label, position));
}

Routine InGameController::floatUp(Handle<Text> label, Vec2 from) {
    label->object().setActive(true);
    for (const Stopwatch watch; watch.elapsed() < kPopupDuration;) {
        const float share = watch.share(kPopupDuration);
        label->rectTransform().setAnchoredPosition({from.x, from.y + kPopupRise * share});
        label->rectTransform().opacity = clamp01(2.f - 2.f * share);
        co_await endOfFrame();
    }
    label->object().setActive(false);
}

void InGameController::displayBrokenGlass(bool isLeft) {
    if (!CameraController::instance()->currentCameraSettings.isOnBike() || DataController::qualityLevel() < 1)
        return;
    startRoutine(fadeGlass(isLeft ? brokenGlassLeft_ : brokenGlassRight_));
}

Routine InGameController::fadeGlass(Handle<Image> glass) {
    glass->object().setActive(true);
    for (const Stopwatch watch; watch.elapsed() < kGlassHold + kGlassFade;) {
        glass->setAlpha(1.f - clamp01((watch.elapsed() - kGlassHold) / kGlassFade));
        co_await nextFrame();
    }
    glass->object().setActive(false);
}

}  // namespace brakmoor
