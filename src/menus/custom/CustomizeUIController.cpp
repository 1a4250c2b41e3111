/*
 * Keeps a form of widgets and a CustomRace in step, and hands the result over when the player
 * starts or leaves. The stored race is put into the widgets once, in start; after that the widgets
 * lead, and each refresh reads them back into the race. A refresh applies the traffic rules, then
 * the race rules when a race is chosen, and prices the outcome last. Choosing a mode rearranges
 * the panels and ends in a refresh, and display goes through that same path. Both ways out save
 * first, so the settings outlast a visit without a race.
 */
#include "menus/custom/CustomizeUIController.h"

#include <fmt/core.h>

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "menus/custom/Numerator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/RaceLaunch.h"

namespace brakmoor {
namespace {

// Turns the whole number on the police counter into a rate: 3 becomes 0.3.
constexpr float kPoliceSteps = 10.f;
// Seconds.
constexpr float kLongestTime = 600.f;
constexpr float kLongestElimination = 60.f;
// Goes into the record for modes without a clock, whatever the hidden time slider holds.
constexpr float kUnusedTime = 30.f;
constexpr LevelType kPlaces[] = {LevelType::Village, LevelType::Desert, LevelType::City, LevelType::Winter};

/// One that cannot be used stands at `fixed`.
void offer(Slider& slider, bool usable, float fixed) {
    slider.interactable = usable;
    // The callers read the slider after this, so the fixed value reaches the race in the same
    // pass.
    if (!usable) slider.setValueSilently(fixed);
}

/// One that cannot be used gives way to `fallback`.
void offer(Toggle& toggle, bool usable, Toggle& fallback) {
    toggle.interactable = usable;
    // Only a toggle that was on hands over; otherwise the player's other choice stays.
    if (!usable && toggle.isOn()) fallback.setOnSilently(true);
}

/// The light the player chose for their map, which they may ride; not one they only looked at.
WeatherType chosenLight() {
    // Asks by the selected level, not by the app's current one, which buttonStartClicked replaces
    // with a drawn place.
    return DataController::getSelectedWeatherForLevel(DataController::selectedLevel());
}

}  // namespace

void CustomizeUIController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("modeList", modeList);
    scene.reference("racingSettings", racingSettings);
    scene.reference("laneSettings", laneSettings);
    scene.reference("raceRacerCountRow", raceRacerCountRow);
    scene.reference("raceDistanceRow", raceDistanceRow);
    scene.reference("raceTimeRow", raceTimeRow);
    scene.reference("oneWayRow", oneWayRow);
    scene.reference("twoWayRow", twoWayRow);
    scene.reference("weatherOpen", weatherOpen);
    scene.reference("weatherRain", weatherRain);
    scene.reference("weatherSnow", weatherSnow);
    scene.reference("trafficRateSlider", trafficRateSlider);
    scene.reference("trafficSpeedSlider", trafficSpeedSlider);
    scene.reference("trafficMobilitySlider", trafficMobilitySlider);
    scene.reference("raceDifficultySlider", raceDifficultySlider);
    scene.reference("raceDistanceSlider", raceDistanceSlider);
    scene.reference("raceTimeSlider", raceTimeSlider);
    scene.reference("policeRateNumerator", policeRateNumerator);
    scene.reference("racerCountNumerator", racerCountNumerator);
    scene.reference("rightTitle", rightTitle);
    scene.reference("modeLabel", modeLabel);
    scene.reference("modeComment", modeComment);
    scene.reference("modeIcon", modeIcon);
    scene.reference("prizeTitle", prizeTitle);
    scene.reference("prizeText", prizeText);
    scene.reference("raceDistanceLabel", raceDistanceLabel);
    scene.reference("raceTimeLabel", raceTimeLabel);

