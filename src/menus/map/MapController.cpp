/*
 * Runs the race map screen: which map is shown, which mode's panel stands beside it, and where the
 * map is scrolled. currentMapId indexes both the levels bound from the scene and the racing
 * controller's maps, so the two lists must keep the same order; showCurrentMap() passes a change
 * of it on to the racing controller, the app state and the pictures. Clicks on points and modes
 * end in showPanel(), which leaves one panel on. Scrolling is either done at once or left in
 * mapScrollPos as a goal that update() glides to.
 */
#include "menus/map/MapController.h"

#include <fmt/core.h>

#include "menus/map/CareerRace.h"
#include "menus/map/CrewLeader.h"
#include "menus/map/RaceCard.h"
#include "menus/map/RoomPanel.h"
#include "menus/map/WeatherPanel.h"
#include "menus/modes/MapChoiceScreen.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/OpponentSearch.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/Funnel.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

constexpr float kWideHole = 100.f;
constexpr float kNarrowHole = 60.f;
/// Online rooms exist on this many maps; the later ones offer the last room.
constexpr int kMapsWithRooms = 4;

RacingController& racing() {
    return *RacingController::instance();
}

}  // namespace

void MapController::bind(Bindings& scene) {
    MenuScreen::bind(scene);
    scene.records("level", levels);
    scene.reference("mapScroll", mapScroll);
    scene.reference("mapRing", mapRing);
    scene.reference("mapImage", mapImage);
    scene.reference("mapTitle", mapTitle);
    scene.reference("mapBossPhoto", mapBossPhoto);
    scene.reference("mapBossBg", mapBossBg);
    scene.reference("mapRacesProgress", mapRacesProgress);
    scene.reference("racesBossPhoto", racesBossPhoto);
    scene.reference("racesBossBg", racesBossBg);
    scene.reference("racesTitle", racesTitle);
    scene.reference("racesProgress", racesProgress);
    scene.reference("mapRaceButton", mapRaceButton);
    scene.references("modeToggles", modeToggles);
    scene.reference("Racing", racesToggle);
    // activeMode() searches modeToggles alone, so a races toggle outside that list would be found
    // only as its fallback.
    if (std::ranges::find(modeToggles, racesToggle) == modeToggles.end())
        scene.node().fail("needs the races toggle among its mode toggles");
    scene.reference("Multiplayer", onlineToggle);
    scene.references("panels", panels);
    scene.reference("racesContainer", racesContainer);
    scene.reference("dailyContainer", dailyContainer);
    scene.reference("raceInfoContainer", raceCard);
    scene.reference("weathersContainer", weatherPanel);
    scene.reference("roomInfoContainer", roomPanel);

    scene.handler("buttonMapClicked", &MapController::buttonMapClicked);
    scene.handler("buttonModeClicked", &MapController::buttonModeClicked);
    scene.handler("buttonGoRaceList", &MapController::buttonGoRaceList);
    scene.handler("buttonRaceClicked", &MapController::buttonRaceClicked);
    scene.handler("buttonGoRoomList", &MapController::buttonGoRoomList);
    scene.handler("buttonRoomClicked", &MapController::buttonRoomClicked);
    // Lets go of the glide, or update() would pull the map against the player's finger.
    scene.handler("scrollBeginDrag", [this] { mapScrollPos.reset(); });
    scene.handler("tryCustomizableMode", [] { Overlay::open(OverlayKind::CustomRace); });
    scene.handler("goToVIPPanel", [] { openStore(StoreTypes::Vip); });
    scene.handler("gotoRace", &MapController::gotoRace);
}

void MapController::onEnable() {
    // The VIP level decides which online rooms are open, so the points are painted again.
    listen(playerEvents().vipLevelChanged, &MapController::refreshMapRaces);
    const auto refreshCard = [this] {
        // A card that is not on show is skipped; buttonRaceClicked() fills it in when it opens.
        if (raceCard->isRunning()) raceCard->refresh();
    };
    listen(languageChanged(), refreshCard);
    listen(playerEvents().speedUnitChanged, [refreshCard](bool) { refreshCard(); });
}

void MapController::start() {
    currentMapId = idOf(DataController::selectedLevel());
    appState().setCurrentGameType(DataController::selectedGameType());
    // The pictures, and the map's, the largest of the menus, are painted while the home screen is up.
    preparePictures(*container);
    // Each panel is laid out as if it were the one shown.
    for (const Handle<Object>& panel : panels) {
        preparePictures(*panel);
    }
    prepareMap(currentMapId);
    // The screen opens on the next map once the one raced last is won.
    if (racing().currentMap().isComplete()) prepareMap(racing().currentMapId + 1);
}

