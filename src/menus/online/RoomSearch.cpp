/*
 * Runs the search for an opponent from the click to the loading of the race. FindRandomOpponent
 * checks the stake and starts a routine on this component, whose result comes back through
 * searchEnded; that takes the stake, raises GameReady and leaves the menu. The searching flag is
 * held both here and in the shared opponentSearch() state.
 */
#include "menus/online/RoomSearch.h"

#include "online/client/MultiplayerConnection.h"
#include "platform/text/Localization.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/navigation/CoinPayment.h"
#include "widgets/navigation/OpponentSearch.h"
#include "widgets/navigation/RaceLaunch.h"
#include "widgets/navigation/Storefront.h"
#include "widgets/overlays/PopupController.h"

namespace brakmoor {
namespace {

bool checkStake() {
    return affordOrOfferStore(stake(), "notenoughcoinsforroom");
}

}  // namespace

void RoomSearch::onEnable() {
    listen(opponentSearch().cancelRequested, &RoomSearch::CancelFindRandomOpponent);
}

// Changes both flags before raising the event, so listeners that read either one see the new
// value.
void RoomSearch::setSearching(bool searching) {
    searching_ = searching;
    opponentSearch().isSearching = searching;
    searchingChanged.raise(searching);
}

void RoomSearch::FindRandomOpponent() {
    // The shared flag also blocks a second search begun from another RoomSearch.
    if (opponentSearch().isSearching || !checkStake()) return;
    setSearching(true);
    FindGameCoroutine_ =
        startRoutine(MultiplayerConnection::FindRandomOpponent([this](bool found) { searchEnded(found); }));
    QXAnalytics::LogEvent("find_multiplayer_clicked", {{"room", onlineSession().SelectedRoomType.Name}});
}

void RoomSearch::CancelFindRandomOpponent() {
    // The cancel request is shared too, so a screen that is not searching itself must leave the
    // flags alone.
    if (!searching_) return;
    stopRoutine(FindGameCoroutine_);
    setSearching(false);
}

void RoomSearch::searchEnded(bool found) {
    setSearching(false);
    if (!found) return PopupController::tell("error", translate("multiplayer_servererror"));
    // Coins may have been spent while the search ran.
    if (!checkStake()) return;
    // Taken only after a match was found, so a failed or cancelled search costs nothing.
    takeStake();
    GameReady.raise();
    startMultiPlayerGame();
}

void RoomSearch::startMultiPlayerGame() {
    if (Storefront* store = Storefront::find()) store->hide(true);
    chooseGameType(GameType::Multiplayer);
    leaveMenu(true, true);
    loadRaceScene(*this);
}

}  // namespace brakmoor
