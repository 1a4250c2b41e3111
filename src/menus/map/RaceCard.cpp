/*
 * Paints the card for the catalogue's current race and then lets the guide speak about it. The
 * catalogue is read again on each refresh and the race is not remembered here, so whoever changes
 * the current race must call in again. Nearly all choices come from comparing the race's id with
 * the map's lastRaceId: below it the race is won, equal to it the race is next, above it the race
 * is locked. Painting has to come before the guide, because the guide checks which buttons the
 * painting left visible.
 */
#include "menus/map/RaceCard.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "menus/map/CrewLeader.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Slider.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/trainer/Funnel.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

/// The race before which the guide sends the player to the garage.
constexpr int kUpgradeRace = 2;

/// The guide stands on the left, clear of the card.
void explain(TrainingTypes step, RectPart* target, float radius = 100.f) {
    TrainerController::display(step, target, radius, false, 0.f);
}

}  // namespace

void RaceCard::bind(Bindings& scene) {
    scene.reference("raceIcon", raceIcon);
    scene.reference("raceIconBg", raceIconBg);
    scene.reference("raceMode", raceMode);
    scene.reference("raceComment", raceComment);
    scene.references("racerBg", racerBg);
    scene.reference("bossBg", bossBg);
    scene.reference("timedBg", timedBg);
    scene.reference("timedLabel", timedLabel);
    scene.reference("difficultyBar", difficultyBar);
    scene.reference("distanceLabel", distanceLabel);
    scene.reference("distance", distance);
    scene.reference("prizeCoin", prizeCoin);
    scene.reference("bonusComment", bonusComment);
    scene.reference("bonusCoin", bonusCoin);
    scene.reference("raceLocked", raceLocked);
    scene.reference("raceDone", raceDone);
    scene.reference("raceButton", raceButton);
    scene.required("newRaceColor", newRaceColor);
    scene.required("replayColor", replayColor);
    scene.reference("iconsContainer", iconsContainer);
    scene.reference("mapGarageButton", mapGarageButton);
    scene.reference("mapGarageUpgrade", mapGarageUpgrade);
}

// The order matters: startTrainers asks whether raceButton is active, and it is showRewards,
// called through refresh, that decides that for this race.
void RaceCard::setCurrentRaceInfo() {
    refresh();
    const Maps& map = RacingController::instance()->currentMap();
    startTrainers(map, map.races.at(map.currentRaceId));
}

void RaceCard::refresh() {
    const Maps& map = RacingController::instance()->currentMap();
    const RaceData& race = map.races.at(map.currentRaceId);
    // With lastRaceId 3, the races 0 to 3 get the active colour and race 4 onwards the locked one.
    raceIconBg->setColor(race.id > map.lastRaceId ? GameColors::racePointLocked
                                                  : GameColors::racePointActive);
    showRules(race);
    showRewards(map, race);
    showRivals(map, race);
}

// The enum name of the race mode is the key to both its title and its comment, so a new mode needs
// a term under each of the two prefixes.
void RaceCard::showRules(const RaceData& race) {
    const std::string_view mode = enumName(race.raceMode);
    raceIcon->setSprite(raceModeIcon(race.raceMode));
    // Ids count from zero while players count from one, so race 0 is titled "1.".
    raceMode->setText(fmt::format("{}. {}", race.id + 1, translate(termFor("race_opt_", mode))));
    raceComment->setTerm(termFor("race_comment_", mode));
    // A race without a finish is measured by its duration, so the same pair of labels shows
    // seconds instead of a distance.
    const bool byTime = !race.hasFinish();
    distanceLabel->setTerm(byTime ? "time" : "distance");
    distance->setText(byTime ? fmt::format("{} {}", race.time, translate("seconds"))
                             : distanceText(race.distance));
    // The difficulty is a share of the bar's maximum: 0.5 on a bar that goes up to 10 gives 5.
    difficultyBar->setValue(race.difficulty * difficultyBar->maxValue());

    // Each name is that of a child of iconsContainer, paired with whether it shows. Sunny only
    // means neither rain nor snow, so it can stand beside night: a dry night race with police rate
    // 0 and traffic rate 0.5 shows night, sunny, noPolice and traffic.
    const std::pair<const char*, bool> icons[] = {
        {"day", race.weatherType == WeatherType::Day},
        {"evening", race.weatherType == WeatherType::Evening},
        {"night", race.weatherType == WeatherType::Night},
        {"sunny", !race.rain && !race.snow},
        {"rain", race.rain},
        {"snow", race.snow},
        {"police", race.policeRate > 0.f},
        {"noPolice", race.policeRate <= 0.f},
        {"traffic", race.trafficRate > 0.f},
        {"noTraffic", race.trafficRate <= 0.f},
    };
    for (const auto& [name, shown] : icons) {
        // The icons that do not apply are switched off here too, so nothing stays on from the race
        // selected before.
        GetChild::Object(*iconsContainer, name)->setActive(shown);
    }
}

