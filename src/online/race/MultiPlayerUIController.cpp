/*
 * Ranks the player and the opponent by distance ridden, ends the race for a rider who reaches the
 * room's target distance, and hands both results to the end screen. In a frame, both distances are
 * stored first, and then the riders who have not ended are updated. When the player reaches the
 * target, endRacing settles the places and the win, which displayRaceEnd later reads to count the
 * win and fill the cards. Riders, cursors and cards share one indexing, the player at 0 and the
 * opponent at 1.
 */
#include "online/race/MultiPlayerUIController.h"

#include "core/AppState.h"
#include "core/catalogue/CountryData.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "online/client/MultiplayerConnection.h"
#include "online/client/Season.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Text.h"
#include "race/bike/CarController.h"
#include "race/director/GameController.h"
#include "race_ui/results/RaceResult.h"
#include "race_ui/standings/RaceEndScreen.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"
#include "widgets/overlays/LoadingController.h"

namespace brakmoor {
namespace {

constexpr std::size_t kPlayer = 0;
constexpr std::size_t kOpponent = 1;
/// A rider behind a visor, as on the loading card: the server sends no pictures.
constexpr const char* kOpponentPortrait = "avatar16";

const CarController& bikeOf(std::size_t index) {
    return *(index == kPlayer ? runState().carController : runState().opponentController);
}

AvatarData opponentAvatar() {
    const GameUserData& opponent = onlineSession().match.Opponent;
    // The lookup can come back null, so the flag is read only when a country was found.
    const CountryData* country = getCountryFromCode(opponent.Country);
    return {.name = opponent.Name,
            .avatar = kOpponentPortrait,
            .photo = kOpponentPortrait,
            .flag = country ? country->flag : ""};
}

/// The loading card's, or one taken now where the race began without the card, as a rematch does.
TexturePtr opponentPhoto() {
    return MultiPlayerRenderCamera::instance().getCarTexture(onlineSession().match.Opponent.CarData,
                                                             state<OpponentCard>().carPicture);
}

}  // namespace

void MultiPlayerUIController::bind(Bindings& scene) {
    scene.reference("racingContainer", racingContainer_);
    scene.reference("playerPosition", playerPosition_);
    scene.reference("riderCount", riderCount_);
    scene.reference("titleLabel", titleLabel_);
    scene.references("notOnline", notOnline_);
    templates_.bind(scene);
}

void MultiPlayerUIController::start() {
    racingContainer_->setActive(true);
    for (const Handle<Object>& part : notOnline_) {
        part->setActive(false);
    }
    titleLabel_->setTerm("multiplayer");
    riderCount_->setText("/2");
    // The opponent first, so that the player's point is drawn over theirs.
    racerCursors_.emplace_back(templates_, opponentAvatar(), false);
    // Put in front, so that the vector ends up as player, opponent, although the player's cursor
    // is made second. With emplace_back here, kPlayer and kOpponent would pick each other's
    // cursors.
    racerCursors_.emplace(racerCursors_.begin(), templates_,
                          RacingController::instance()->getPlayerData().avatar, true);
    order_.riders.resize(racerCursors_.size());
    for (RacerCursor& cursor : racerCursors_) {
        cursor.reset();
    }
    // The list stands still in the count-down, during which the player rolls ahead.
    racerCursors_[kPlayer].showPosition(1);
    racerCursors_[kOpponent].showPosition(2);
    QXAnalytics::LogEvent("multiplayer_race_started", {{"type_level", appState().currentLevelType()}});
}

void MultiPlayerUIController::UpdateRacerCursors() {
    // Both distances are stored before a cursor is updated. In a single loop the player would be
    // ranked against the opponent's distance of the frame before.
    for (const std::size_t index : {kPlayer, kOpponent}) {
        order_.riders[index].kilometres = bikeOf(index).getDistance();
    }
    // The player is handled first, so if both riders cross the target in the same frame, the
    // player is ended before the opponent.
    for (const std::size_t index : {kPlayer, kOpponent}) {
        if (!order_.riders[index].raceEnded()) UpdateCursor(index);
    }
}

void MultiPlayerUIController::UpdateCursor(std::size_t index) {
    RacerCursor& cursor = racerCursors_[index];
    const float distance = order_.riders[index].kilometres;
    // In kilometres, like the riders' distances; OnlineRaceController::targetDistance gives the
    // same target in metres.
    const auto target = static_cast<float>(onlineSession().SelectedRoomType.TargetDistance);
    const int position = order_.getRacePosition(index);
    if (runState().isInGame()) cursor.showPosition(position);
    // With a target of 3 km, 1.5 km ridden gives 0.5; a rider beyond the target stays at 1.
    cursor.showProgress(clamp01(distance / target));
    if (index == kPlayer) {
        playerPosition_->setText(std::to_string(position));
    } else {
        // The second argument is the opponent's lead in kilometres: at 1.25 against the player's
        // 1.5 it is -0.25, so a negative value means that the opponent is behind.
        cursor.showMarker(bikeOf(index).getPosition(), distance - order_.riders[kPlayer].kilometres);
    }

    if (distance < target) return;
    order_.end(index, runState().gameTime());
    cursor.showFinished();
    if (index == kPlayer) endRacing();
}

void MultiPlayerUIController::endRacing() {
    // OnlineRaceController sets GAMEOVER when it notices the finish itself, so this has to run
    // earlier in that frame, or the win would not be settled. After a disconnect, the same test
    // keeps a finish from being declared.
    if (runState().gameStatus == GameStatus::GAMEOVER) return;
    // An opponent who is still riding gets a place, but no time.
    if (!order_.riders[kOpponent].raceEnded()) order_.end(kOpponent, 0.f);
    // Set before displayRaceEnd is called, since the win count, the end screen and the upload of
    // the run all read it.
    raceResult().isWin = order_.riders[kPlayer].finalPos == 1;
    GameController::instance()->displayRaceEnd(false);
    QXAnalytics::LogEvent("multiplayer_race_finished",
                          {{"type_level", appState().currentLevelType()}, {"win", raceResult().isWin}});
}

void MultiPlayerUIController::displayRaceEnd() {
    if (raceResult().isWin) {
        DataController::wins.add(1);
        countSeasonWin(appState().currentLevelType());
    }
    const GameUserData& opponent = onlineSession().match.Opponent;
    std::vector<RaceEndCard> cards{RaceEndCard::ofPlayer()};
    cards.push_back({.avatar = opponentAvatar(),
                     .stars = cards.front().stars,
                     .level = opponent.Level,
                     .performanceRating = opponent.CarData.CarPR,
                     .bikePhoto = opponentPhoto()});
    // The cards were added as player and then opponent, so the riders' indices fit them too.
    for (const std::size_t index : {kPlayer, kOpponent}) {
        cards[index].finalPos = order_.riders[index].finalPos;
        cards[index].finalTime = order_.riders[index].finalTime;
    }
    RaceEndScreen::instance()->display(cards, raceResult().isWin);
}

}  // namespace brakmoor
