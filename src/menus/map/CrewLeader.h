// Who leads a map's crew, and how their portrait is shown.
#pragma once

#include "core/racing/RacingController.h"
#include "platform/ui/graphics/Image.h"

namespace brakmoor {

/// The story ends here.
inline bool isCityWon(const Maps& map) {
    return map.levelType == LevelType::City && map.isComplete();
}

/// The rival of the map's last race.
inline const RacerData& crewLeader(const Maps& map) {
    return RacingController::instance()->getRacerDataFromName(map.races.back().racers.at(0));
}

/// The same, but the player once the city is theirs.
inline const RacerData& currentLeader(const Maps& map) {
    return isCityWon(map) ? RacingController::instance()->getPlayerData() : crewLeader(map);
}

/// The story's villain stays a silhouette until his race is the next.
inline void showLeader(Image& portrait, const RacerData& leader, const Maps& map) {
    const bool secret = leader.avatar.avatar == "avatar20" && map.lastRaceId < map.raceCount() - 1;
    portrait.setSprite(leader.avatar.avatar);
    portrait.setColor(secret ? kBlack : kWhite);
}

}  // namespace brakmoor
