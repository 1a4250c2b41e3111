// One map as the race map screen shows it: its picture, its points, and the prices of its lights.
#pragma once

#include "core/racing/RaceCatalogue.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class RectTransform;
class Toggle;

struct LevelWeatherData {
    WeatherType type = WeatherType::Day;
    int price = 0;

    void bind(Bindings& scene);
};

struct LevelData {
    LevelType type = LevelType::Village;
    /// Holds the points: toggles named by their race's id, or from "100" on for the online rooms.
    Handle<Object> racePoints;
    Handle<Toggle> mapToggle;
    std::string mapSprite;
    std::string mapBossBgSprite;
    std::vector<LevelWeatherData> weathers;
    float mapBackgroundLength = 0.f;
    int unlockLevel = 0;

    void bind(Bindings& scene);
    /// Null when there is none of that number.
    Toggle* point(int number) const;
    /// Colours the points by the player's progress, and puts the ring on the race to win next.
    void paintPoints(const Maps& map, int mapId, RectTransform& ring) const;
    void clearSelection() const;
};

/// The number that a point is named by.
int pointNumber(const Object& point);
inline constexpr int kFirstRoomPoint = 100;
inline constexpr int kRoomsPerMap = 4;
/// The place in the remote settings' list of the room at that point.
inline int roomIndex(const Object& point, int mapId) {
    return pointNumber(point) - kFirstRoomPoint + mapId * kRoomsPerMap;
}

}  // namespace brakmoor
