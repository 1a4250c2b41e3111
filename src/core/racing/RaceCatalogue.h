// The maps, races and riders in assets/data/races.json. Pictures are given by name.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/base/Math.h"

namespace brakmoor {

/// The tickets for winning the daily race, by day; later days pay as the last.
inline constexpr std::array dailyBonusTickets{1, 1, 1, 1, 2, 3};

struct RaceData {
    /// Its place in its list, from 0.
    int id = 0;
    RacingType racingType = RacingType::NormalRacing;
    RaceMode raceMode = RaceMode::Normal;
    WeatherType weatherType = WeatherType::Day;
    bool rain = false;
    bool snow = false;
    /// From 0 to 1, like the three rates.
    float difficulty = 0.f;
    /// Metres.
    float distance = 0.f;
    float trafficRate = 0.f;
    float trafficMobility = 0.f;
    float policeRate = 0.f;
    /// Seconds: the limit of a timed race, or the interval between eliminations.
    float time = 0.f;
    /// The rivals; the map shows the first.
    std::vector<RacerLabels> racers;
    int prizeCoin = 0;
    int prizeXP = 0;
    RaceBonusType bonusType = RaceBonusType::None;
    float bonusTime = 0.f;
    int bonusCoin = 0;

    /// An elimination race goes on until one rider is left, and has no finish line.
    bool hasFinish() const { return raceMode != RaceMode::Elimination; }

    void fields(auto& field) {
        field("raceMode", raceMode);
        field("weatherType", weatherType);
        field("rain", rain);
        field("snow", snow);
        field("difficulty", difficulty);
        field("distance", distance);
        field("trafficRate", trafficRate);
        field("trafficMobility", trafficMobility);
        field("policeRate", policeRate);
        field("time", time);
        field("racers", racers);
        field("prizeCoin", prizeCoin);
        field("prizeXP", prizeXP);
        field("bonusType", bonusType);
        field("bonusTime", bonusTime);
        field("bonusCoin", bonusCoin);
    }
};

struct Maps {
    /// For analytics; the player reads a translation.
    std::string name;
    LevelType levelType = LevelType::Village;
    std::vector<RaceData> races;
    /// The race selected to play.
    int currentRaceId = 0;
    /// The first race not yet won; -1 while the map is locked.
    int lastRaceId = -1;

    int raceCount() const { return static_cast<int>(races.size()); }
    bool isLocked() const { return lastRaceId < 0; }
    bool isComplete() const { return lastRaceId >= raceCount(); }

    void fields(auto& field) {
        field("name", name);
        field("levelType", levelType);
        field("races", races);
    }
};

struct AvatarData {
    std::string name;
    /// The portrait on cards, and the one in the top bar.
    std::string avatar;
    std::string photo;
    /// Empty for a player who has chosen no country.
    std::string flag;
    Color color = kWhite;

    void fields(auto& field) {
        field("name", name);
        field("avatar", avatar);
        field("photo", photo);
        field("flag", flag);
        field("color", color);
    }
};

struct RacerData {
    int id = 0;
    RacerLabels label = RacerLabels::Player;
    std::string stars;
    AvatarData avatar;
    /// The template under "Traffic/", and the name of the object made from it.
    std::string vehicleName;
    int vehiclePR = 0;
    std::string vehiclePhoto;

    void fields(auto& field) {
        field("label", label);
        field("stars", stars);
        field("avatar", avatar);
        field("vehicleName", vehicleName);
        field("vehiclePR", vehiclePR);
        field("vehiclePhoto", vehiclePhoto);
    }
};

struct RaceCatalogue {
    /// One for each level, in the order they unlock.
    std::vector<Maps> maps;
    std::vector<RaceData> rewardRaces;
    /// One for each day of the daily bonus.
    std::vector<RaceData> dailyRaces;
    /// The player and the rivals.
    std::vector<RacerData> racers;

    void fields(auto& field) {
        field("maps", maps);
        field("rewardRaces", rewardRaces);
        field("dailyRaces", dailyRaces);
        field("racers", racers);
    }
};

/// Numbers the races and riders; throws LoadError for anything that could not be played.
RaceCatalogue loadRaceCatalogue();

}  // namespace brakmoor