void MapController::prepareMap(int mapId) const {
    // Quietly refuses maps that do not exist or are still locked, so callers may ask for both
    // neighbours: on map 0 that includes -1. The range is tested first because unlockLevel()
    // indexes `levels`.
    if (mapId < 0 || mapId >= std::ssize(levels) || DataController::level() < unlockLevel(mapId)) return;
    const LevelData& level = levels[mapId];
    // The scroll view gives the map the screen's height.
    preparePicture(level.mapSprite, {level.mapBackgroundLength, interfaceSize().y});
    // The same leader and background that refreshMapRaces() will set, for both the map's and the
    // race list's pictures.
    const std::string& leader = currentLeader(racing().maps[mapId]).avatar.avatar;
    for (const Handle<Image>& photo : {mapBossPhoto, racesBossPhoto}) {
        photo->prepare(leader);
    }
    for (const Handle<Image>& background : {mapBossBg, racesBossBg}) {
        background->prepare(level.mapBossBgSprite);
    }
}

int MapController::idOf(LevelType level) const {
    // A type that is not in `levels` gives the list's size, which is no valid index, so the type
    // must be one bound from the scene.
    return static_cast<int>(std::ranges::find(levels, level, &LevelData::type) - levels.begin());
}

int MapController::unlockLevel(int mapId) const {
    // For an early install each map counts as open from level 0.
    return isEarlyInstall() ? 0 : levels[mapId].unlockLevel;
}

void MapController::chooseMap(LevelType level) {
    currentMapId = idOf(level);
    // Makes the next display() stay on this map, since moveOnIfWon() is then not asked.
    isGangSelected = true;
}

void MapController::display(bool gotoRaces) {
    // Still set from an earlier visit, this flag means that the map lesson has been given. Both
    // flags are cleared, so the lesson does not start again below.
    if (DataController::shouldDisplayFirstRaceFromMap()) {
        DataController::shouldDisplayFirstRaceFromMap.set(false);
        DataController::shouldDisplayTrainerForMap.set(false);
    }
    MenuScreen::display();
    // Settled before showCurrentMap(), because moveOnIfWon() may change currentMapId. It is called
    // only when the races are asked for and no map has been chosen.
    const bool opensList = gotoRaces && (isGangSelected || moveOnIfWon());
    isGangSelected = true;
    showCurrentMap();
    showModeInfo(*racesToggle);
    SharedMenusController::instance()->showPanel(SharedMenusController::Panel::maps, true);

    mapScrollPos.reset();
    // The left end is the starting place; the race to win next is brought into view from here.
    mapScroll->setNormalizedPosition(0.f);
    if (opensList) {
        // The list opens on a race point through its click, which would glide there from the left end.
        pointScroll_ = ScrollMove::Jump;
        buttonGoRaceList();
        pointScroll_ = ScrollMove::Glide;
    } else {
        revealNextRace(ScrollMove::Jump);
        if (DataController::shouldDisplayTrainerForMap()) {
            // Remembers that the lesson is under way: a click on a mode then points at the race
            // button, and the next display() ends the lesson.
            DataController::shouldDisplayFirstRaceFromMap.set(true);
            TrainerController::display(TrainingTypes::Map, mapBossBg.get(), kWideHole, true, 0.f);
        }
    }
    QXAnalytics::LogScreen("map");
    prepareNeighbours();
}

// Goes on to the next map when the current one is won, and tells whether the race list should
// open. It should if the current map is unfinished or the last, or if the next map is reached and
// already begun. A newly reached map is shown as a whole first, and a map not yet reached leaves
// the player on the won one, also without the list.
bool MapController::moveOnIfWon() {
    const int next = racing().currentMapId + 1;
    bool opensList = true;
    if (racing().currentMap().isComplete() && next < std::ssize(levels)) {
        const bool reached = DataController::level() > unlockLevel(next);
        const bool isNew = reached && racing().maps[next].lastRaceId <= 0;
        if (reached) currentMapId = next;
        const LevelType reachedMap = racing().maps[next].levelType;
        // Noted per map, so returning to a new map before winning a race there does not introduce
        // it again.
        if (isNew && !DataController::isMapIntroduced(reachedMap)) {
            DataController::setMapIntroduced(reachedMap);
            TrainerController::display(TrainingTypes::NewMap, nullptr, kNarrowHole, true, 0.f);
        }
        opensList = reached && !isNew;
    }
    // Saved even if the map has not changed; start() opens on the saved one next time.
    DataController::selectedLevel.set(shown().type);
    return opensList;
}

void MapController::hide() {
    // A search for opponents must not outlive the screen that it was started from.
    opponentSearch().cancel();
    MenuScreen::hide();
    SharedMenusController::instance()->showPanel(SharedMenusController::Panel::maps, false);
}

