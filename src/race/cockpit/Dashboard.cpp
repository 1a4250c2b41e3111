/*
 * Reads one quantity from the bike every frame and shows it on a single object by turning,
 * stretching or rewriting it. bind() fixes the quantity and the kind of display, and onEnable()
 * finds the bike and the speed unit. After that update() hands reading() to the display that was
 * chosen.
 */
#include "race/cockpit/Dashboard.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/text/TextMesh.h"
#include "race/bike/CarController.h"
#include "widgets/helpers/Formats.h"

namespace brakmoor {
namespace {

/// Seconds between two changes of a gauge's figures.
constexpr float kFiguresInterval = 0.1f;

}  // namespace

void Dashboard::bind(Bindings& scene) {
    scene.required("dashboardType", dashboardType_);
    scene.required("indicatorType", indicatorType_);
    scene.reference("indicatorObj", indicatorObj_);
    // The same reference is taken again as text, so digital_ is set for figures alone, and
    // onEnable() and onDisable() test it.
    if (indicatorType_ == IndicatorType::Digital) scene.reference("indicatorObj", digital_);
    scene.value("minAngle", minAngle_);
    scene.value("maxAngle", maxAngle_);
    scene.value("maxValue", maxValue_);
}

void Dashboard::onEnable() {
    carController_ = object().getInParents<CarController>();
    // The unit may have changed while the dashboard was hidden.
    speedUnitKMH_ = DataController::speedUnitKMH();
    listen(playerEvents().speedUnitChanged, &Dashboard::speedUnitChanged);
    if (digital_) indicatorObj_->setActive(true);
}

void Dashboard::onDisable() {
    if (digital_) indicatorObj_->setActive(false);
}

float Dashboard::reading() const {
    switch (dashboardType_) {
        case DashboardType::Speed:
            return carController_->currentSpeed * (speedUnitKMH_ ? 1.f : kMilesPerKilometre);
        case DashboardType::Rpm:
            return carController_->currentRPM;
        case DashboardType::Gear:
            return static_cast<float>(carController_->currentGear);
        case DashboardType::Distance:
            return carController_->getDistance();
    }
    return 0.f;
}

void Dashboard::update() {
    if (indicatorType_ == IndicatorType::Digital) {
        showFigures();
    } else if (indicatorType_ == IndicatorType::Bar) {
        const Vec3 scale = indicatorObj_->localScale();
        // From 0 to 1 over a maxValue_ of 200, a reading of 50 gives a length of 0.25.
        indicatorObj_->setLocalScale({lerp(minAngle_, maxAngle_, reading() / maxValue_), scale.y, scale.z});
    } else {
        const bool hasScale = dashboardType_ == DashboardType::Speed || dashboardType_ == DashboardType::Rpm;
        // A needle for gear or distance rests at minAngle_.
        const float share = hasScale ? reading() / maxValue_ : 0.f;
        const Vec3 angles = indicatorObj_->localEuler();
        // With the defaults 0, 180 and 100, a reading of 50 turns the needle to 90 degrees.
        indicatorObj_->setLocalEuler({angles.x, angles.y, minAngle_ + share * (maxAngle_ - minAngle_)});
    }
}

void Dashboard::showFigures() {
    // Frames that come before the interval is over leave the old figures standing.
    if (nextUIUpdate_ >= frameTime().now) return;
    nextUIUpdate_ = frameTime().now + kFiguresInterval;
    // Whole figures are rounded up, so 87.2 reads 88.
    digital_->setText(dashboardType_ == DashboardType::Distance
                          ? fmt::format("{:.2f}", reading())
                          : std::to_string(roundToInt(std::ceil(reading()))));
}

}  // namespace brakmoor
