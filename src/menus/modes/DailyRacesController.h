// The race of the day: its dialog, and the card that describes it there and on the map.
#pragma once

#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class DailyRacesController : public Overlay {
public:
    DailyRacesController() : Overlay(OverlayKind::DailyRaces) {}

    /// On the current map.
    void gotoDailyRace();

protected:
    void bind(Bindings& scene) override;
};

/// Fills itself in whenever it is shown. Once the day's race is won, it offers no start until the next day.
class DailyRaceCard : public Component {
protected:
    void onEnable() override;
};

}  // namespace brakmoor
