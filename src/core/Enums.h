// The enumerations that every part of the game shares. Their names and numbers are stored and sent to the
// server, so none may change.
#pragma once

namespace brakmoor {

enum class GameType { Missions, Racing, Police, Customizable, Multiplayer, FreeRide };
/// Not the order in which the maps unlock; that is the race catalogue's.
enum class LevelType { Village, Desert, City, Winter, Winter2, City2, Desert2 };
enum class WeatherType { Day, Evening, Night };
enum class LaneType { Oneway, Twoway };
/// FRONT is the helmet view; NONE means not chosen yet.
enum class CameraMode { TOP, BACK, FRONT, HOOD, NONE };
enum class ControlMode { GYRO, STEERING_WHEEL, BUTTONS, JOYSTICK };
enum class AccelerationMode { MANUEL, AUTO };
enum class RiderType { Biker, Bobber, Racer, Rider1, Rider2, Urbanman, Rider, womanRider };
enum class UpgradeKind { MaxSpeed, Acceleration, Handling, Braking, Nitro };

enum class RacingType { NormalRacing, DailyRacing, OnlineRacing, Customized, RewardRacing };
enum class RaceMode { Normal, NoTraffic, NoNitro, NoCrash, Elimination, Timed, Boss };
enum class RaceBonusType { None, WhenFinishInTime, WhenDoNotCrash, WhenNotUseNitro };

/// The placement that asks for a rewarded video.
enum class AdRequestMenu { BonusCoin, ExtraLife, Skip, MultiplyCoin, BonusCoinStore };

// clang-format off
enum class RacerLabels {
    Player,
    Racer1, Racer2, Racer3, Racer4, Racer5, Racer6, Racer7, Racer8, Racer9, Racer10,
    Racer11, Racer12, Racer13, Racer14, Racer15, Racer16, Racer17, Racer18, Racer19, Racer20
};

enum class CoinTransactionType {
    UPGRADE, CARPURCHASE, PUSH, DAILYBONUS, ADPURCHASE, QUEST, MULTIPLAYERBET, SINGLEPLAYER, GARAGEITEM,
    CARUPGRADE, LEVELPURCHASE, MINIGAME, MULTIPLAYERWIN, PROMOTION, STARTERPACK, FREEOFFER, PURCHASE,
    WATCHANDEARN, MISSIONCOMPLETE, SAVELOADGAME, ABTEST
};
// clang-format on

}  // namespace brakmoor
