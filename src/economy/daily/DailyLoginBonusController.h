// The login calendar: 28 days with a reward each, one claim a day by the trusted clock.
#pragma once

#include "economy/Countdown.h"
#include "economy/daily/DailyRules.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Text;

class DailyLoginBonusController : public Overlay {
public:
    DailyLoginBonusController() : Overlay(OverlayKind::LoginBonus) {}

    void display() override;
    void hide() override;
    bool isDue() override { return calendarDay().canClaim; }

private:
    void bind(Bindings& scene) override;
    void update() override;

    void updateDays();
    void buttonClaimNowClicked();

    std::vector<Handle<Object>> days_;
    Handle<Object> collectButton;
    Handle<Object> collectDescription;
    Handle<Text> waitTimeLeftLabel;
    EverySecond refresh_;
};

}  // namespace brakmoor