void MapController::showCurrentMap() {
    for (const LevelData& level : levels) {
        level.racePoints->setActive(&level == &shown());
    }
    // Keeps the racing controller on the map shown: the race list, the next race's place and the
    // start of a race all read its current map.
    racing().setCurrentMap(currentMapId);
    appState().setCurrentLevelType(shown().type);
    // Silently, as the toggle's click handler leads back to this method.
    shown().mapToggle->setOnSilently(true);
    mapTitle->setTerm(termFor("", enumName(shown().type)));
    mapImage->setSprite(shown().mapSprite);
    mapImage->rectTransform().setWidth(shown().mapBackgroundLength);
    refreshMapRaces();
}

void MapController::prepareNeighbours() const {
    prepareMap(currentMapId - 1);
    prepareMap(currentMapId + 1);
}

void MapController::refreshMapRaces() {
    const Maps& map = racing().maps[currentMapId];
    shown().paintPoints(map, currentMapId, *mapRing);
    showLeader(*mapBossPhoto, currentLeader(map), map);
    showLeader(*racesBossPhoto, currentLeader(map), map);
    mapBossBg->setSprite(shown().mapBossBgSprite);
    racesBossBg->setSprite(shown().mapBossBgSprite);
    racesTitle->setTerm(termFor("", enumName(shown().type)) + "CrewName");
    // lastRaceId can be below zero on a map not yet begun, which counts as nothing won.
    const int won = std::max(map.lastRaceId, 0);
    mapRacesProgress->setValue(static_cast<float>(won) / map.raceCount());
    // Whole numbers, rounded down: 7 races won of 12 show as 58. The map must have at least one
    // race.
    racesProgress->setText(fmt::format("%{}", 100 * won / map.raceCount()));
}

// Panels are compared by identity. One that is not listed in `panels` would leave them all
// switched off.
void MapController::showPanel(const Object& panel) {
    for (const Handle<Object>& other : panels) {
        other->setActive(other == &panel);
    }
}

Toggle& MapController::activeMode() const {
    const auto on =
        std::ranges::find_if(modeToggles, [](const Handle<Toggle>& toggle) { return toggle->isOn(); });
    return on == modeToggles.end() ? *racesToggle : **on;
}

// Switches to the mode whose toggle is given. The toggle's object name is read as a GameType, and
// a name that is none stands for the daily race. The toggle is set silently and the points are
// deselected before a panel opens, so a point picked under the former mode does not stay marked.
void MapController::showModeInfo(Toggle& mode) {
    opponentSearch().cancel();
    mode.setOnSilently(true);
    shown().clearSelection();
    const std::optional<GameType> type = parseEnum<GameType>(mode.object().name);
    if (!type) {
        // Off and on again, so that its card follows the map.
        dailyContainer->setActive(false);
        return showPanel(*dailyContainer);
    }
    chooseGameType(*type);
    if (type == GameType::Racing) {
        showPanel(*racesContainer);
    } else if (type == GameType::Multiplayer) {
        showPanel(roomPanel->object());
        // Each map opens on a room one step dearer than the map before.
        roomPanel->selectRoom(std::min(currentMapId, kMapsWithRooms - 1) * (kRoomsPerMap + 1), shown());
    } else {
        showPanel(weatherPanel->object());
        weatherPanel->show(shown());
    }
}

void MapController::buttonModeClicked(Object& modeButtonObj) {
    playClick();
    // The panel is opened first, because a lesson below points only at a button that is running.
    showModeInfo(*modeButtonObj.get<Toggle>());
    const auto pointAt = [](Button& button) {
        if (button.isRunning())
            TrainerController::display(TrainingTypes::FirstRaceFromMap, &button, kWideHole, true, 0.f);
    };
    if (modeButtonObj.name == "Police" && DataController::shouldDisplayTrainerForPoliceMode()) {
        // Turns the lesson on the police button into one on the play button, normally used up a
        // few lines below in the same click.
        DataController::shouldDisplayRaceForPoliceMode.set(true);
    }
    // The first race goes before the police lesson, whose flag then waits for a later click on a
    // mode.
    if (DataController::shouldDisplayFirstRaceFromMap()) {
        pointAt(*mapRaceButton);
    } else if (DataController::shouldDisplayRaceForPoliceMode()) {
        DataController::shouldDisplayRaceForPoliceMode.set(false);
        DataController::shouldDisplayTrainerForPoliceMode.set(false);
        pointAt(weatherPanel->playButton());
    }
}

void MapController::buttonMapClicked(Object& mapButtonObj) {
    playClick();
    const int id = idOf(levelNamedBy(mapButtonObj));
    if (DataController::level() < unlockLevel(id)) {
        // The click has already moved the selection to the locked map's toggle, so it is put back
        // on the map still shown.
        shown().mapToggle->setOnSilently(true);
        return PopupController::tell("warning",
                                     translate("reachtounlockmap", std::to_string(unlockLevel(id))));
    }
    currentMapId = id;
    DataController::selectedLevel.set(shown().type);
    showCurrentMap();
    // Starts gliding to the left end at once. A frame later revealNextRace() replaces this goal
    // with the next race's place; on a map won completely it stays.
    mapScrollPos = 0.f;
    revealNextRace(ScrollMove::Glide);
    // The panel is filled again for the new map, in the mode that the player had open.
    showModeInfo(activeMode());
    prepareNeighbours();
}

