/*
 * Gives the crews, free ride and police screens their settings and card contents on top of
 * MapChoiceScreen, which calls fillCard() and firstVisitBegan() at the right moments. The crews
 * screen adds a second way on: a click on a map selects it and moves to the race map instead of
 * starting a ride. The other two show the player's records for the map.
 */
#include "menus/modes/ModeScreens.h"

#include <fmt/core.h>

#include "core/AppState.h"
#include "menus/map/CrewLeader.h"
#include "menus/map/MapController.h"
#include "platform/scene/Bindings.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/Funnel.h"

namespace brakmoor {
namespace {

using Panel = SharedMenusController::Panel;

/// Each race counts once for its win and once for its bonus.
int completionPercent(const Maps& map) {
    // With no race won the result is 0, whatever bonuses are stored.
    if (map.lastRaceId < 1) return 0;
    const auto bonuses = std::ranges::count_if(map.races, [&](const RaceData& race) {
        return DataController::getRaceBonusState(map.levelType, race.id);
    });
    // With 10 races, lastRaceId 4 and 2 bonuses this is 100 * 6 / 20, or 30. A full 100 takes the
    // win and the bonus of all 10. The float factor comes first so that the division keeps its
    // fraction for rounding.
    return static_cast<int>(std::lround(100.f * (bonuses + map.lastRaceId) / (2 * map.raceCount())));
}

std::string kilometres(float distance) {
    return fmt::format("{:.1f} KM", distance);
}

}  // namespace

// The false withholds the early installs' exception, so these maps open by level alone.
GangsController::GangsController()
    : MapChoiceScreen({MenuState::GANGS_MENU, Panel::gangsMenu, GameType::Police, false,
                       &DataController::shouldDisplayTutorialForGangSelect,
                       TrainingTypes::ShowFirstRaceFromRaceSelect}) {}

void GangsController::bind(Bindings& scene) {
    MapChoiceScreen::bind(scene);
    // Registered beside the base's OnButtonStartRace; the scene decides which of the two a button
    // calls.
    scene.handler("OnButtonMapClicked", &GangsController::OnButtonMapClicked);
}

// The level must have a map in RacingController, as the result is used without a null check. Runs
// from start() as well as display(), so it should do no more than write to the card.
void GangsController::fillCard(Object& card, LevelType level) {
    const Maps& map = *RacingController::instance()->getMapFromLevelType(level);
    showLeader(*GetChild::Image(card, "leader"), crewLeader(map), map);
    GetChild::Text(card, "percentBack", "percent")->setText(fmt::format("%{}", completionPercent(map)));
}

void GangsController::firstVisitBegan() {
    // This step is the guide's appearance; OnButtonMapClicked() records the click that follows it.
    if (isAtFirstRace()) reachFunnelStep(FunnelStep::Landing_FirstGangButtonShown);
}

void GangsController::OnButtonMapClicked(Object& mapButtonObj) {
    playClick();
    const LevelType level = levelNamedBy(mapButtonObj);
    appState().setCurrentLevelType(level);
    DataController::selectedLevel.set(level);
    // This screen is hidden before the state changes. The new state and the chosen map must both
    // be in place by the time displayActiveScreen() runs, since that call is told neither.
    hide();
    menuStatus().menuState = MenuState::MODESELECT;
    MapController::instance()->chooseMap(level);
    if (DataController::shouldDisplayTrainerForMap() && isAtFirstRace()) {
        reachFunnelStep(FunnelStep::Landing_FirstGangButtonClicked);
    }
    menuNavigation()->displayActiveScreen();
}

FreeRideController::FreeRideController()
    : MapChoiceScreen({MenuState::FREERIDE_MENU, Panel::freeRideMenu, GameType::FreeRide, true,
                       &DataController::shouldDisplayTrainerForFreeMode, TrainingTypes::FirstRaceFromMap}) {}

void FreeRideController::fillCard(Object& card, LevelType level) {
    GetChild::Text(card, "distance")->setText(kilometres(DataController::getCustomRaceMaxDistance(level)));
}

PoliceController::PoliceController()
    : MapChoiceScreen({MenuState::POLICE_MODE_MENU, Panel::policeModeMenu, GameType::Police, true,
                       &DataController::shouldDisplayTrainerForPoliceMode, TrainingTypes::FirstRaceFromMap}) {
}

void PoliceController::fillCard(Object& card, LevelType level) {
    // Distance and eliminations are separate records, so the two figures need not come from the
    // same ride.
    GetChild::Text(card, "distance")->setText(kilometres(DataController::getPoliceRaceMaxDistance(level)));
    GetChild::Text(card, "police")
        ->setText(std::to_string(DataController::getPoliceRaceMaxEliminated(level)));
}

}  // namespace brakmoor
