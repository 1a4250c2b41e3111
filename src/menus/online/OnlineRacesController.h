// The online lobby: a room for each of the first four maps, the search for an opponent, and the season's
// rewards.
#pragma once

#include "core/Enums.h"
#include "widgets/navigation/MenuScreen.h"

namespace brakmoor {

class Button;
class Room;
class RoomSearch;
class Toggle;

class OnlineRacesController : public MenuScreen {
public:
    OnlineRacesController() : MenuScreen(MenuState::ONLINE_RACES_MENU) {}

    void display() override;
    void hide() override;

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    /// The cards' pictures are painted while the home screen is up.
    void start() override;

    void fillCard(Toggle& card, int unlockLevel);
    void selectRoom(LevelType map);
    void OnRoomButtonClicked(Object& buttonMap);
    void buttonFindClicked();
    void showSearching(bool searching);

    /// Each is named after its map.
    std::vector<Handle<Toggle>> mapButtons_;
    std::vector<int> unlockLevels_;
    Handle<Object> searchingGO_;
    Handle<Room> roomCard_;
    Handle<Button> findButton_;
    Color findColor_;
    Color cancelColor_;
    Handle<RoomSearch> search_;
    LevelType lastSelectedMap_ = LevelType::Village;
};

}  // namespace brakmoor
