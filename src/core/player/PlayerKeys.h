// The stored keys that are made of several parts. Only the player store includes this.
#pragma once

#include <string>

#include "core/Enums.h"
#include "platform/base/Enum.h"

namespace brakmoor::keys {

// The spell overloads turn one part of a key into text, and join picks among them by the part's
// type. A new type of part needs an overload here.
inline std::string spell(std::string_view text) {
    return std::string(text);
}
inline std::string spell(int number) {
    return std::to_string(number);
}
// An enum goes into the key by name, not by number. Reordering the enumerators therefore keeps the
// keys, while a changed name leaves the values under the old key unread.
template <class E>
requires std::is_enum_v<E> std::string spell(E value) {
    return std::string(enumName(value));
}
// Adds no separator of its own, so underscores must come in as parts: join(map, "_race", 2) gives
// "Desert_race2" for a map named Desert. At least one part is required, since an empty fold over +
// does not compile.
std::string join(const auto&... parts) {
    return (spell(parts) + ...);
}

// clang-format off
inline std::string selectedWeather(LevelType map) { return join(map, "_lastSelectedWeather"); }
inline std::string missionReward(int id) { return join("miss_", id); }
// There is no underscore before the number, unlike missionReward: mission 7 has "missCollect7"
// here and "miss_7" there.
inline std::string missionCollected(int id) { return join("missCollect", id); }
inline std::string currentRace(LevelType map) { return join(map, "_currentRace"); }
// GameSnapshotData::capture() also writes this name into the cloud save, so changing its form
// affects saved snapshots as well as local keys.
inline std::string raceName(LevelType map, int race) { return join(map, "_race", race); }
// Takes the finished name from raceName, so a name out of a snapshot needs no parsing:
// "Desert_race2" becomes "Desert_race2_bonus".
inline std::string raceBonus(std::string_view raceName) { return join(raceName, "_bonus"); }
// Here the race number follows a bare underscore, as in "Desert_2_loseRaceCount", so raceName
// cannot be reused for it.
inline std::string lostRaces(LevelType map, int race) { return join(map, "_", race, "_loseRaceCount"); }
inline std::string mapIntroduced(LevelType map) { return join(map, "_introduced"); }
inline std::string weatherUnlocked(LevelType map, WeatherType light) { return join(map, "_", light, "_Unlocked"); }
inline std::string highScore(LevelType map, WeatherType light, LaneType lane) {
    return join(map, "_", light, "_", lane, "_highScore");
}
inline std::string customDistance(LevelType map) { return join("customMaxDist_", map); }
inline std::string policeDistance(LevelType map) { return join("policeMaxDist_", map); }
inline std::string policeEliminated(LevelType map) { return join("policeMaxEliminated_", map); }
inline std::string seasonReward(std::string_view reward) { return join("reward_", reward); }
inline std::string offerStarted(std::string_view package) { return join("offerAppStarted", package); }
inline std::string promoted(std::string_view id) { return join("isPromotionPromoted", id); }

inline std::string purchased(std::string_view model) { return join("carPurchased_", model); }
inline std::string freeUntil(std::string_view model) { return join("carFree_", model); }
inline std::string color(std::string_view model) { return join("carLastSelectedColor_", model); }
inline std::string decal(std::string_view model) { return join("carLastSelectedDecal_", model); }
inline std::string tires(std::string_view model) { return join("carLastSelectedTires_", model); }
inline std::string items(std::string_view model, std::string_view type) { return join("carItems_", model, "_", type); }
inline std::string plate(std::string_view model) { return join("carPlate_", model); }
// clang-format on

inline std::string upgrade(std::string_view model, UpgradeKind kind) {
    // Indexed by the number of the UpgradeKind, so the prefixes must stay in the order of that
    // enum.
    constexpr std::array kPrefixes{"carMaxSpeed_", "carAcceleration_", "carStrafeSpeed_", "carBrakingSpeed_",
                                   "carNitro_"};
    return join(kPrefixes[static_cast<int>(kind)], model);
}

}  // namespace brakmoor::keys
