// The screen on which the player composes a free ride or a race, and sees what it would pay.
#pragma once

#include "menus/custom/CustomRace.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Image;
class Numerator;
class Slider;
class Text;
class Toggle;

class CustomizeUIController : public Overlay {
public:
    CustomizeUIController() : Overlay(OverlayKind::CustomRace) {}

    void display() override;

protected:
    void bind(Bindings& scene) override;
    void start() override;

private:
    /// "free", or a race mode's name in any case.
    void raceModeChanged(const std::string& newValue);
    /// Reads the widgets into `race_`, applies the mode's rules to both, and shows the reward.
    void refresh();
    void applyTrafficRules();
    void applyRaceRules();
    void calculatePrize();
    void saveValues();
    void buttonStartClicked();
    void buttonCloseClicked();

    CustomRace race_;
    Handle<Object> modeList;
    Handle<Object> racingSettings;
    Handle<Object> laneSettings;
    Handle<Object> raceRacerCountRow;
    Handle<Object> raceDistanceRow;
    Handle<Object> raceTimeRow;
    Handle<Toggle> oneWayRow;
    Handle<Toggle> twoWayRow;
    Handle<Toggle> weatherOpen;
    Handle<Toggle> weatherRain;
    Handle<Toggle> weatherSnow;
    Handle<Slider> trafficRateSlider;
    Handle<Slider> trafficSpeedSlider;
    Handle<Slider> trafficMobilitySlider;
    Handle<Slider> raceDifficultySlider;
    Handle<Slider> raceDistanceSlider;
    Handle<Slider> raceTimeSlider;
    Handle<Numerator> policeRateNumerator;
    Handle<Numerator> racerCountNumerator;
    Handle<Text> rightTitle;
    Handle<Text> modeLabel;
    Handle<Text> modeComment;
    Handle<Text> prizeTitle;
    Handle<Text> prizeText;
    Handle<Text> raceDistanceLabel;
    Handle<Text> raceTimeLabel;
    Handle<Image> modeIcon;
};

}  // namespace brakmoor
