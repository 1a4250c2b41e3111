// The map's card for the selected race, which is also where the guide tells the story's milestones.
#pragma once

#include "core/racing/RaceCatalogue.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Button;
class Image;
class Slider;
class Text;

class RaceCard : public Component {
public:
    /// For the current race of the catalogue's current map.
    void setCurrentRaceInfo();
    /// The same without the guide.
    void refresh();

protected:
    void bind(Bindings& scene) override;

private:
    void showRules(const RaceData& race);
    void showRewards(const Maps& map, const RaceData& race);
    void showRivals(const Maps& map, const RaceData& race);
    void startTrainers(const Maps& map, const RaceData& race);

    Handle<Image> raceIcon;
    Handle<Image> raceIconBg;
    Handle<Text> raceMode;
    Handle<Text> raceComment;
    std::vector<Handle<Image>> racerBg;
    Handle<Image> bossBg;
    Handle<Text> timedLabel;
    Handle<Object> timedBg;
    Handle<Slider> difficultyBar;
    Handle<Text> distanceLabel;
    Handle<Text> distance;
    Handle<Text> prizeCoin;
    Handle<Text> bonusComment;
    Handle<Text> bonusCoin;
    Handle<Object> raceLocked;
    Handle<Object> raceDone;
    Handle<Button> raceButton;
    /// Of the start button, for a new race and for a replay.
    Color newRaceColor;
    Color replayColor;
    Handle<Object> iconsContainer;
    Handle<Button> mapGarageButton;
    Handle<Object> mapGarageUpgrade;
};

}  // namespace brakmoor
