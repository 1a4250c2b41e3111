// The streak of daily races: six tiles with their prizes, and the way to today's race or the wait for
// tomorrow's.
#pragma once

#include "economy/Countdown.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Text;

class DailyBonusController : public Overlay {
public:
    DailyBonusController() : Overlay(OverlayKind::DailyBonus) {}

    void display() override;
    void hide() override;

private:
    void bind(Bindings& scene) override;
    void start() override { updateDays(); }
    void update() override;

    /// Also tells the race catalogue which daily race is the current one.
    void updateDays();

    std::vector<Handle<Object>> dailyBonuses;
    Handle<Text> dailyBonusLabel;
    Handle<Object> raceButton;
    Handle<Object> waitObj;
    Handle<Text> timerLabel;
    EverySecond refresh_;
};

}  // namespace brakmoor
