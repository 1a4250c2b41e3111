// The race catalogue, the player's progress through it, and which race is being played. Outlives scenes.
#pragma once

#include "core/racing/RaceCatalogue.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

class RacingController : public Component, public Singleton<RacingController>, public RaceCatalogue {
public:
    /// An index into `maps`.
    int currentMapId = 0;
    /// The day of the daily bonus, from 1.
    int currentBonusDay = 0;
    RacingType currentRacingType = RacingType::NormalRacing;
    RaceData customizedRace;
    /// The current map's progress as it stood when the last race ended.
    int lastPlayedRaceID = 0;

    Maps& currentMap() { return maps.at(currentMapId); }
    /// Null for the racing types without a race record.
    const RaceData* currentRace();
    /// Also selects the map's first race not yet won.
    void setCurrentMap(int id);
    const RaceData& getRaceData(int id) { return currentMap().races.at(id); }
    Maps* getMapFromLevelType(LevelType level);
    /// The last map that is open, or the first.
    const Maps& lastUnlockedMap() const;

    /// The player's record always has the stored name and flag.
    const RacerData& getRacerDataFromName(RacerLabels label);
    const RacerData& getPlayerData() { return getRacerDataFromName(RacerLabels::Player); }

    /// Loads the progress of every map, and selects each map's frontier race.
    void InitRaceData();
    /// As a reply that comes after the player may have chosen a race: the progress again, with the race that
    /// each map has selected left as it is, so that a race chosen or under way keeps its rules.
    void reloadProgress();
    /// After a win on a map: advances the progress, and says whether the map has a further race.
    bool setToNextRace();
    /// Names the race in the analytics context.
    void FillRaceInfo();

protected:
    void awake() override;
    void onEnable() override;
};

}  // namespace brakmoor
