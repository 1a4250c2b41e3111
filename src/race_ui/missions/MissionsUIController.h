// The bar at the top of a mission run: its goal, its state and the counts that the goal depends on.
#pragma once

#include "platform/scene/Scene.h"

namespace brakmoor {

class Text;

/// Nothing changes while the bar is hidden.
class MissionsUIController : public Component, public Singleton<MissionsUIController> {
public:
    /// It stays hidden once the last mission is done.
    void ShowMissionBar(bool enabled);
    void UpdateMissionBar();
    void SetCurrentMissionsTitle(std::string_view text);
    /// "iconRocket", "iconCheck" or "iconFailed".
    void SetCurrentMissionsIcon(std::string_view name);

    /// `type` is "time_left", "near_pass", "wrong_lane_time" or "eliminate_police".
    void SetMissionStats(std::string_view type, int value);
    void EnableStat(std::string_view type, bool enabled);
    /// False hides them all; each comes back with its next value.
    void ShowMissionStats(bool enabled);

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    bool isShown() const { return missionsContainer_->activeSelf(); }

    Handle<Object> missionsContainer_;
    Handle<Text> number_;
    Handle<Text> title_;
    Handle<Object> icons_;
    Handle<Object> stats_;
};

}  // namespace brakmoor
