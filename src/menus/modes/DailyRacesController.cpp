/*
 * Starts the race of the day and fills in the card that describes it. The card looks the race up
 * through the shared RacingController, then weighs the player's next bonus date against the
 * current day to show either the start button or the done mark.
 */
#include "menus/modes/DailyRacesController.h"

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "menus/map/CareerRace.h"
#include "platform/scene/Bindings.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {

void DailyRacesController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.handler("OnButtonClose", [this] { backKeyPressed(); });
    scene.handler("gotoDailyRace", &DailyRacesController::gotoDailyRace);
}

void DailyRacesController::gotoDailyRace() {
    startCatalogueRace(*this, RacingType::DailyRacing);
}

void DailyRaceCard::onEnable() {
    RacingController& racing = *RacingController::instance();
    // The race type is switched just for the lookup of currentRace() and then put back, so showing
    // this card does not turn the player's chosen mode into a daily race.
    const RacingType before = std::exchange(racing.currentRacingType, RacingType::DailyRacing);
    const RaceData& race = *racing.currentRace();
    racing.currentRacingType = before;

    GetChild::Image(object(), "picture")
        ->setSprite(placePicture(racing.currentMap().levelType, race.weatherType));
    GetChild::Text(object(), "mode")->setTerm(termFor("race_opt_", enumName(race.raceMode)));
    GetChild::Text(object(), "comment")->setTerm(termFor("race_comment_", enumName(race.raceMode)));
    GetChild::Text(object(), "prize")->setText(groupDigits(race.prizeCoin) + "©");
    // A bonus date of today or earlier gives 0 or more and offers the start; tomorrow's date gives
    // -1 and shows the done mark.
    const bool due = daysBetween(DataController::nextBonusDate(), trustedLocalNow()) >= 0;
    GetChild::Object(object(), "start")->setActive(due);
    GetChild::Object(object(), "done")->setActive(!due);
}

}  // namespace brakmoor
