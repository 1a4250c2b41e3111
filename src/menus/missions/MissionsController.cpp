/*
 * Shows the missions as points on a scrolling map, with a card for the selected one. Opening the
 * screen repaints the points and selects the current mission, which fills the card and leaves a
 * scroll target. That first target is jumped to, while later ones are glided to frame by frame
 * until reached or until the player drags the map. A mission's state follows from its id against
 * the current id: lower is done, equal is current, higher is locked.
 */
#include "menus/missions/MissionsController.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "platform/base/Strings.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Toggle.h"
#include "race/director/RunSetup.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/OpponentSearch.h"
#include "widgets/navigation/RaceLaunch.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

constexpr float kTrainerRadius = 60.f;

/// The mission that the screen opens on.
int currentMissionShown() {
    // With twelve missions and a current id of 13, after the last win, the screen opens on mission
    // 12. The list must not be empty, and its last mission must have the highest id.
    return std::clamp(DataController::currentMissionId(), 1, MissionsManager::instance()->missions.back().id);
}

/// Null for anything but a mission's point.
const Mission* missionOf(const Object& point) {
    int id = 0;
    // Points are tied to missions by name: a "Race" point called "7" stands for mission 7. Other
    // children of the container fail the tag or the number test and give null.
    return point.tag == "Race" && parseValue(point.name, id) ? MissionsManager::instance()->GetMissionById(id)
                                                             : nullptr;
}

}  // namespace

void MissionsController::bind(Bindings& scene) {
    MenuScreen::bind(scene);
    scene.reference("racePoints", racePoints_);
    scene.reference("mapRing", mapRing_);
    scene.reference("mapScroll", mapScroll_);
    scene.reference("infoMissionTitle", infoMissionTitle_);
    scene.reference("infoMissionDescription", infoMissionDescription_);
    scene.reference("infoMissionMap", infoMissionMap_);
    scene.reference("infoMissionPrize", infoMissionPrize_);
    scene.reference("buttonRace", buttonRace_);
    scene.reference("buttonLock", buttonLock_);
    scene.reference("buttonDone", buttonDone_);
    scene.handler("missionPointClicked", &MissionsController::buttonRaceClicked);
    scene.handler("buttonGotoCurrentMission", &MissionsController::buttonGotoCurrentMission);
    scene.handler("OnButtonStartMission", &MissionsController::OnButtonStartMission);
    // Dropping the target stops update from pulling the map back while the player moves it.
    scene.handler("missionMapDragged", [this] { mapScrollPos_.reset(); });
}

void MissionsController::start() {
    // Its card is filled for the mission it opens on, so that the card's picture is laid out as it will show.
    setCurrentRaceInfo(currentMissionShown());
    preparePictures(*container);
}

void MissionsController::display() {
    MenuScreen::display();
    refreshMapRaces();
    buttonGotoCurrentMission();
    // Taking the target and clearing it in one step puts the map in place at once and leaves
    // update nothing to glide to. Without a target the map goes to 0.
    mapScroll_->setNormalizedPosition(std::exchange(mapScrollPos_, std::nullopt).value_or(0.f));
}

void MissionsController::update() {
    if (!mapScrollPos_ || !isOpen()) return;
    // The target is dropped as soon as the glide reports its arrival, so a resting map costs no
    // further work.
    if (mapScroll_->glideTowards(*mapScrollPos_, frameTime().delta)) mapScrollPos_.reset();
}

void MissionsController::refreshMapRaces() {
    using namespace GameColors;
    const int current = DataController::currentMissionId();
    // When every mission is done there is no point to ring, so the ring is hidden instead of
    // staying at its old place.
    mapRing_->object().setActive(MissionsManager::instance()->GetCurrentMission() != nullptr);
    for (Object& point : racePoints_->children()) {
        const Mission* mission = missionOf(point);
        if (!mission) continue;
        const bool done = mission->id < current;
        // With mission 5 current, 4 is painted as done, 5 as current and 6 as locked. The line
        // below has just two colours, so current and locked points share one.
        const Color color = done                     ? racePointDone
                            : mission->id == current ? racePointCurrent
                                                     : racePointLocked;
        GetChild::Image(point, "bg")->setColor(color);
        GetChild::Image(point, "selected")->setColor(color);
        GetChild::Image(point, "line")->setColor(done ? racePointDone : racePointLine);
        GetChild::Object(point, "done")->setActive(done);
        if (mission->id == current) mapRing_->setAnchoredPosition(point.localPosition());
    }
}

void MissionsController::buttonGotoCurrentMission() {
    // The result is used unchecked, so the map needs a point named after every mission that the
    // screen can open on.
    Object& point = *racePoints_->findChild(std::to_string(currentMissionShown()));
    Toggle& toggle = *point.get<Toggle>();
    // Turning on a toggle that is already on changes nothing and so would not select the point.
    // The click handler is called directly then, to fill the card and set the scroll target again.
    if (toggle.isOn()) {
        buttonRaceClicked(point);
    } else {
        toggle.setOn(true);
    }

    const bool guided = DataController::shouldDisplayTrainerForMap();
    // The flag is written both ways, so a guide that is over also clears it. RaceCard reads it to
    // decide on its own first race step.
    DataController::shouldDisplayFirstRaceFromMap.set(guided);
    if (guided) {
        TrainerController::displaySoon(TrainingTypes::ShowFirstRaceFromRaceSelect,
                                       GetChild::Image(point, "bg"), kTrainerRadius, 0.f);
    }
}

void MissionsController::buttonRaceClicked(Object& point) {
    playClick();
    opponentSearch().cancel();
    // The handler must be wired to mission points only, because the null that missionOf gives for
    // other objects is not checked.
    setCurrentRaceInfo(missionOf(point)->id);
    // Only the target is set here; update or display does the moving. A point near the edge cannot
    // be centred, so a position of -0.1 becomes 0 and the map stops at its end.
    mapScrollPos_ = clamp01(mapScroll_->positionCentering(*point.get<RectTransform>()));
}

// Fills the card without touching the toggles or the scroll position, which lets start use it
// before the screen is shown. The id must belong to an existing mission.
void MissionsController::setCurrentRaceInfo(int missionId) {
    MissionsManager& missions = *MissionsManager::instance();
    const Mission& mission = *missions.GetMissionById(missionId);
    infoMissionTitle_->setText(fmt::format("{} {}", translate("mission"), missionId));
    infoMissionDescription_->setText(mission.title());
    infoMissionMap_->setTerm(lowerCase(enumName(mission.mapType)));
    infoMissionPrize_->setText(groupDigits(mission.prizeValue));

    const int current = DataController::currentMissionId();
    buttonLock_->setActive(missionId > current);
    // The race button also needs a mission still to be played, so it is gone from every card once
    // there is none.
    buttonRace_->setActive(missionId <= current && missions.GetCurrentMission());
    buttonDone_->setActive(missionId < current);
}

void MissionsController::OnButtonStartMission() {
    playClick();
    leaveMenu(false);
    // Needs a current mission, which is why the card hides its race button without one. The
    // mission is selected before the scene is loaded, so that the race starts with it in place.
    selectMission(*MissionsManager::instance()->GetCurrentMission());
    loadRaceScene(*this);
}

}  // namespace brakmoor