    // Every setting shares this one handler: refresh reads all the widgets again, so it need not
    // know which of them changed.
    scene.handler("settingChanged", &CustomizeUIController::refresh);
    scene.handler("raceModeChanged", &CustomizeUIController::raceModeChanged);
    scene.handler("openModeSelect", [this] { modeList->setActive(true); });
    scene.handler("closeModeSelect", [this] { modeList->setActive(false); });
    scene.handler("buttonStartClicked", &CustomizeUIController::buttonStartClicked);
    scene.handler("buttonCloseClicked", &CustomizeUIController::buttonCloseClicked);
}

void CustomizeUIController::start() {
    race_ = CustomRace::stored();
    trafficRateSlider->setValueSilently(race_.trafficRate);
    trafficSpeedSlider->setValueSilently(race_.trafficSpeed);
    trafficMobilitySlider->setValueSilently(race_.trafficMobility);
    raceDifficultySlider->setValueSilently(race_.raceDifficulty);
    raceDistanceSlider->setValueSilently(race_.raceDistance);
    raceTimeSlider->setValueSilently(race_.raceTime);
    // Rounding brings the counter back to a whole number, as a stored 0.3 times 10 may not come
    // out at exactly 3.
    policeRateNumerator->value = std::round(race_.policeRate * kPoliceSteps);
    racerCountNumerator->value = race_.racerCount;
    const Handle<Toggle>& lanes = race_.laneType == LaneType::Twoway ? twoWayRow : oneWayRow;
    lanes->setOnSilently(true);
    (race_.weatherMode == "rain"   ? weatherRain
     : race_.weatherMode == "snow" ? weatherSnow
                                   : weatherOpen)
        ->setOnSilently(true);
}

void CustomizeUIController::display() {
    Overlay::display();
    const LevelType place = appState().currentLevelType();
    const bool mild = place == LevelType::Village || place == LevelType::City;
    // Rain is refused in the desert alone, and snow in the desert, the village and the city. This
    // comes before raceModeChanged, whose refresh then reads the weather toggle that is left on.
    offer(*weatherRain, place != LevelType::Desert, *weatherOpen);
    offer(*weatherSnow, place != LevelType::Desert && !mild, *weatherOpen);
    // A free ride has no mode name, so it travels as "free". The call also brings panels, limits
    // and prize up to date each time the screen is shown.
    raceModeChanged(race_.isRacing ? lowerCase(enumName(race_.raceMode)) : "free");
    QXAnalytics::LogScreen("customizable_settings");
}

void CustomizeUIController::raceModeChanged(const std::string& newValue) {
    // Text that names no race mode, such as "free", gives an empty result and means a free ride.
    const std::optional<RaceMode> mode = parseEnum<RaceMode>(newValue);
    race_.isRacing = mode.has_value();
    // A free ride keeps the last race mode, so code that looks at raceMode has to look at isRacing
    // first.
    race_.raceMode = mode.value_or(race_.raceMode);
    // The list may have no entry for the mode; then no toggle is set and the rest goes on.
    if (const Object* choice = modeList->find(lowerCase(newValue)))
        choice->get<Toggle>()->setOnSilently(true);
    modeList->setActive(false);
    laneSettings->setActive(!race_.isRacing);
    racingSettings->setActive(race_.isRacing);
    rightTitle->setTerm(race_.isRacing ? "racesettings" : "lanesettings");
    modeLabel->setTerm(termFor("race_opt_", newValue));
    modeComment->setTerm(termFor("race_comment_", newValue));
    modeIcon->setSprite(mode ? raceModeIcon(*mode) : "icon:motorbike");
    refresh();
}

void CustomizeUIController::refresh() {
    // The order matters: the traffic rules run for a free ride too, and the prize needs the values
    // that both sets of rules leave behind.
    applyTrafficRules();
    if (race_.isRacing) applyRaceRules();
    calculatePrize();
}