// The prize and the bonus are settled separately: a won race whose bonus is still open can be
// started again for the bonus alone.
void RaceCard::showRewards(const Maps& map, const RaceData& race) {
    const bool locked = race.id > map.lastRaceId;
    const bool won = race.id < map.lastRaceId;
    // Once the city is won, its last race counts as finished even if its bonus was never recorded.
    const bool storyEnd = isCityWon(map) && race.id == map.raceCount() - 1;
    const bool bonusDone = storyEnd || DataController::getRaceBonusState(map.levelType, race.id);
    prizeCoin->setText(groupDigits(won ? 0 : race.prizeCoin) + "©");
    // The plus sign says that the bonus comes on top of a prize, so it goes when either is used
    // up. A prize of 500 with a bonus of 200 reads 500 and +200 at first, 0 and 200 after a win
    // without the bonus, and 0 and 0 once the bonus is done.
    bonusCoin->setText(
        fmt::format("{}{}©", won || bonusDone ? "" : "+", groupDigits(bonusDone ? 0 : race.bonusCoin)));
    bonusComment->setText(replaceAll(translate(termFor("race_bonus_", enumName(race.bonusType))), "%1",
                                     fmt::format("{}", race.bonusTime)));

    // The next three conditions exclude one another and cover every case, so exactly one of the
    // lock, the done mark and the start button is visible.
    raceLocked->setActive(locked);
    raceDone->setActive(!locked && bonusDone);
    raceButton->object().setActive(!locked && !bonusDone);
    raceButton->object().get<Image>()->setColor(won ? replayColor : newRaceColor);
}

// A timed race shows its clock, a boss race the leader's portrait, and other modes the row of
// rivals.
void RaceCard::showRivals(const Maps& map, const RaceData& race) {
    const bool timed = race.raceMode == RaceMode::Timed;
    const bool boss = race.raceMode == RaceMode::Boss;
    timedBg->setActive(timed);
    timedLabel->setText(timeToString(race.time));
    bossBg->object().setActive(boss);
    if (boss) {
        const RacerData& leader = currentLeader(map);
        Image& portrait = *GetChild::Image(bossBg->object(), "bossPhoto");
        showLeader(portrait, leader, map);
        bossBg->setColor(leader.avatar.color);
        // The portrait's colour is read back after showLeader has painted it, so this must stay
        // below that call. While the portrait is black the name is withheld as well.
        GetChild::Text(bossBg->object(), "bossName")
            ->setText(portrait.color() == kBlack ? "???" : leader.avatar.name);
        GetChild::Image(bossBg->object(), "bossStars")->setSprite(leader.stars);
    }
    // The loop runs over the seats, not the racers. With four seats and two racers, seats 0 and 1
    // get a rival, while 2 and 3 get the empty colour, a default avatar and the emptySeat mark.
    // Racers beyond the last seat are not drawn.
    for (std::size_t index = 0; index < racerBg.size(); ++index) {
        Object& slot = racerBg[index]->object();
        const AvatarData rival =
            index < race.racers.size()
                ? RacingController::instance()->getRacerDataFromName(race.racers[index]).avatar
                : AvatarData{.color = GameColors::racerBgEmpty};
        slot.setActive(!timed && !boss);
        racerBg[index]->setColor(rival.color);
        GetChild::Image(slot, "racerPhoto")->setSprite(rival.avatar);
        GetChild::Object(slot, "emptySeat")->setActive(index >= race.racers.size());
    }
}

// Each step asks DataController whether it is still due, and also needs the race on the card to be
// the one it talks about.
void RaceCard::startTrainers(const Maps& map, const RaceData& race) {
    const bool isNext = race.id == map.lastRaceId;
    const bool inCity = map.levelType == LevelType::City;
    // On the last race of a map the city has its own step in place of the boss one. The ending
    // asks for a won city instead of the race being next.
    if (race.id == map.raceCount() - 1) {
        if (isNext && !inCity && DataController::shouldDisplayTrainerForBoss())
            explain(TrainingTypes::Boss, bossBg.get());
        if (isNext && inCity && DataController::shouldDisplayTrainerForFinalRace())
            explain(TrainingTypes::FinalRace, bossBg.get());
        if (isCityWon(map) && DataController::shouldDisplayTrainerForTheEnd())
            explain(TrainingTypes::TheEnd, bossBg.get());
    }

    const bool learning = isNext && map.levelType == LevelType::Village;
    if (learning && race.policeRate > 0.f && DataController::shouldDisplayTrainerForPolice()) {
        explain(TrainingTypes::Police, GetChild::Image(*iconsContainer, "police"), 60.f);
    }
    // Set on each call, so that selecting another race takes the mark off again. The race with id
    // 2 is the one titled "3." on the card.
    mapGarageUpgrade->setActive(learning && race.id == kUpgradeRace &&
                                DataController::shouldDisplayTrainerForUpgrade());
    if (mapGarageUpgrade->activeSelf()) {
        reachFunnelStep(FunnelStep::Upgrade_GarageButtonShown);
        explain(TrainingTypes::Upgrade, mapGarageButton.get());
    }

    // This step points at the start button, so it is left out when the race is locked or done and
    // the button is hidden.
    if (!DataController::shouldDisplayFirstRaceFromMap() || !raceButton->object().activeSelf()) return;
    reachFunnelStep(FunnelStep::Landing_RaceSelectButtonClicked);
    TrainerController::display(TrainingTypes::FirstRaceFromRaceSelect, raceButton.get(), 100.f, true, 0.f);
    reachFunnelStep(FunnelStep::Landing_RaceButtonShown);
}

}  // namespace brakmoor
