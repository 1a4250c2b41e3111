// The missions screen: a tall map with a point for each mission, and a card for the selected one.
#pragma once

#include <optional>

#include "platform/scene/Scene.h"
#include "widgets/navigation/MenuScreen.h"

namespace brakmoor {

class RectTransform;
class ScrollView;
class Text;

class MissionsController : public MenuScreen, public Singleton<MissionsController> {
public:
    MissionsController() : MenuScreen(MenuState::MISSIONS_MENU) {}

    /// Opens on the current mission.
    void display() override;

private:
    void bind(Bindings& scene) override;
    /// The road's pictures and the card's are painted while the home screen is up.
    void start() override;
    void update() override;

    void refreshMapRaces();
    void buttonGotoCurrentMission();
    void buttonRaceClicked(Object& point);
    void setCurrentRaceInfo(int missionId);
    /// Always starts the current mission, whichever is selected.
    void OnButtonStartMission();

    /// Its children tagged "Race" are named by their mission's id.
    Handle<Object> racePoints_;
    Handle<RectTransform> mapRing_;
    Handle<ScrollView> mapScroll_;
    Handle<Text> infoMissionTitle_;
    Handle<Text> infoMissionDescription_;
    Handle<Text> infoMissionMap_;
    Handle<Text> infoMissionPrize_;
    Handle<Object> buttonRace_;
    Handle<Object> buttonLock_;
    Handle<Object> buttonDone_;

    /// Where the map is scrolling to by itself.
    std::optional<float> mapScrollPos_;
};

}  // namespace brakmoor
