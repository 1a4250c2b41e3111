/*
 * Copies the current run's score into the pause panel and shows or hides the panel together with
 * the banner. The labels are written once per display(), so they keep those values until it is
 * called again.
 */
#include "race_ui/hud/PauseController.h"

#include <fmt/core.h>

#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Text.h"
#include "race/director/RunScore.h"
#include "race_ui/hud/RunTexts.h"
#include "services/application/ApplicationController.h"

namespace brakmoor {

void PauseController::bind(Bindings& scene) {
    scene.reference("container", container_);
    scene.reference("wrongLane", wrongLaneRowGO_);
    scene.reference("score/value", scorePointsLabel_);
    scene.reference("distance/value", distancePointsLabel_);
    scene.reference("nearPass/value", nearpassPointsLabel_);
    scene.reference("highSpeed/value", highspeedPointsLabel_);
    scene.reference("frontLift/value", frontliftPointsLabel_);
    scene.reference("wrongLane/value", wronglanePointsLabel_);
}

void PauseController::display() {
    const RunScore& score = runScore();
    // Only a two-way road shows this row; its label is still written below when the row is hidden.
    wrongLaneRowGO_->setActive(appState().currentLaneType == LaneType::Twoway);
    scorePointsLabel_->setText(groupDigits(wholePoints(score.finalScore)));
    // One decimal is kept, so 3.27 reads "3.3 KM".
    distancePointsLabel_->setText(fmt::format("{:.1f} KM", score.finalDistance));
    nearpassPointsLabel_->setText(std::to_string(score.finalNearPassCount));
    highspeedPointsLabel_->setText(secondsText(score.finalHighspeedDuration));
    frontliftPointsLabel_->setText(secondsText(score.finalFrontliftDuration));
    wronglanePointsLabel_->setText(secondsText(score.finalWrongLaneDuration));
    // The container's state is what isOpen() reports, so the panel counts as open from here until
    // hide().
    container_->setActive(true);
    ApplicationController::displayBanner();
}

void PauseController::hide() {
    container_->setActive(false);
    ApplicationController::hideBanner();
}

}  // namespace brakmoor
