/*
 * Fills the settings screen from the stored values and writes the player's changes back. display
 * starts open, which waits for the end of the frame, shows the overlay and reads the settings from
 * DataController; from then on the scene calls a handler for each control that changes. Drop-downs
 * deal in texts, which the Choices tables turn into stored values and back. Most handlers first
 * compare with the stored value, so that a repeated value is neither stored nor logged again.
 * Resetting and saving go through PopupController or the dialogs.
 */
#include "widgets/settings/SettingsController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/controls/Checkbox.h"
#include "widgets/controls/SelectBox.h"
#include "widgets/navigation/MenuState.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/settings/Quality.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

/// The texts of a drop-down's options, in the order of the values they stand for.
template <class Value, std::size_t count>
struct Choices {
    std::array<std::string_view, count> texts;

    // The value is the position of the text: "medium" in kQualities gives 1. The text should be
    // one of the table's own, as one that is not found gives count, a value past the last option.
    Value valueOf(std::string_view text) const {
        return static_cast<Value>(std::ranges::find(texts, text) - texts.begin());
    }
    // A value outside the table shows the last option: a stored quality of 7 gives min(7, 3) and
    // so "ultra". A negative one becomes a huge number in the cast and ends there too.
    std::string_view textOf(Value value) const {
        return texts[std::min(static_cast<std::size_t>(value), count - 1)];
    }
};

// The stored settings are positions in these tables, so moving or inserting a text changes what an
// already stored value means. New options belong at the end, together with their enum value.
constexpr Choices<ControlMode, 4> kControlModes{{"gyro", "wheel", "buttons", "joystick"}};
constexpr Choices<AccelerationMode, 2> kAccelerationModes{{"manuel", "auto"}};
constexpr Choices<CameraMode, 4> kCameraModes{{"top", "back", "helmet", "hood"}};
// These positions are also the levels that applyQualityLevel takes, 0 to 3.
constexpr Choices<int, 4> kQualities{{"low", "medium", "high", "ultra"}};

bool inRace() {
    return menuStatus().menuState == MenuState::INGAME;
}

// Takes the setting itself rather than its value, as it both reads and writes it. The switch knows
// only silence and full volume: turning it on stores 1 whatever was there before. The comparison
// has to precede the write, or no change would ever be logged.
void switchVolume(const StoredSetting<float>& volume, bool on, const std::string& event) {
    const float wanted = on ? 1.f : 0.f;
    if (volume() != wanted) QXAnalytics::LogEvent(event, {{"state", on ? "On" : "Off"}});
    volume.set(wanted);
}

void resetGame() {
    QXAnalytics::LogEvent("reset_game_accepted");
    // The sound controller outlives the scene, so its music would play on through the load if it
    // were not stopped here.
    MenuSoundController::stopMenuMusic();
    DataController::clearAll();
    loadScene("scenario");
}

}  // namespace

void SettingsController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("resetButton", resetButton);
    scene.reference("saveButton", saveButton);
    scene.reference("sfxToggle", sfxToggle);
    scene.reference("musicToggle", musicToggle);
    scene.reference("speedUnitKMHToggle", speedUnitKMHToggle);
    scene.reference("speedUnitMPHToggle", speedUnitMPHToggle);
    scene.reference("trafficDirRightToggle", trafficDirRightToggle);
    scene.reference("trafficDirLeftToggle", trafficDirLeftToggle);
    scene.reference("controlList", controlList);
    scene.reference("accelerationList", accelerationList);
    scene.reference("qualityList", qualityList);
    scene.reference("languageList", languageList);
    scene.reference("sensitivitySlider", sensitivitySlider);

    scene.handler("sfxChanged", &SettingsController::sfxChanged);
    scene.handler("musicChanged", &SettingsController::musicChanged);
    scene.handler("sensitivityChanged", &SettingsController::sensitivityChanged);
    scene.handler("languageChanged", &SettingsController::languageChanged);
    scene.handler("controlChanged", &SettingsController::controlChanged);
    scene.handler("accelerationChanged", &SettingsController::accelerationChanged);
    scene.handler("qualityChanged", &SettingsController::qualityChanged);
    scene.handler("speedUnitChanged", &SettingsController::speedUnitChanged);
    scene.handler("trafficDirChanged", &SettingsController::trafficDirChanged);
    scene.handler("cameraChanged", &SettingsController::cameraChanged);
    scene.handler("buttonCloseClicked", &SettingsController::buttonCloseClicked);
    scene.handler("buttonResetGameClicked", &SettingsController::buttonResetGameClicked);
    scene.handler("buttonSaveGameClicked", &SettingsController::buttonSaveGameClicked);
}

void SettingsController::awake() {
    for (const Language& language : kLanguages) {
        languageList->options.emplace_back(language.name);
    }
    // The options no longer follow the order of kLanguages, so a language is identified by its
    // name, never by its position in the list.
    std::ranges::sort(languageList->options);
}

// All state is read after the wait, not when display is called, and read again at each opening, so
// the screen shows what is stored at that moment. The buttons are set before the overlay is shown.
Routine SettingsController::open() {
    co_await endOfFrame();
    updateButtons();
    Overlay::display();
    showStoredValues();
}

void SettingsController::hide() {
    Overlay::hide();
    // Closed along with the screen, so that no list is still unfolded when it is next opened.
    for (const auto& list : {controlList, accelerationList, qualityList, languageList}) {
        list->close();
    }
}

