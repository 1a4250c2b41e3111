/*
 * Shows the streak of daily races and keeps the race catalogue informed of the current day.
 * updateDays() does both from one reading of the streak; it runs at the start, when the screen is
 * shown, and about once a second while this screen or the home screen is up. Closing passes
 * control on to the menu's next startup action, except on the way to the races.
 */
#include "economy/daily/DailyBonusController.h"

#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "economy/daily/DailyRules.h"
#include "platform/base/Strings.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/MenuNavigation.h"

namespace brakmoor {

void DailyBonusController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.references("dailyBonuses", dailyBonuses);
    if (dailyBonuses.size() != dailyBonusTickets.size())
        scene.node().fail("needs a tile for each day of the streak");
    scene.reference("dailyBonusLabel", dailyBonusLabel);
    scene.reference("raceButton", raceButton);
    scene.reference("waitObj", waitObj);
    scene.reference("timerLabel", timerLabel);
    scene.handler("closeDailyBonus", [this] { backKeyPressed(); });
    scene.handler("buttonDailyRaceClicked", [this] {
        // Calls the base directly to skip this class's hide(), which would start the next startup
        // action on top of the races.
        Overlay::hide();
        if (!isShown(OverlayKind::DailyRaces)) open(OverlayKind::DailyRaces);
    });
}

void DailyBonusController::display() {
    Overlay::display();
    updateDays();
}

void DailyBonusController::hide() {
    Overlay::hide();
    if (MenuNavigation* menu = menuNavigation()) menu->executeNextStartupAction();
}

void DailyBonusController::update() {
    // isDue() stands last because a yes restarts its second; it is not asked while neither screen
    // is up.
    if ((isOpen() || menuStatus().menuState == MenuState::PLAYNOWSCREEN) && refresh_.isDue()) updateDays();
}

void DailyBonusController::updateDays() {
    RacingController& racing = *RacingController::instance();
    const StreakDay today = dailyRaceDay(static_cast<int>(racing.dailyRaces.size()));
    racing.currentBonusDay = today.day;

    const int last = static_cast<int>(dailyBonuses.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        Object& tile = *dailyBonuses[index];
        // Days count from 1, and the last tile stands for its own day and those after it. With six
        // tiles, day 9 puts race index 8 on the last tile and selects it, while on day 3 that tile
        // shows index 5 and the third is selected.
        const RaceData& race = racing.dailyRaces.at(index == last ? std::max(today.day - 1, last) : index);
        GetChild::Text(tile, "dayLabel")->setText(translate("days", std::to_string(index + 1)));
        GetChild::Text(tile, "coinLabel")->setText(groupDigits(race.prizeCoin));
        GetChild::Text(tile, "ticketLabel")->setText(groupDigits(dailyBonusTickets[index]));
        GetChild::Object(tile, "selection")->setActive(index == std::min(today.day - 1, last));
    }
    raceButton->setActive(today.canClaim);
    waitObj->setActive(!today.canClaim);
    timerLabel->setText(countdownTo(dateOf(DataController::nextBonusDate())));
    // Reuses the countdown, so timerLabel must be set first.
    dailyBonusLabel->setText(today.canClaim ? translate("modedailyracetitle") : timerLabel->text());
}

}  // namespace brakmoor
