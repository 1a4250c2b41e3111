// The settings screen of the menus and of the races. Every change is stored, and so takes effect, at once.
#pragma once

#include "platform/scene/Scene.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Checkbox;
class SelectBox;
class Slider;
class Toggle;

class SettingsController : public Overlay, public Singleton<SettingsController> {
public:
    SettingsController() : Overlay(OverlayKind::Settings) {}

    /// At the end of the frame.
    void display() override { startRoutine(open()); }
    void hide() override;

    /// "top", "back", "helmet" or "hood".
    void cameraChanged(const std::string& newCamera);

protected:
    void bind(Bindings& scene) override;
    void awake() override;

private:
    Routine open();
    void updateButtons();
    void showStoredValues();

    void sfxChanged(bool isChecked);
    void musicChanged(bool isChecked);
    void sensitivityChanged(float newSensitivity);
    void languageChanged(const std::string& newLanguage);
    void controlChanged(const std::string& newControl);
    void accelerationChanged(const std::string& newAcceleration);
    void qualityChanged(const std::string& newQuality);
    void speedUnitChanged(bool newUnit);
    void trafficDirChanged(bool newDir);
    void buttonCloseClicked();
    void buttonResetGameClicked();
    void buttonSaveGameClicked();

    Handle<Object> resetButton;
    Handle<Object> saveButton;
    Handle<Checkbox> sfxToggle;
    Handle<Checkbox> musicToggle;
    Handle<Toggle> speedUnitKMHToggle;
    Handle<Toggle> speedUnitMPHToggle;
    Handle<Toggle> trafficDirRightToggle;
    Handle<Toggle> trafficDirLeftToggle;
    Handle<SelectBox> controlList;
    Handle<SelectBox> accelerationList;
    Handle<SelectBox> qualityList;
    Handle<SelectBox> languageList;
    Handle<Slider> sensitivitySlider;
};

}  // namespace brakmoor
