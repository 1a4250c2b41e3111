/*
 * Redraws the chase panel from the police on the road, the traffic plan and the run's score. It
 * keeps no values between updates, so each one is read and written afresh.
 */
#include "race_ui/hud/PoliceUIController.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "race/director/RunScore.h"
#include "race/traffic/TrafficController.h"

namespace brakmoor {
namespace {

/// Metres from which the lights of the police behind begin to show.
constexpr float kLightsReach = 80.f;

}  // namespace

void PoliceUIController::bind(Bindings& scene) {
    scene.reference("policeContainer", policeContainer_);
    scene.reference("policeLights", policeLights_);
    scene.reference("difficulty/fill", difficultyFG_);
    scene.reference("difficultyLabel", difficultyLabel_);
    scene.reference("eliminatedValue", eliminatedValueLabel_);
    scene.references("rows", rows_);
    scene.references("rowValues", rowValues_);
}

void PoliceUIController::UpdatePoliceCursors() {
    // A TrafficController must exist whenever this component updates.
    const TrafficController& traffic = *TrafficController::instance();
    const PolicePresence police = traffic.getPoliceDistance();
    const float difficulty = traffic.plan().policeDifficulty;
    // The range runs backwards so that nearer is brighter: 80 m gives 0, 20 m gives 0.75 and 0 m
    // gives 1.
    policeLights_->opacity = inverseLerp(kLightsReach, 0.f, police.distance);
    difficultyFG_->fillAmount = difficulty;
    // The cast drops the fraction, so a difficulty of 0.57 reads 5.
    difficultyLabel_->setText(std::to_string(static_cast<int>(difficulty * 10.f)));
    eliminatedValueLabel_->setText(std::to_string(runScore().eliminatedPolice));
    // The scene must supply a row and a value label for each count, in the same order; at() throws
    // if one is short.
    for (std::size_t level = 0; level < police.counts.size(); ++level) {
        rows_.at(level)->setActive(police.counts[level] > 0);
        rowValues_.at(level)->setText(std::to_string(police.counts[level]));
    }
}

}  // namespace brakmoor
