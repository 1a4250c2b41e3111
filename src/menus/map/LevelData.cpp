/*
 * Colours a map's race and room points from the player's progress and finds points by number. A
 * point's object name is its number, which serves as the race's index or, less kFirstRoomPoint, as
 * the room's place on the map. paintPoints() goes through the children by tag and hands each to
 * paintRace() or paintRoom(); points with other tags are left alone.
 */
#include "menus/map/LevelData.h"

#include "core/player/DataController.h"
#include "core/settings/SyncedData.h"
#include "menus/map/CrewLeader.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/widgets/Toggle.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {
namespace {

// The ring is moved away instead of being switched off, so paintPoints() has a single value to set
// in either case.
constexpr Vec2 kOutOfSight{0.f, 1000.f};

void paint(Object& point, Color face, Color line) {
    GetChild::Image(point, "bg")->setColor(face);
    GetChild::Image(point, "selected")->setColor(face);
    GetChild::Object(point, "line")->get<Graphic>()->setColor(line);
}

void paintRace(Object& point, const Maps& map, const RaceData& race) {
    using namespace GameColors;
    // lastRaceId is the race to win next. At 3, races 0 to 2 are won, 3 is current and 4 onwards
    // are locked; a won race is then coloured by whether its bonus is done.
    if (race.id >= map.lastRaceId) {
        paint(point, race.id == map.lastRaceId ? racePointCurrent : racePointLocked, racePointLine);
    } else {
        const bool done = DataController::getRaceBonusState(map.levelType, race.id);
        paint(point, done ? racePointDone : racePointActive, racePointDone);
    }
    GetChild::Image(point, "icon")->setSprite(raceModeIcon(race.raceMode));
    if (race.raceMode == RaceMode::Boss)
        showLeader(*GetChild::Image(point, "mask", "avatar"), currentLeader(map), map);
}

void paintRoom(Object& point, const Maps& map, int index) {
    using namespace GameColors;
    const std::vector<MultiPlayerGameType>& rooms = syncedData().gameTypes;
    point.setActive(index < std::ssize(rooms));
    // Also guards the lookup below: a point beyond the end of the remote list has no room to read.
    if (!point.activeSelf()) return;
    const bool open = !map.isLocked() && DataController::playerVipLevel() >= rooms[index].VipLevel;
    paint(point, open ? onlinePointActive : onlinePointLocked, open ? onlinePointLine : racePointLine);
}

}  // namespace

int pointNumber(const Object& point) {
    // std::stoi throws if the name does not begin with a number, so this is meant for race and
    // room points only.
    return std::stoi(point.name);
}

void LevelWeatherData::bind(Bindings& scene) {
    scene.required("type", type);
    scene.required("price", price);
}

void LevelData::bind(Bindings& scene) {
    scene.required("type", type);
    scene.reference("racePoints", racePoints);
    scene.reference("mapToggle", mapToggle);
    scene.required("mapSprite", mapSprite);
    scene.required("mapBossBgSprite", mapBossBgSprite);
    scene.required("mapBackgroundLength", mapBackgroundLength);
    scene.required("unlockLevel", unlockLevel);
    scene.records("weather", weathers);
}

Toggle* LevelData::point(int number) const {
    const Object* found = racePoints->findChild(std::to_string(number));
    return found ? found->get<Toggle>() : nullptr;
}

void LevelData::paintPoints(const Maps& map, int mapId, RectTransform& ring) const {
    // A map won completely has no next race, and a race without a point gives null; both send the
    // ring out of sight.
    const Toggle* next = map.isComplete() ? nullptr : point(map.lastRaceId);
    ring.setAnchoredPosition(next ? next->rectTransform().anchoredPosition() : kOutOfSight);
    for (Object& child : racePoints->children()) {
        if (child.tag == "Room") paintRoom(child, map, roomIndex(child, mapId));
        // The tag is tested first, so other names are not parsed, and the count keeps the index
        // within the map's races.
        if (child.tag == "Race" && pointNumber(child) < map.raceCount())
            paintRace(child, map, map.races[pointNumber(child)]);
    }
}

void LevelData::clearSelection() const {
    for (Toggle* toggle : racePoints->getAllInChildren<Toggle>()) {
        toggle->setOnSilently(false);
    }
}

}  // namespace brakmoor
