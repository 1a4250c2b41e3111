/*
 * Runs a menu screen of map cards, with the differences between its subclasses held in Kind and in
 * the fillCard() and firstVisitBegan() overrides. The cards are filled in start() for painting and
 * again at each display(), which also locks or opens them by the player's level. A click on an
 * open card writes the ride's settings to the shared AppState and loads the race scene. The map
 * itself is read from the card object's name.
 */
#include "menus/modes/MapChoiceScreen.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/Interface.h"
#include "platform/ui/widgets/Button.h"
#include "services/application/ApplicationController.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/helpers/UIDesaturate.h"
#include "widgets/navigation/RaceLaunch.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

constexpr int kLastVersionWithoutLocks = 144;
constexpr float kPointerRadius = 100.f;
/// Above the card, so that the arrow leaves the place's name on it in sight.
constexpr float kPointerLift = 200.f;

}  // namespace

bool isEarlyInstall() {
    return ApplicationController::GetFirstLaunchBuildVersionIntValue() <= kLastVersionWithoutLocks;
}

LevelType levelNamedBy(const Object& object) {
    // The object's name has to parse as a LevelType; there is no fallback map, so renaming a card
    // in the scene breaks its link to the map.
    return parseEnum<LevelType>(object.name).value();
}

void MapChoiceScreen::bind(Bindings& scene) {
    MenuScreen::bind(scene);
    scene.references("mapButtons", mapButtons);
    scene.required("unlockLevels", unlockLevels_);
    // display() indexes unlockLevels_ by card, so a shorter list would be read past its end.
    // Surplus levels are ignored.
    if (unlockLevels_.size() < mapButtons.size()) scene.node().fail("needs an unlock level for each map");
    scene.handler("OnButtonStartRace", &MapChoiceScreen::OnButtonStartRace);
}

void MapChoiceScreen::start() {
    // Filled already, so that what a card shows by the player's progress, such as its leader's portrait, is
    // painted with the rest. Each display fills them again.
    for (const Handle<Button>& button : mapButtons) {
        fillCard(button->object(), levelNamedBy(button->object()));
    }
    preparePictures(*container);
}

void MapChoiceScreen::display() {
    MenuScreen::display();
    SharedMenusController::instance()->showPanel(kind_.title, true);
    const bool allOpen = kind_.opensAllForEarlyInstalls && isEarlyInstall();
    for (std::size_t index = 0; index < mapButtons.size(); ++index) {
        Button& button = *mapButtons[index];
        fillCard(button.object(), levelNamedBy(button.object()));
        // Reaching the unlock level is enough: with 5 in the list, level 4 leaves the card grey
        // and level 5 opens it.
        SetMenuButtonState(button, allOpen || DataController::level() >= unlockLevels_[index],
                           unlockLevels_[index]);
    }
    if (!(*kind_.firstVisit)()) return;
    // Cleared before the guide is asked for, so the next display() returns above. Past this point
    // there must be at least one card, because front() needs one.
    kind_.firstVisit->set(false);
    firstVisitBegan();
    TrainerController::displaySoon(kind_.pointer, mapButtons.front().get(), kPointerRadius, kPointerLift);
}

void MapChoiceScreen::hide() {
    MenuScreen::hide();
    SharedMenusController::instance()->showPanel(kind_.title, false);
}

// Writes both the open and the locked look in full, so the same card can change either way from
// one display to the next.
void SetMenuButtonState(Widget& button, bool state, int lockLevel) {
    Object& card = button.object();
    button.interactable = state;
    UIDesaturate::setGrey(card, !state);
    UIDesaturate::setChildrenGrey(card, {"titleBack", "bottomBar", "leader"}, !state);
    GetChild::Object(card, "whenOpen")->setActive(state);
    GetChild::Object(card, "lock")->setActive(!state);
    GetChild::Text(card, "lockTitle")->setText(levelText(lockLevel));
}

void MapChoiceScreen::OnButtonStartRace(Object& buttonMap) {
    playClick();
    const LevelType level = levelNamedBy(buttonMap);
    const std::vector<WeatherType> lights = enumValues<WeatherType>();
    AppState& app = appState();
    chooseGameType(kind_.gameType);
    app.setCurrentLevelType(level);
    app.currentWeatherType = rng().pick(lights);
    app.currentLaneType = LaneType::Oneway;
    // The map is the player's choice; the light is drawn for this ride alone.
    app.placeDrawnForRun = true;
    // Stored apart from AppState: ScrollSnap reads it to open on this map's page.
    DataController::selectedLevel.set(level);
    leaveMenu(false);
    // Comes last, once the game type, map, light and lane are all set for the race.
    loadRaceScene(*this);
}

}  // namespace brakmoor
