// The map's panel for the selected online room.
#pragma once

#include "core/settings/SyncedData.h"
#include "menus/map/LevelData.h"

namespace brakmoor {

class Image;
class Text;

class RoomPanel : public Component {
public:
    /// By its place in the remote settings' list; beyond the list's end, its last room.
    void selectRoom(int index, const LevelData& level);

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;

private:
    void setCurrentRoomInfo();

    int roomIndex_ = 0;
    MultiPlayerGameType room_;
    Handle<Image> onlineBg;
    Handle<Text> roomTitle;
    Handle<Text> roomOnline;
    Handle<Text> roomPrize;
    Handle<Text> roomDistance;
    Handle<Object> roomLockGO;
    Handle<Object> findButtonGO;
};

}  // namespace brakmoor
