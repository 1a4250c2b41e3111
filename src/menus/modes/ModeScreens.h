// The three screens that list maps.
#pragma once

#include "menus/modes/MapChoiceScreen.h"

namespace brakmoor {

/// The seven maps with their crew leaders; a card opens the race map.
class GangsController : public MapChoiceScreen {
public:
    GangsController();

protected:
    void bind(Bindings& scene) override;
    void fillCard(Object& card, LevelType level) override;
    void firstVisitBegan() override;

private:
    void OnButtonMapClicked(Object& mapButtonObj);
};

class FreeRideController : public MapChoiceScreen {
public:
    FreeRideController();

protected:
    void fillCard(Object& card, LevelType level) override;
};

class PoliceController : public MapChoiceScreen {
public:
    PoliceController();

protected:
    void fillCard(Object& card, LevelType level) override;
};

}  // namespace brakmoor