// Neither button is offered during a race. Resetting would clear the player's data and load
// another scene in the middle of it.
void SettingsController::updateButtons() {
    resetButton->setActive(!inRace());
    saveButton->setActive(!inRace());
}

void SettingsController::showStoredValues() {
    // A volume is shown only as on or off, so a stored 0.3 counts as on.
    sfxToggle->setChecked(DataController::sfxVolume() > 0.f);
    musicToggle->setChecked(DataController::musicVolume() > 0.f);
    // The slider and the toggles below are set silently, so that filling in the screen does not
    // come back through the handlers as a change made by the player.
    sensitivitySlider->setValueSilently(DataController::sensitivity());
    const Handle<Toggle>& speedUnit =
        DataController::speedUnitKMH() ? speedUnitKMHToggle : speedUnitMPHToggle;
    speedUnit->setOnSilently(true);
    const Handle<Toggle>& trafficSide =
        DataController::trafficDirRight() ? trafficDirRightToggle : trafficDirLeftToggle;
    trafficSide->setOnSilently(true);
    controlList->setValue(kControlModes.textOf(DataController::controlMode()));
    accelerationList->setValue(kAccelerationModes.textOf(DataController::accelerationMode()));
    languageList->setValue(currentLanguage().name);
    qualityList->setValue(kQualities.textOf(DataController::qualityLevel()));
}

void SettingsController::sfxChanged(bool isChecked) {
    switchVolume(DataController::sfxVolume, isChecked, "sfx_changed");
}

void SettingsController::musicChanged(bool isChecked) {
    switchVolume(DataController::musicVolume, isChecked, "music_changed");
}

void SettingsController::sensitivityChanged(float newSensitivity) {
    if (DataController::sensitivity() == newSensitivity) return;
    DataController::sensitivity.set(newSensitivity);
    QXAnalytics::LogEvent("sensivity_changed", {{"level", newSensitivity}});
}

// Compares and sets by the language's name, the same text that awake put into the list.
void SettingsController::languageChanged(const std::string& newLanguage) {
    if (currentLanguage().name == newLanguage) return;
    setLanguage(newLanguage);
    QXAnalytics::LogEvent("language_changed",
                          {{"language", newLanguage}, {"change_screen", inRace() ? "inGame" : "menu"}});
}

void SettingsController::speedUnitChanged(bool newUnit) {
    if (DataController::speedUnitKMH() == newUnit) return;
    DataController::speedUnitKMH.set(newUnit);
    QXAnalytics::LogEvent("speed_unit_changed", {{"unit", newUnit ? "KMH" : "MPH"}});
}

void SettingsController::trafficDirChanged(bool newDir) {
    if (DataController::trafficDirRight() == newDir) return;
    DataController::trafficDirRight.set(newDir);
    QXAnalytics::LogEvent("lane_type_changed", {{"lane", newDir}});
}

void SettingsController::qualityChanged(const std::string& newQuality) {
    const int level = kQualities.valueOf(newQuality);
    if (DataController::qualityLevel() == level) return;
    DataController::qualityLevel.set(level);
    // Storing alone would leave the graphics as they are, so the level is also applied here.
    // "medium" is level 1, which sets a shader detail limit of 250.
    applyQualityLevel(level);
    QXAnalytics::LogEvent("quality_changed", {{"quality", newQuality}});
}

void SettingsController::controlChanged(const std::string& newControl) {
    // Read before the new mode is stored, because the event reports both. It carries the names of
    // the enum values, not the texts of the list.
    const ControlMode before = DataController::controlMode();
    const ControlMode mode = kControlModes.valueOf(newControl);
    if (before == mode) return;
    DataController::controlMode.set(mode);
    QXAnalytics::LogEvent("control_changed", {{"current_control", enumName(before)},
                                              {"new_control", enumName(mode)},
                                              {"change_screen", inRace() ? "in_game" : "menu"}});
}

void SettingsController::accelerationChanged(const std::string& newAcceleration) {
    const AccelerationMode mode = kAccelerationModes.valueOf(newAcceleration);
    DataController::accelerationMode.set(mode);
    QXAnalytics::LogEvent("gas_type_changed",
                          {{"gas_type", enumName(mode)}, {"change_screen", inRace() ? "in_game" : "menu"}});
}

void SettingsController::cameraChanged(const std::string& newCamera) {
    DataController::cameraMode.set(kCameraModes.valueOf(newCamera));
}

void SettingsController::buttonCloseClicked() {
    playClick();
    hide();
}

// Nothing is deleted until the yellow button is pressed. Cancel is the gray one and has no action,
// so the back key and the box's close button leave the data alone as well.
void SettingsController::buttonResetGameClicked() {
    QXAnalytics::LogEvent("reset_game_clicked");
    playClick();
    PopupController::display(translate("warning"), translate("everythingwillbedeleted"));
    PopupController::addButton(translate("cancel"), nullptr, PopupButtonColor::GRAY);
    PopupController::addButton(translate("reset"), resetGame, PopupButtonColor::YELLOW);
}

void SettingsController::buttonSaveGameClicked() {
    playClick();
    // A player who is logged in goes on to the saved games; otherwise a box with a single button
    // explains that a login is needed. With no gray button in it, dismissing that box only closes
    // it.
    if (appState().isLoggedIn) return dialogs().savedGamesRequested.raise();
    PopupController::display(translate("error"), translate("logingamecenter"));
    PopupController::addButton(translate("cancel"), nullptr, PopupButtonColor::YELLOW);
}

}  // namespace brakmoor