void CustomizeUIController::applyTrafficRules() {
    // The rate has to be settled and read first, because the next two sliders depend on it: a race
    // without traffic sets it to 0, which sets speed and mobility to 0 as well.
    offer(*trafficRateSlider, !race_.isRacing || race_.raceMode != RaceMode::NoTraffic, 0.f);
    race_.trafficRate = trafficRateSlider->value();
    offer(*trafficSpeedSlider, race_.trafficRate > 0.f, 0.f);
    offer(*trafficMobilitySlider, race_.trafficRate > 0.f, 0.f);
    race_.trafficSpeed = trafficSpeedSlider->value();
    race_.trafficMobility = trafficMobilitySlider->value();
    race_.policeRate = policeRateNumerator->value / kPoliceSteps;
    race_.weatherMode = weatherRain->isOn() ? "rain" : weatherSnow->isOn() ? "snow" : "open";
    // The police cannot chase against the traffic.
    offer(*twoWayRow, race_.isRacing || race_.policeRate <= 0.f, *oneWayRow);
    // Read after the offer above, which may just have moved the choice to one way.
    race_.laneType = twoWayRow->isOn() ? LaneType::Twoway : LaneType::Oneway;
}

void CustomizeUIController::applyRaceRules() {
    const bool timed = race_.raceMode == RaceMode::Timed;
    const bool elimination = race_.raceMode == RaceMode::Elimination;
    raceRacerCountRow->setActive(!timed);
    raceDistanceRow->setActive(!elimination);
    raceTimeRow->setActive(timed || elimination);
    // The slider rests in the middle for a timed race, while the race itself gets 0 below, so that
    // difficulty does not raise the prize.
    offer(*raceDifficultySlider, !timed, 0.5f);
    raceTimeSlider->setMaxValue(elimination ? kLongestElimination : kLongestTime);

    race_.raceDifficulty = timed ? 0.f : raceDifficultySlider->value();
    // Other races have at least one rival, even if the counter stands at 0.
    race_.racerCount = timed ? 0.f : std::max(racerCountNumerator->value, 1.f);
    race_.raceDistance = raceDistanceSlider->value();
    race_.raceTime = timed || elimination ? raceTimeSlider->value() : kUnusedTime;
    raceDistanceLabel->setText(distanceText(race_.raceDistance * metresPerDistanceUnit()));
    raceTimeLabel->setText(timeToString(raceTimeSlider->value()));
}

void CustomizeUIController::calculatePrize() {
    const WeatherType light = chosenLight();
    prizeTitle->setTerm(race_.isRacing ? "bigprize" : "gainmultiplier");
    // A race shows whole coins, and a free ride its multiplier to two places: 0.949 reads 0.95c.
    prizeText->setText(race_.isRacing ? "N" + groupDigits(race_.prize(light)) + "C"
                                      : fmt::format("{:.2f}c", race_.gainMultiplier(light)));
}

void CustomizeUIController::saveValues() {
    RacingController& racing = *RacingController::instance();
    chooseGameType(GameType::Customizable);
    race_.store();
    // The record is made here from the light and rivals of this moment; a later change to the form
    // does not reach it until the next save.
    racing.customizedRace = race_.record(chosenLight(), racing.racers);
    racing.currentRacingType = RacingType::Customized;
}

void CustomizeUIController::buttonStartClicked() {
    // Saved before the place is drawn, so the record is built from the settings as they were on
    // the screen.
    saveValues();
    hide();
    DataController::customizableModeTried.set(true);
    DataController::shouldDisplayTrainerForCustomizableMode.set(false);
    // For this race alone: the player's own map and light stay as they chose them.
    AppState& app = appState();
    app.setCurrentLevelType(rng().pick(kPlaces));
    // Still the light of the player's selected map, the same source that the saved record and its
    // prize used.
    app.currentWeatherType = chosenLight();
    app.currentLaneType = race_.laneType;
    app.placeDrawnForRun = true;
    leaveMenu(race_.isRacing);
    loadRaceScene(*this, 0.f);
}

void CustomizeUIController::buttonCloseClicked() {
    // Closing keeps the settings and the record too, but leaves the drawn place and the trainer
    // flags alone.
    saveValues();
    backKeyPressed();
}

}  // namespace brakmoor
