// The map's panel for the selected online room.
#pragma once

#include "menus/map/LevelData.h"

namespace brakmoor {

class Image;
class RoomSearch;
class Text;

class RoomPanel : public Component {
public:
    /// By its place in the remote settings' list.
    void selectRoom(int index, const LevelData& level);

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    void setCurrentRoomInfo();
    void buttonFindClicked();
    void showSearching(bool searching);

    int roomIndex_ = 0;
    Handle<RoomSearch> search;
    Handle<Object> roomGO;
    Handle<Object> searchingGO;
    Handle<Image> onlineBg;
    Handle<Text> roomTitle;
    Handle<Text> roomOnline;
    Handle<Text> roomPrize;
    Handle<Text> roomDistance;
    Handle<Object> roomLockGO;
    Handle<Object> findButtonGO;
};

}  // namespace brakmoor
