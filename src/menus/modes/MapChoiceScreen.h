// What the crews, free ride and police screens share: a card for each map, locked below the map's level.
#pragma once

#include "core/player/DataController.h"
#include "widgets/navigation/MenuScreen.h"
#include "widgets/topbar/SharedMenusController.h"
#include "widgets/trainer/TrainingSteps.h"

namespace brakmoor {

class Button;
class Widget;

/// Those who installed the game before maps had levels keep all of them.
bool isEarlyInstall();
/// The map that an object is named after.
LevelType levelNamedBy(const Object& object);
/// Opens a widget of the style "mapCard", or greys it out and says which level it needs.
void SetMenuButtonState(Widget& button, bool state, int lockLevel);

class MapChoiceScreen : public MenuScreen {
public:
    void display() override;
    void hide() override;

protected:
    struct Kind {
        MenuState state;
        SharedMenusController::Panel title;
        /// Of the race that a card starts.
        GameType gameType;
        bool opensAllForEarlyInstalls;
        /// The guide points at the first card while this is set.
        const Stored<bool>* firstVisit;
        TrainingTypes pointer;
    };

    explicit MapChoiceScreen(const Kind& kind) : MenuScreen(kind.state), kind_(kind) {}
    void bind(Bindings& scene) override;
    /// The cards' pictures are painted while the home screen is up.
    void start() override;
    /// Writes what the player has done on that map.
    virtual void fillCard(Object& card, LevelType level) = 0;
    virtual void firstVisitBegan() {}

private:
    void OnButtonStartRace(Object& buttonMap);

    Kind kind_;
    std::vector<Handle<Button>> mapButtons;
    /// One for each card.
    std::vector<int> unlockLevels_;
};

}  // namespace brakmoor
