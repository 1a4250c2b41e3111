// The hundred missions, which are played in order. Outlives scenes.
#pragma once

#include "core/racing/Mission.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

class MissionsManager : public Component, public Singleton<MissionsManager> {
public:
    std::vector<Mission> missions;

    /// Null once the last mission is done.
    Mission* GetCurrentMission();
    /// 0 once the last mission is done.
    int GetCurrentMissionID();
    /// The mission just played; a result of "Won" has already moved the current one on.
    int GetCurrentMissionIDByResult(std::string_view result);
    Mission* GetMissionById(int id);

protected:
    void awake() override;
};

}  // namespace brakmoor