void MapController::buttonGoRaceList() {
    DataController::shouldDisplayFirstRaceFromMap.set(false);
    const Maps& map = racing().currentMap();
    // A won map of 10 races has lastRaceId 10 and opens on point 9; a value below zero opens on
    // point 0. The map needs a point for each of its races, as the result is used without a null
    // check.
    Toggle& point = *shown().point(std::clamp(map.lastRaceId, 0, map.raceCount() - 1));
    // Goes through the click so that buttonRaceClicked() does the choosing, the card and the
    // scrolling in one place.
    point.click();
    if (!DataController::shouldDisplayTrainerForMap()) return;
    // Raised again after being cleared above, so that the next display() takes the map lesson as
    // given.
    DataController::shouldDisplayFirstRaceFromMap.set(true);
    reachFunnelStep(FunnelStep::Landing_RaceSelectButtonShown);
    TrainerController::displaySoon(TrainingTypes::ShowFirstRaceFromRaceSelect,
                                   GetChild::Image(point.object(), "bg"), kNarrowHole, 0.f);
}

void MapController::buttonRaceClicked(Object& raceObj) {
    playClick();
    opponentSearch().cancel();
    // Another kind of race may have been chosen before; a point on the map stands for a normal
    // one.
    racing().currentRacingType = RacingType::NormalRacing;
    // Set before the card is filled, and read again as the current race when gotoRace() starts it.
    racing().currentMap().currentRaceId = pointNumber(raceObj);
    racesToggle->setOnSilently(true);
    showPanel(raceCard->object());
    raceCard->setCurrentRaceInfo();
    scrollToRacePoint(raceObj);
}

void MapController::buttonGoRoomList() {
    // A map without online rooms has no such point, and the call does nothing.
    if (Toggle* first = shown().point(kFirstRoomPoint)) first->click();
}

void MapController::buttonRoomClicked(Object& raceObj) {
    playClick();
    onlineToggle->setOnSilently(true);
    showPanel(roomPanel->object());
    // Point "101" on map 2 is room 101 - 100 + 2 * 4 = 9 of the remote list.
    roomPanel->selectRoom(roomIndex(raceObj, currentMapId), shown());
    scrollToRacePoint(raceObj);
}

void MapController::scrollToRacePoint(const Object& point) {
    const float centring = mapScroll->positionCentering(*point.get<RectTransform>());
    // pointScroll_ is Jump only while display() opens the race list; at other times a clicked
    // point is glided to.
    if (pointScroll_ == ScrollMove::Glide) {
        mapScrollPos = centring;
        return;
    }
    // Drops an unfinished glide, which update() would otherwise resume from the new place.
    mapScrollPos.reset();
    mapScroll->setNormalizedPosition(centring);
}

void MapController::revealNextRace(ScrollMove move) {
    // Only the latest reveal counts: an older one still waiting for its frame would scroll a
    // second time.
    stopRoutine(reveal_);
    reveal_ = startRoutine(scrollToNextRace(move));
}

Routine MapController::scrollToNextRace(ScrollMove move) {
    // A map just shown is laid out by the end of this frame; its points' places are known from the next.
    co_await nextFrame();
    const Maps& map = racing().currentMap();
    const Toggle* next = map.isComplete() ? nullptr : shown().point(map.lastRaceId);
    // Races that the player has taken a point of, or dragged to, are left where they are.
    if (!next || !isOpen() || (move == ScrollMove::Jump && mapScrollPos)) co_return;
    // Both are asked for after the wait, so they belong to the map shown now, even if it has
    // changed since the call.
    const float centring = mapScroll->positionCentering(next->rectTransform());
    if (move == ScrollMove::Glide) {
        mapScrollPos = centring;
    } else {
        mapScroll->setNormalizedPosition(centring);
    }
}

void MapController::update() {
    // The goal is kept until the scroll view reports that it has arrived, then cleared so that the
    // map rests and can be dragged freely.
    if (!mapScrollPos || !isOpen()) return;
    if (mapScroll->glideTowards(*mapScrollPos, frameTime().delta)) mapScrollPos.reset();
}

void MapController::gotoRace() {
    // Starts the race that buttonRaceClicked() last made current on this map.
    startCatalogueRace(*this, RacingType::NormalRacing);
    if (isAtFirstRace()) reachFunnelStep(FunnelStep::Landing_RaceButtonClicked);
}

}  // namespace brakmoor
