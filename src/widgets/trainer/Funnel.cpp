/*
 * Reports a new player's progress through two guided sequences to analytics, one event per step.
 * The preferences remember the steps already reached, so a repeated call returns before it logs.
 * Callers may therefore report a step whenever its button appears.
 */
#include "widgets/trainer/Funnel.h"

#include "core/AppState.h"
#include "core/racing/RacingController.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/QXAnalytics.h"

namespace brakmoor {
namespace {

constexpr std::array kActions{
    "show_character",
    "button_show_garage",
    "button_click_garage",
    "button_show_buy_vehicle",
    "button_click_buy_vehicle",
    "button_show_next",
    "next_button_clicked",
    "first_gang_button_shown",
    "first_gang_button_clicked",
    "button_show_race_select",
    "button_click_race_select",
    "button_show_race",
    "button_click_race",
    // The upgrade steps.
    "button_show_garage",
    "button_click_garage",
    "button_show_upgrade",
    "button_click_upgrades",
    "button_show_upgrade_speed",
    "button_click_upgrade_speed",
    "button_show_upgrade_acceleration",
    "button_click_upgrade_acceleration",
    "button_show_next",
    "next_button_clicked",
};
// Checks the count alone: a step added or moved in the enum needs its action at the same place
// here.
static_assert(kActions.size() == static_cast<int>(FunnelStep::Upgrade_NextButtonClicked) + 1);

}  // namespace

void reachFunnelStep(FunnelStep step) {
    if (prefs().get(enumName(step), false)) return;
    prefs().set(enumName(step), true);
    const bool upgrade = step >= FunnelStep::Upgrade_GarageButtonShown;
    const int number = static_cast<int>(step);
    // Upgrade steps count from 0 again: Upgrade_UpgradeButtonsShown is number 15, less 13 gives
    // index 2, while its action is still looked up under 15.
    const int index = number - (upgrade ? static_cast<int>(FunnelStep::Upgrade_GarageButtonShown) : 0);
    QXAnalytics::LogEvent(upgrade ? "upgrade_tutorial" : "landing_tutorial",
                          {{"index", index}, {"action", kActions[number]}});
}

bool isAtFirstRace() {
    const RaceData* race = RacingController::instance()->currentRace();
    return race && race->id == 0 && appState().currentLevelType() == LevelType::Village;
}

}  // namespace brakmoor
