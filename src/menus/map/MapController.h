// The race map: one region with its points, the mode toggles, and beside them the panel of what is selected.
#pragma once

#include "menus/map/LevelData.h"
#include "platform/scene/Scene.h"
#include "widgets/navigation/MenuScreen.h"

namespace brakmoor {

class Button;
class Image;
class RaceCard;
class RoomPanel;
class ScrollView;
class Slider;
class Text;
class WeatherPanel;

class MapController : public MenuScreen, public Singleton<MapController> {
public:
    MapController() : MenuScreen(MenuState::MODESELECT) {}

    /// With `gotoRaces` it opens on the race to win next, moving on to the next map when this one is won.
    void display(bool gotoRaces);
    void display() override { display(true); }
    void hide() override;
    void OnButtonBackClicked() override { goBackTo(MenuState::GANGS_MENU); }
    /// For the crews screen: the next display shows this map, won or not.
    void chooseMap(LevelType level);
    /// The player level that opens the map.
    int unlockLevel(int mapId) const;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    int idOf(LevelType level) const;
    const LevelData& shown() const { return levels[currentMapId]; }
    /// Paints, away from the frames, the pictures of a map that the player can switch to.
    void prepareMap(int mapId) const;
    /// The maps beside the shown one are the likeliest to be shown next, and are painted while it is looked
    /// at. Once its panel is up, so that the panel's pictures are painted for the size they are laid out at.
    void prepareNeighbours() const;
    /// Says whether the race list should open.
    bool moveOnIfWon();
    void showCurrentMap();
    void refreshMapRaces();
    void showPanel(const Object& panel);
    /// The mode toggle that is on; the races' when none is.
    Toggle& activeMode() const;
    void showModeInfo(Toggle& mode);
    void buttonMapClicked(Object& mapButtonObj);
    void buttonModeClicked(Object& modeButtonObj);
    void buttonGoRaceList();
    void buttonRaceClicked(Object& raceObj);
    void buttonGoRoomList();
    void buttonRoomClicked(Object& raceObj);
    void scrollToRacePoint(const Object& point);
    void gotoRace();

    std::vector<LevelData> levels;
    Handle<ScrollView> mapScroll;
    Handle<RectTransform> mapRing;
    Handle<Image> mapImage;
    Handle<Text> mapTitle;
    Handle<Image> mapBossPhoto;
    Handle<Image> mapBossBg;
    Handle<Slider> mapRacesProgress;
    Handle<Image> racesBossPhoto;
    Handle<Image> racesBossBg;
    Handle<Text> racesTitle;
    Handle<Text> racesProgress;
    Handle<Button> mapRaceButton;

    /// Named by their GameType, or "Daily".
    std::vector<Handle<Toggle>> modeToggles;
    Handle<Toggle> racesToggle;
    Handle<Toggle> onlineToggle;
    /// One of these is shown at a time.
    std::vector<Handle<Object>> panels;
    Handle<Object> racesContainer;
    Handle<Object> dailyContainer;
    Handle<RaceCard> raceCard;
    Handle<WeatherPanel> weatherPanel;
    Handle<RoomPanel> roomPanel;

    int currentMapId = 0;
    /// Where the map is gliding to, a frame at a time.
    std::optional<float> mapScrollPos;
    /// How the map follows a chosen race point: it glides, but while the screen opens it is there at once.
    enum class ScrollMove { Glide, Jump };
    ScrollMove pointScroll_ = ScrollMove::Glide;
    /// Brings the next race into view beside the crew's panel, which covers the map's right side.
    void revealNextRace(ScrollMove move);
    Routine scrollToNextRace(ScrollMove move);
    RoutineId reveal_{};
    /// A map was chosen or shown in this scene, so the screen no longer moves on by itself.
    bool isGangSelected = false;
};

}  // namespace brakmoor
