/*
 * Drives a race from its reset to its end screen. Each frame, lateUpdate() copies the distances on
 * the road into order_, lets updateRider() refresh the cursors and detect finishes, then runs the
 * clock and the bonus. A finish ends the race at once, while running out of time or an elimination
 * ends it after a short delay; both go through endRacing(), which fixes the remaining places,
 * records the result and chooses the next screen. order_.riders and cursors_ share one index: the
 * player is 0, and rival n is entry n - 1 of the race's racers.
 */
#include "race_ui/standings/RacingUIController.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "core/util/Units.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Text.h"
#include "race/bike/CarController.h"
#include "race/director/GameController.h"
#include "race/traffic/TrafficController.h"
#include "race_ui/offer/ExtraLifeUIController.h"
#include "race_ui/results/RaceResult.h"
#include "race_ui/standings/BonusPanel.h"
#include "race_ui/standings/RaceEndScreen.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"
#include "widgets/helpers/Formats.h"

namespace brakmoor {
namespace {

constexpr std::size_t kPlayer = 0;
// Seconds.
constexpr float kOutOfTimeDelay = 0.5f;
constexpr float kEliminationDelay = 1.f;
constexpr int kLossesBeforeSkipOffer = 2;
/// What the hardest race adds to a rival's shown rating.
constexpr float kRatingOfDifficulty = 70.f;

const RacerData& racerOf(const RaceData& race, std::size_t index) {
    return RacingController::instance()->getRacerDataFromName(index == kPlayer ? RacerLabels::Player
                                                                               : race.racers[index - 1]);
}

void recordWin(const RaceData& race) {
    if (race.racingType == RacingType::DailyRacing) {
        const int day = RacingController::instance()->currentBonusDay;
        // The day is clamped only for the table lookup, so a day past its end pays the last entry,
        // and 0 pays the first. The day stored below is the unclamped one.
        DataController::tickets.add(dailyBonusTickets[std::clamp<int>(day, 1, dailyBonusTickets.size()) - 1]);
        DataController::lastClaimedDailyBonusDayNumber.set(day);
        DataController::nextBonusDate.set(trustedLocalNow() + std::chrono::days(1));
    }
    DataController::wins.add(1);
}

/// Says whether the race may now be skipped.
bool recordLoss(const RaceData& race) {
    if (race.racingType != RacingType::NormalRacing) return false;
    const LevelType level = RacingController::instance()->currentMap().levelType;
    // The loss is added before the count is read, so the present one is included. Boss races are
    // counted too, but never lead to the offer.
    DataController::addLoseRaceForRace(level, race.id);
    return race.raceMode != RaceMode::Boss &&
           DataController::getLoseRaceCountForRace(level, race.id) >= kLossesBeforeSkipOffer;
}

}  // namespace

void RacingUIController::bind(Bindings& scene) {
    scene.reference("racingContainer", racingContainer_);
    scene.reference("position", position_);
    scene.reference("timerContainer", timerContainer_);
    scene.reference("progressEnd", progressEnd_);
    scene.reference("titleLabel", titleLabel_);
    scene.reference("timerLabel", timerLabel_);
    scene.reference("playerPosition", playerPosition_);
    scene.reference("riderCount", riderCount_);
    scene.reference("messageLabel", messageLabel_);
    scene.reference("bonus", bonus_);
    templates_.bind(scene);
}

void RacingUIController::SetPlayers() {
    // From the back, so that the player's point is drawn over the others.
    for (std::size_t index = race_->racers.size() + 1; index-- > 0;) {
        // Each cursor goes in at the front, so building 3, 2, 1, 0 still leaves the player at
        // cursors_[0], matching order_.
        cursors_.emplace(cursors_.begin(), templates_, racerOf(*race_, index).avatar, index == kPlayer);
    }
}

void RacingUIController::resetRace() {
    race_ = rivalRace();
    // Without a race, race_ stays null, which keeps lateUpdate() and secondsLeft() idle.
    if (!race_) return;
    // Cursors are built at the first reset and reused by later ones, which only clear their marks.
    if (cursors_.empty()) SetPlayers();
    // Drops an ending or message still waiting from the last run; a leftover endRacing would
    // otherwise decide the new race.
    cancelInvoke();
    decided_ = false;
    // Fresh entries have finalPos 0, which is what marks a rider as still racing.
    order_.riders.assign(cursors_.size(), {});
    std::ranges::for_each(cursors_, &RacerCursor::reset);
    raceTimer_ = race_->time;
    bonus_->reset(*race_);

    const RaceMode mode = race_->raceMode;
    racingContainer_->setActive(true);
    position_->setActive(mode != RaceMode::Timed);
    progressEnd_->setActive(race_->hasFinish());
    // runTimer() reads this container's active state to tell whether the race has a clock.
    timerContainer_->setActive(mode == RaceMode::Timed || mode == RaceMode::Elimination);
    titleLabel_->setText(
        fmt::format("{}. {}", race_->id + 1, translate(termFor("race_opt_", enumName(mode)))));
    timerLabel_->setText(raceTimeText(raceTimer_));
    riderCount_->setText(fmt::format("/{}", cursors_.size()));
    messageLabel_->setText("");
}

// Matches by object name in the list of active vehicles on each call. The result can be null, so
// callers have to test it.
AIController* RacingUIController::vehicleOf(std::size_t index) const {
    if (index == kPlayer) return nullptr;
    const std::string& name = racerOf(*race_, index).vehicleName;
    for (const Handle<AIController>& vehicle : TrafficController::instance()->activeAI()) {
        if (vehicle->object().name == name) return vehicle.get();
    }
    return nullptr;
}

void RacingUIController::lateUpdate() {
    if (!race_ || decided_) return;
    // The distances are gathered before any rider is updated, so that positions compare places
    // from the same frame. A rival without a vehicle keeps his last distance.
    order_.riders[kPlayer].kilometres = runState().carController->getDistance();
    for (std::size_t index = 1; index < cursors_.size(); ++index) {
        if (const AIController* vehicle = vehicleOf(index))
            order_.riders[index].kilometres = vehicle->getDistance();
    }
    for (std::size_t index = 0; index < cursors_.size(); ++index) {
        // When the player finishes, endRacing() closes the standings inside this loop, so the
        // rivals after him are already ended and are skipped.
        if (!order_.riders[index].raceEnded()) updateRider(index);
    }
    // Cursors keep moving outside play, but the clock and the bonus stop, and they also stop once
    // the player's race has ended.
    if (!runState().isInGame() || order_.riders[kPlayer].raceEnded()) return;
    runTimer();
    bonus_->advance(frameTime().delta);
}

void RacingUIController::updateRider(std::size_t index) {
    RacerCursor& cursor = cursors_[index];
    const float kilometres = order_.riders[index].kilometres;
    const float gap = kilometres - order_.riders[kPlayer].kilometres;
    const int position = order_.getRacePosition(index);
    if (index == kPlayer) playerPosition_->setText(std::to_string(position));
    cursor.showPosition(position);
    if (const AIController* vehicle = vehicleOf(index)) cursor.showMarker(vehicle->object().position(), gap);

    // Without a finish, the bar shows the kilometre of road around the player.
    if (!race_->hasFinish()) return cursor.showProgress(gap + 0.5f);
    // Clamped because a rider is a little past the line when the finish is noticed, and a share
    // above 1 would hide his point.
    cursor.showProgress(clamp01(metresOf(kilometres) / race_->distance));
    if (metresOf(kilometres) < race_->distance) return;
    // The place must be fixed before endRacing(), which with None reads the player's finalPos to
    // tell a win.
    order_.end(index, runState().gameTime());
    cursor.showFinished();
    if (index == kPlayer) endRacing(RaceState::None);
}

std::optional<float> RacingUIController::secondsLeft() const {
    if (!race_) return std::nullopt;
    // Tested before the mode, so an ended race gives 0 in untimed modes as well.
    if (decided_ || order_.riders[kPlayer].raceEnded()) return 0.f;
    return race_->raceMode == RaceMode::Timed ? std::optional(raceTimer_) : std::nullopt;
}

void RacingUIController::runTimer() {
    if (!timerContainer_->activeSelf()) return;
    raceTimer_ -= frameTime().delta;
    if (race_->raceMode == RaceMode::Timed && raceTimer_ < 0.f) {
        // Ending the player's race here also makes lateUpdate() stop before the timer, so this
        // branch runs once per race.
        order_.end(kPlayer, runState().gameTime());
        endRacingAfter(kOutOfTimeDelay, RaceState::Lost);
    } else if (race_->raceMode == RaceMode::Elimination && raceTimer_ <= 0.f) {
        // The clock starts again in full: with a time of 20, one rider goes about every 20 seconds
        // until a single one is left.
        raceTimer_ = race_->time;
        if (order_.getActiveRacerCount() > 1) eliminateLastRacer();
    }
    timerLabel_->setText(raceTimeText(raceTimer_));
}

void RacingUIController::eliminateLastRacer() {
    const std::size_t last = order_.lastRacer();
    order_.end(last, runState().gameTime());
    // From now on lastRacer() passes this rider over and he no longer counts as ahead of anyone.
    // His number stays taken: the first of four to go keeps 4.
    order_.riders[last].eliminated = true;
    cursors_[last].showEliminated();
    showMessage(isolate(cursors_[last].name()) + " " + translate("eliminated"), kEliminationDelay);

    if (last == kPlayer) return endRacingAfter(kEliminationDelay, RaceState::Lost);
    if (AIController* vehicle = vehicleOf(last)) vehicle->isActive = false;
    // The player's own elimination has returned above, so the one rider left is the player.
    if (order_.getActiveRacerCount() == 1) endRacingAfter(kEliminationDelay, RaceState::Win);
}

void RacingUIController::showMessage(const std::string& text, float duration) {
    messageLabel_->setText(text);
    invoke("hideMessage", duration, [this] { messageLabel_->setText(""); });
}

void RacingUIController::setRaceBonus(bool isSuccess) {
    // Once the race is decided, its bonus result has been stored and later reports are dropped.
    // endRacing() therefore calls bonus_ directly, as decided_ is already true there.
    if (!decided_) bonus_->setRaceBonus(isSuccess);
}

void RacingUIController::endRacingAfter(float delay, RaceState state) {
    invoke("endRacing", delay, [this, state] { endRacing(state); });
}

void RacingUIController::endRacing(RaceState state) {
    // More than one ending can be waiting, such as a delayed loss and a finish; the first to
    // arrive sets decided_ and the rest return here.
    if (runState().gameStatus == GameStatus::GAMEOVER || std::exchange(decided_, true)) return;
    // A player who wins by outlasting the others has no final place yet and gets it here.
    closeStandings();
    const bool isWin =
        state == RaceState::None ? order_.riders[kPlayer].finalPos == 1 : state == RaceState::Win;
    raceResult() = {.isWin = isWin, .isBonusWin = isWin && bonus_->isAlive()};

    if (isWin) {
        bonus_->setRaceBonus(true);
        recordWin(*race_);
    } else if (recordLoss(*race_)) {
        // The offer takes the place of the race-end screen, which is not opened on this path.
        return ExtraLifeUIController::instance()->display(true);
    }
    GameController::instance()->displayRaceEnd(false);
}

// Gives a place and a time to each rider still racing, in list order. Riders who are level get
// successive numbers, since end() takes a number before the next one is worked out.
void RacingUIController::closeStandings() {
    const float now = runState().gameTime();
    for (std::size_t index = 0; index < cursors_.size(); ++index) {
        if (order_.riders[index].raceEnded()) continue;
        float time = race_->hasFinish() ? 0.f : now;
        if (const AIController* vehicle = vehicleOf(index); vehicle && time == 0.f) {
            const float kilometresLeft = kilometresOf(race_->distance) - order_.riders[index].kilometres;
            // The rest of the road is taken at top speed: 0.5 km at 100 km/h adds 18 seconds to
            // the present time. Without a vehicle there is no estimate and the time stays 0.
            time = now + kilometresLeft / vehicle->topSpeed * kSecondsPerHour;
        }
        order_.end(index, time);
        cursors_[index].showFinished();
    }
}

void RacingUIController::displayRaceEnd(bool skipRace) {
    if (skipRace) raceResult() = {.isWin = true};
    std::vector<RaceEndCard> cards{RaceEndCard::ofPlayer()};
    for (std::size_t index = 1; index < cursors_.size(); ++index) {
        const RacerData& rival = racerOf(*race_, index);
        // A rival rated 300 in a race of difficulty 0.5 is shown with 335.
        cards.push_back(
            {.avatar = rival.avatar,
             .stars = rival.stars,
             .performanceRating = rival.vehiclePR + roundToInt(race_->difficulty * kRatingOfDifficulty),
             .bikePhoto = MultiPlayerRenderCamera::instance().getRivalTexture(rival.vehicleName)});
    }
    // The cards were added in rider order, player first, so one index serves both lists.
    for (std::size_t index = 0; index < cards.size(); ++index) {
        cards[index].finalPos = order_.riders[index].finalPos;
        cards[index].finalTime = order_.riders[index].finalTime;
    }
    racingContainer_->setActive(false);
    RaceEndScreen::instance()->display(cards, raceResult().isWin);

    RacingController& racing = *RacingController::instance();
    racing.lastPlayedRaceID = racing.currentMap().lastRaceId;
    // Only a won normal race moves the player on; a daily race or a loss leaves the current race
    // as it is.
    if (raceResult().isWin && race_->racingType == RacingType::NormalRacing) racing.setToNextRace();
}

}  // namespace brakmoor
