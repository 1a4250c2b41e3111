/*
 * Loads and saves the settings of a custom race, prices them, and turns them into the record that
 * a race is run from. Loading and saving walk the same list of pairs, so they cannot drift apart.
 * Both price formulas take the light as an argument, because it is not one of the stored settings.
 * The record uses the prize for a race and the multiplier for a free ride.
 */
#include "menus/custom/CustomRace.h"

#include "core/player/DataController.h"
#include "widgets/helpers/Formats.h"

namespace brakmoor {
namespace {

constexpr int kCoinsPerXp = 10;

/// Calls `visit(field, stored value)` for every setting.
void forEachSetting(auto& race, auto visit) {
    // A setting added to the struct needs a line here, or it is neither loaded nor saved.
    visit(race.isRacing, DataController::customizableModeIsRacing);
    visit(race.weatherMode, DataController::customizableModeWeatherMode);
    visit(race.trafficRate, DataController::customizableModeTrafficRate);
    visit(race.trafficSpeed, DataController::customizableModeTrafficSpeed);
    visit(race.trafficMobility, DataController::customizableModeTrafficMobility);
    visit(race.policeRate, DataController::customizableModePoliceRate);
    visit(race.raceMode, DataController::customizableModeRaceMode);
    visit(race.raceDifficulty, DataController::customizableModeRaceDifficulty);
    visit(race.raceDistance, DataController::customizableModeRaceDistance);
    visit(race.racerCount, DataController::customizableModeRacerCount);
    visit(race.raceTime, DataController::customizableModeRaceTime);
    visit(race.laneType, DataController::selectedLaneType);
}

float lightFactor(WeatherType light) {
    return light == WeatherType::Night ? 1.2f : light == WeatherType::Evening ? 1.1f : 1.f;
}

float basePrize(const CustomRace& race) {
    switch (race.raceMode) {
        case RaceMode::Normal:
            return 3000.f;
        case RaceMode::NoNitro:
            return 4000.f;
        case RaceMode::NoTraffic:
        case RaceMode::NoCrash:
            return 5000.f;
        case RaceMode::Elimination:
            // Lasting longer pays more: 30 seconds give 1800 and 60 give 3600.
            return race.raceTime * 0.01f * 6000.f;
        case RaceMode::Timed:
            // A tighter limit pays more: the factor is 1 at 225 seconds and about 0.17 at 600, and
            // would fall below zero past 675.
            return (race.raceDistance / 10.f * 1000.f + 6000.f) * (race.raceTime / -450.f + 1.5f);
        default:
            return 0.f;
    }
}

}  // namespace

CustomRace CustomRace::stored() {
    CustomRace race;
    // Each stored value is read by calling it, and written in store through its set method.
    forEachSetting(race, [](auto& field, const auto& value) { field = value(); });
    return race;
}

void CustomRace::store() const {
    forEachSetting(*this, [](const auto& field, const auto& value) { value.set(field); });
}

int CustomRace::prize(WeatherType light) const {
    float coins = basePrize(*this);
    // Without this test a race that has no traffic by its rules would be cut to about 0.71 of its
    // base, since a rate of 0 still gives a factor of 0.5.
    if (raceMode != RaceMode::NoTraffic) {
        coins =
            coins * (trafficRate + 0.5f) * (trafficMobility * 0.1f + 0.95f) * (1.5f - trafficSpeed * 0.5f);
    }
    // A timed race has its distance in the base prize already, and has no rivals to pay for.
    if (raceMode != RaceMode::Timed) coins = coins + racerCount * 500.f + raceDistance / 10.f * 1000.f;
    coins = coins * (raceDifficulty + 1.f) * (policeRate * 0.1f + 1.f) * lightFactor(light);
    return static_cast<int>(coins * (weatherMode == "snow" ? 1.2f : weatherMode == "rain" ? 1.1f : 1.f));
}

float CustomRace::gainMultiplier(WeatherType light) const {
    float gain = trafficRate * 1.5f * (1.25f - trafficSpeed * 0.25f) * (trafficMobility * 0.25f + 1.f);
    if (laneType == LaneType::Twoway) gain *= 1.1f;
    // Police and weather are added, not multiplied, so a ride without traffic can still earn
    // something.
    gain += policeRate;
    gain += weatherMode == "snow" ? 0.2f : weatherMode == "rain" ? 0.1f : 0.f;
    return gain * lightFactor(light);
}

RaceData CustomRace::record(WeatherType light, const std::vector<RacerData>& racers) const {
    RaceData race{.id = 1,
                  .racingType = RacingType::Customized,
                  .raceMode = raceMode,
                  .weatherType = light,
                  .rain = weatherMode == "rain",
                  .snow = weatherMode == "snow",
                  .difficulty = raceDifficulty,
                  .distance = raceDistance * metresPerDistanceUnit(),
                  .trafficRate = trafficRate,
                  .trafficMobility = trafficMobility,
                  .policeRate = policeRate,
                  .time = std::floor(raceTime),
                  .prizeCoin = isRacing ? prize(light) : static_cast<int>(gainMultiplier(light) * 100.f)};
    // Whole division drops the rest: 7125 coins give 712 XP. For a free ride prizeCoin holds the
    // multiplier in hundredths, so 0.949 is kept as 94.
    race.prizeXP = race.prizeCoin / kCoinsPerXp;

    // The first entry is the player, and the last is kept for the career.
    const int available = static_cast<int>(racers.size()) - 2;
    const int count = std::clamp(static_cast<int>(racerCount), 0, available);
    // Slides a window of neighbours along the list. With 12 entries 10 are available; 3 rivals at
    // difficulty 0.5 start at 1 + 3 and take entries 4 to 6, and at difficulty 1 they take 8 to
    // 10, which still leaves out the last.
    const int first = 1 + static_cast<int>(clamp01(raceDifficulty) * (available - count));
    for (int index = first; index < first + count; ++index) {
        race.racers.push_back(racers[index].label);
    }
    return race;
}

}  // namespace brakmoor
