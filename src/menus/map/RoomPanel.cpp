/*
 * Shows one online room and starts or cancels the search for an opponent in it. The panel keeps
 * just the room's index and looks the room up again when the selection, the settings or the speed
 * unit changes, copying it into the online session. While a search runs that refresh is skipped,
 * and the search's own signal decides which of the two views is up.
 */
#include "menus/map/RoomPanel.h"

#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "core/util/Units.h"
#include "menus/online/RoomSearch.h"
#include "online/client/MultiplayerConnection.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "widgets/helpers/Formats.h"
#include "widgets/navigation/OpponentSearch.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {

void RoomPanel::bind(Bindings& scene) {
    scene.reference("onlineBg", onlineBg);
    scene.reference("roomTitle", roomTitle);
    scene.reference("roomOnline", roomOnline);
    scene.reference("roomPrize", roomPrize);
    scene.reference("roomDistance", roomDistance);
    scene.reference("roomLockGO", roomLockGO);
    scene.reference("findButtonGO", findButtonGO);
    scene.reference("search", search);
    scene.reference("roomGO", roomGO);
    scene.reference("searchingGO", searchingGO);
    scene.handler("buttonFindClicked", &RoomPanel::buttonFindClicked);
    scene.handler("buttonCancelSearchClicked", [this] { search->CancelFindRandomOpponent(); });
}

void RoomPanel::onEnable() {
    listen(settingsEvents().settingsReady, &RoomPanel::setCurrentRoomInfo);
    // The new value is not needed: writing the room again also writes its distance again.
    listen(playerEvents().speedUnitChanged, [this](bool) { setCurrentRoomInfo(); });
    listen(search->searchingChanged, &RoomPanel::showSearching);
    // The signal tells only of changes, so the view is set once here to match a panel that opens
    // with no search, onDisable having cancelled the last one.
    showSearching(false);
}

void RoomPanel::onDisable() {
    search->CancelFindRandomOpponent();
}

void RoomPanel::buttonFindClicked() {
    playClick();
    search->FindRandomOpponent();
}

void RoomPanel::showSearching(bool searching) {
    roomGO->setActive(!searching);
    searchingGO->setActive(searching);
}

void RoomPanel::selectRoom(int index, const LevelData& level) {
    // The exchange stores the new index and returns the old one. Going from room 1 to room 1
    // leaves a search running, while going from 1 to 2 cancels it. This comes before
    // setCurrentRoomInfo, which would return early during a search.
    if (std::exchange(roomIndex_, index) != index) opponentSearch().cancel();
    onlineBg->setSprite(level.mapBossBgSprite);
    setCurrentRoomInfo();
}

void RoomPanel::setCurrentRoomInfo() {
    // A search keeps the room that it began with.
    if (search->isSearching()) return;
    const MultiPlayerGameType* offered = offeredRoom(roomIndex_);
    // The assignment yields the session's own object, so the reference is to that copy and not to
    // the temporary. An index with no room behind it puts a default room there.
    const MultiPlayerGameType& room = onlineSession().SelectedRoomType =
        offered ? *offered : MultiPlayerGameType();
    roomTitle->setText(room.Name);
    roomTitle->setColor(room.Color);
    roomOnline->setText(groupDigits(room.Online));
    roomPrize->setText(groupDigits(room.Bet));
    roomDistance->setText(distanceText(metresOf(room.TargetDistance)));
    // The room is locked when nothing is offered at this index or when the catalogue's current map
    // is locked. The find button shows just when the lock does not.
    const bool locked = !offered || RacingController::instance()->currentMap().isLocked();
    roomLockGO->setActive(locked);
    findButtonGO->setActive(!locked);
}

}  // namespace brakmoor
