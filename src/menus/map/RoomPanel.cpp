#include "menus/map/RoomPanel.h"

#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "widgets/helpers/Formats.h"
#include "widgets/navigation/OpponentSearch.h"

namespace brakmoor {

void RoomPanel::bind(Bindings& scene) {
    scene.reference("onlineBg", onlineBg);
    scene.reference("roomTitle", roomTitle);
    scene.reference("roomOnline", roomOnline);
    scene.reference("roomPrize", roomPrize);
    scene.reference("roomDistance", roomDistance);
    scene.reference("roomLockGO", roomLockGO);
    scene.reference("findButtonGO", findButtonGO);
}

void RoomPanel::onEnable() {
    listen(settingsEvents().settingsReady, &RoomPanel::setCurrentRoomInfo);
    listen(playerEvents().speedUnitChanged, [this](bool) { setCurrentRoomInfo(); });
}

void RoomPanel::selectRoom(int index, const LevelData& level) {
    if (std::exchange(roomIndex_, index) != index) opponentSearch().cancel();
    onlineBg->setSprite(level.mapBossBgSprite);
    setCurrentRoomInfo();
}

void RoomPanel::setCurrentRoomInfo() {
    const std::vector<MultiPlayerGameType>& rooms = syncedData().gameTypes;
    room_ =
        rooms.empty() ? MultiPlayerGameType() : rooms[std::min<std::size_t>(roomIndex_, rooms.size() - 1)];
    roomTitle->setText(room_.Name);
    roomTitle->setColor(room_.Color);
    roomOnline->setText(std::to_string(room_.Online));
    roomPrize->setText(groupDigits(room_.Bet));
    roomDistance->setText(distanceText(room_.TargetDistance * 1000.f));
    const bool locked = rooms.empty() || RacingController::instance()->currentMap().isLocked();
    roomLockGO->setActive(locked);
    findButtonGO->setActive(!locked);
}

}  // namespace brakmoor
