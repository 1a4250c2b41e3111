/*
 * Lets the player pick a weather for one level, and then either play it or buy it. Calling show
 * comes first, since it stores the level that the other methods read through a pointer. The
 * weather on screen lives in the app state, while DataController remembers the last unlocked
 * choice. After a purchase the whole list is painted again from that stored data.
 */
#include "menus/map/WeatherPanel.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/CoinPayment.h"
#include "widgets/navigation/Overlay.h"
#include "widgets/navigation/RaceLaunch.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

// A toggle's object has to bear the exact name of a WeatherType, as there is no fallback for
// another name.
WeatherType weatherNamedBy(const Object& object) {
    return parseEnum<WeatherType>(object.name).value();
}

}  // namespace

void WeatherPanel::bind(Bindings& scene) {
    scene.references("weathers", weathers);
    scene.reference("weatherBuyButton", weatherBuyButton);
    scene.reference("weatherNextButton", weatherNextButton);
    scene.reference("weatherTitle", weatherTitle);
    scene.reference("weatherComment", weatherComment);
    scene.handler("buttonWeatherClicked", &WeatherPanel::buttonWeatherClicked);
    scene.handler("buttonBuyWeather", &WeatherPanel::buttonBuyWeather);
    scene.handler("gotoGame", &WeatherPanel::gotoGame);
}

void WeatherPanel::show(const LevelData& level) {
    level_ = &level;
    // This is a common prefix, to which the two lines below add their own endings.
    const std::string mode = termFor("mode", enumName(appState().currentGameType()));
    weatherTitle->setTerm(mode + "title");
    weatherComment->setTerm(mode + "comment");
    appState().setCurrentLevelType(level.type);
    appState().currentLaneType = DataController::selectedLaneType();
    updateWeathers();
}

// A weather that the level does not list costs 0.
int WeatherPanel::priceOf(WeatherType weather) const {
    const auto found = std::ranges::find(level_->weathers, weather, &LevelWeatherData::type);
    return found == level_->weathers.end() ? 0 : found->price;
}

// An unlocked weather shows a trophy with its best score for the selected lane type. A locked one
// shows a greyed picture, a lock and a coin with its price.
void WeatherPanel::updateWeathers() {
    const LevelType level = level_->type;
    const WeatherType selected = DataController::getSelectedWeatherForLevel(level);
    for (const Handle<Toggle>& toggle : weathers) {
        Object& widget = toggle->object();
        const WeatherType weather = weatherNamedBy(widget);
        const bool unlocked = DataController::isWeatherUnlockedForLevel(level, weather);
        const int highScore =
            DataController::getHighScore(level, weather, DataController::selectedLaneType());
        GetChild::Image(widget, "image")->setSprite(placePicture(level, weather));
        GetChild::Image(widget, "image")->desaturated = !unlocked;
        GetChild::Object(widget, "lockGO")->setActive(!unlocked);
        GetChild::Image(widget, "icon")->setSprite(unlocked ? "icon:trophy" : "coin");
        GetChild::Text(widget, "score")->setText(groupDigits(unlocked ? highScore : priceOf(weather)));
        // Set silently, so that painting the list does not act as a click on each toggle; the
        // choice is applied once, after the loop.
        toggle->setOnSilently(weather == selected);
    }
    chooseWeather(selected);
}

// A locked weather becomes the current one, so that buttonBuyWeather knows what to sell, but it is
// not saved. Opening the panel again therefore returns to the last weather saved.
void WeatherPanel::chooseWeather(WeatherType weather) {
    const bool unlocked = DataController::isWeatherUnlockedForLevel(level_->type, weather);
    appState().currentWeatherType = weather;
    if (unlocked) DataController::setSelectedWeatherForLevel(level_->type, weather);
    weatherNextButton->object().setActive(unlocked);
    weatherBuyButton->setActive(!unlocked);
}

void WeatherPanel::buttonWeatherClicked(Object& weatherButtonObj) {
    playClick();
    chooseWeather(weatherNamedBy(weatherButtonObj));
}

void WeatherPanel::buttonBuyWeather() {
    const WeatherType weather = appState().currentWeatherType;
    // Without a payment nothing is unlocked or saved, and the weather stays on offer.
    if (!payOrOfferStore(priceOf(weather), CoinTransactionType::LEVELPURCHASE, "notenoughcoinsforitem"))
        return;
    DataController::unlockWeatherForLevel(level_->type, weather);
    // This has to be saved before updateWeathers, which takes its selection from the stored one
    // and would otherwise jump back to the weather used before.
    DataController::setSelectedWeatherForLevel(level_->type, weather);
    updateWeathers();
}

void WeatherPanel::gotoGame() {
    const GameType type = appState().currentGameType();
    DataController::selectedGameType.set(type);
    // A custom race goes on in its overlay, so the menu is not left and no race is loaded from
    // here. The game type has already been saved by then.
    if (type == GameType::Customizable) return Overlay::open(OverlayKind::CustomRace);
    if (type == GameType::Missions) DataController::shouldDisplayTrainerForFreeMode.set(false);
    if (type == GameType::Police) DataController::shouldDisplayTrainerForPoliceMode.set(false);
    // Replaces the saved lane type that show put into the app state, so the races loaded from here
    // start with Oneway.
    appState().currentLaneType = LaneType::Oneway;
    leaveMenu(false);
    loadRaceScene(*this, 0.f);
}

}  // namespace brakmoor
