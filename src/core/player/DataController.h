// Everything the game remembers about the player. A value is read by calling it and written with `set`:
//
//     if (DataController::tickets() > 0) DataController::tickets.add(-1);
//     listen(playerEvents().coinsChanged, &TopBar::refresh);
//
// All of it lives in the preference store, so the members are static and work in any scene.
#pragma once

#include <array>

#include "core/Enums.h"
#include "core/player/Progression.h"
#include "core/player/StoredKinds.h"
#include "core/util/Utilities.h"
#include "platform/scene/Component.h"

namespace brakmoor {

struct GameSnapshotData;
struct GarageItem;

/// Each is raised after the write, so handlers read the new value.
struct PlayerEvents {
    Event<> coinsChanged;
    Event<> ticketsChanged;
    /// On every gain of experience, not only on a new level.
    Event<> levelChanged;
    Event<> vipLevelChanged;
    Event<float> sfxVolumeChanged;
    Event<float> musicVolumeChanged;
    Event<float> sensitivityChanged;
    Event<> controlChanged;
    Event<> accelerationChanged;
    Event<> cameraChanged;
    Event<bool> speedUnitChanged;
    Event<> playerNameChanged;
    Event<> playerAvatarChanged;
    Event<int> qualityChanged;
    Event<const std::string&> carChanged;
    /// A reset or a restore has replaced everything.
    Event<> stateReplaced;
};

inline PlayerEvents& playerEvents() {
    return state<PlayerEvents>();
}

class DataController : public Component {
    using Flag = Stored<bool>;
    using Whole = Stored<int>;
    using Real = Stored<float>;
    using Words = Stored<std::string>;
    using Ranged = StoredWithin<float>;

    template <auto event, class... Values>
    static void raise(Values... values) {
        (playerEvents().*event).raise(values...);
    }
    static void announceSpeedUnit();
    static void announceCar();
    static void reportWinAchievements();

public:
    // Money. Balances may go below zero, so check before spending; they stop at the ends of the int range.
    static int coins();
    /// Both log the movement and return the new balance.
    static int addCoins(int amount, CoinTransactionType reason);
    static int removeCoins(int amount, CoinTransactionType reason);
    /// The last movements as JSON, for the server.
    static std::string latestCointransactions();
    static constexpr Whole tickets{"ticketCount", 1, raise<&PlayerEvents::ticketsChanged>};

    // Experience.
    /// The whole part is the level, the fraction the progress through it.
    static float level();
    static void setLevel(float value);
    static int playerLevel() { return saturated(std::floor(level())); }
    static float xpPercent() { return level() - std::floor(level()); }
    static int playerXP() { return getXpForLevel(level()); }
    static void addXP(int xp) { setLevel(levelAfterGaining(level(), xp)); }

    // VIP.
    static constexpr Whole vipPoint{"playerVipPoint", 0};
    static void addVipPoint(int points);
    static int playerVipLevel() { return vipLevelForPoints(vipPoint()); }
    static float getVipProgress() { return vipProgressForPoints(vipPoint()); }
    static bool adFree();

    // Counters and the gate for interstitials. The gate does not look at `adFree`; its callers do.
    static constexpr StoredCounter launchCount{"launchCount"};
    static constexpr StoredCounter playCount{"playCount"};
    static constexpr Whole adImpressions{"interstitialImpressions", 0};
    static constexpr Whole adClicks{"interstitialClicks", 0};
    static constexpr Whole miniGameSpinCount{"miniGameSpinCount", 0};
    static constexpr Real totalPlayedSeconds{"totalPlayedSeconds", 0.f};
    static bool shouldDisplayInterstitials();
    static bool shouldDisplayInterstitialsForMulti();
    static void recordInterstitialDisplay();

    // Values of localTimestamp().
    static constexpr Whole lastInterstitialDisplayTime{"lastInterstitialDisplayTime", 0};
    /// No interstitial is shown until the results screen has written this.
    static constexpr Whole interstitialTimeStamp{"interstitialTimeStamp", 0};
    static constexpr Whole lastFreeStoreVisitTime{"lastFreeStoreVisitTime", 0};
    static constexpr Whole lastVersionRemindTime{"lastVersionRemindTime", 0};
    static constexpr Whole featureUsageQuests{"featureUsageQuests", 0};
    static constexpr Whole featureUsageDailyBonus{"featureUsageDailyBonus", 0};
    static constexpr Whole featureUsageShareCar{"featureUsageShareCar", 0};

    // Settings.
    static constexpr StoredSetting<float> sfxVolume{"sfx", [] { return 1.f; },
                                                    raise<&PlayerEvents::sfxVolumeChanged>, 0.f, 1.f};
    static constexpr StoredSetting<float> musicVolume{"music", [] { return 1.f; },
                                                      raise<&PlayerEvents::musicVolumeChanged>, 0.f, 1.f};
    /// As far as the settings' slider goes.
    static constexpr StoredSetting<float> sensitivity{"sensitivity", [] { return 6.f; },
                                                      raise<&PlayerEvents::sensitivityChanged>, 2.f, 12.f};
    static constexpr StoredSetting<int> qualityLevel{"qualityLevel", Utilities::calculateDeviceQualityLevel,
                                                     raise<&PlayerEvents::qualityChanged>, 0, 3};
    static constexpr StoredByNumber<ControlMode> controlMode{"controlMode", Utilities::defaultControlMode,
                                                             raise<&PlayerEvents::controlChanged>};
    static constexpr StoredByNumber<AccelerationMode> accelerationMode{
        "accelerationMode", [] { return AccelerationMode::MANUEL; },
        raise<&PlayerEvents::accelerationChanged>};
    static constexpr StoredByNumber<CameraMode> cameraMode{"cameraMode", [] { return CameraMode::NONE; },
                                                           raise<&PlayerEvents::cameraChanged>};
    static constexpr Flag speedUnitKMH{"speedUnitKMH", true, announceSpeedUnit};
    static constexpr Flag trafficDirRight{"trafficDirRight", true};

    // Profile.
    static constexpr Words playerName{"name", "", raise<&PlayerEvents::playerNameChanged>};
    static constexpr Words playerAvatar{"playerAvatar", "player", raise<&PlayerEvents::playerAvatarChanged>};
    static constexpr Words playerCountry{"playerCountry", ""};

    // The last choices in the menus.
    static constexpr Stored<GameType> selectedGameType{"lastSelectedGameMode", GameType::Racing};
    static constexpr Stored<LevelType> selectedLevel{"lastSelectedLevel", LevelType::Village};
    static constexpr Stored<LaneType> selectedLaneType{"lastSelectedLaneType", LaneType::Oneway};
    /// The bike the player rides; empty until they have one. A lent one gives way, once its loan has ended,
    /// to the bike ridden before it, or else to the best one owned.
    struct RiddenBike {
        std::string operator()() const;
        void set(std::string_view model) const;
    };
    static constexpr RiddenBike lastSelectedCarModel{};
    /// The lent bike whose loan has ended since the player was told so; empty when none.
    static constexpr Words endedLoanCarModel{"endedLoanCarModel", ""};
    static WeatherType getSelectedWeatherForLevel(LevelType level);
    static void setSelectedWeatherForLevel(LevelType level, WeatherType weather);

    // The custom race, within the ranges its screen offers. Rates run from 0 to 1; the distance is in the
    // player's unit, the time in seconds.
    static constexpr Flag customizableModeIsRacing{"customizableModeIsRacing", false};
    /// "open", "rain" or "snow".
    static constexpr Words customizableModeWeatherMode{"customizableModeWeatherMode", "open"};
    static constexpr Ranged customizableModeTrafficRate{"customizableModeTrafficRate", 0.5f, 0.f, 1.f};
    static constexpr Ranged customizableModeTrafficSpeed{"customizableModeTrafficSpeed", 0.5f, 0.f, 1.f};
    static constexpr Ranged customizableModeTrafficMobility{"customizableModeTrafficMobility", 0.5f, 0.f,
                                                            1.f};
    static constexpr Ranged customizableModePoliceRate{"customizableModePoliceRate", 0.f, 0.f, 1.f};
    static constexpr Stored<RaceMode> customizableModeRaceMode{"customizableModeRaceType", RaceMode::Normal};
    static constexpr Ranged customizableModeRaceDifficulty{"customizableModeRaceDifficulty", 0.5f, 0.f, 1.f};
    static constexpr Ranged customizableModeRaceDistance{"customizableModeRaceDistance", 5.f, 1.f, 20.f};
    /// None in a timed race.
    static constexpr Ranged customizableModeRacerCount{"customizableModeRacerCount", 1.f, 0.f, 3.f};
    static constexpr Ranged customizableModeRaceTime{"customizableModeRaceTime", 30.f, 15.f, 600.f};
    static constexpr Flag customizableModeTried{"customizableModeIsTried", false};
    static bool customizableModeLocked();

    // Progress.
    /// Beyond the last mission once every one is done.
    static constexpr StoredWithin<int> currentMissionId{"currentMissionId", 1, 1, INT_MAX};
    static bool getIsMissionRewardCollected(int missionId);
    static void setIsMissionRewardCollected(int missionId, bool collected);
    /// The flag that travels in the cloud save.
    static bool isMissionCollected(int missionId);
    static void setMissionCollected(int missionId, bool collected);
    /// The first race not yet won; -1 while the map is locked.
    static int getCurrentRaceIdForLevel(LevelType level);
    static void setCurrentRaceIdForLevel(LevelType level, int raceId);
    static bool getRaceBonusState(LevelType level, int raceId);
    static void setRaceBonusState(LevelType level, int raceId, bool earned);
    static int getLoseRaceCountForRace(LevelType level, int raceId);
    static void addLoseRaceForRace(LevelType level, int raceId);
    /// The guide has said her lines on reaching the map.
    static bool isMapIntroduced(LevelType level);
    static void setMapIntroduced(LevelType level);
    static bool isWeatherUnlockedForLevel(LevelType level, WeatherType weather);
    static void unlockWeatherForLevel(LevelType level, WeatherType weather);

    // Records; distances are in km. The setters for one map store what they are given.
    static constexpr StoredBest<int> highscore{"highscore"};
    static constexpr StoredBest<int> highscoreForSpeed{"highscoreForSpeed"};
    static constexpr StoredBest<float> highscoreForMaxDistance{"highscoreForMaxDistance"};
    static int getHighScore(LevelType level, WeatherType weather, LaneType lane);
    static void setHighScore(LevelType level, WeatherType weather, LaneType lane, int score);
    static float getCustomRaceMaxDistance(LevelType map);
    static void setCustomRaceMaxDistance(LevelType map, float distance);
    static float getPoliceRaceMaxDistance(LevelType map);
    static void setPoliceRaceMaxDistance(LevelType map, float distance);
    static int getPoliceRaceMaxEliminated(LevelType map);
    static void setPoliceRaceMaxEliminated(LevelType map, int count);

    // The online season, which lasts three days.
    static constexpr Whole wins{"wins", 0, reportWinAchievements};
    /// This season's wins on the first four maps, in the catalogue's order.
    static constexpr std::array<Whole, 4> multiplayerMapWonCounts{{{"multiplayerMap1WonCount", 0},
                                                                   {"multiplayerMap2WonCount", 0},
                                                                   {"multiplayerMap3WonCount", 0},
                                                                   {"multiplayerMap4WonCount", 0}}};
    /// The midnight at which the next season begins.
    static LocalTime multiplayerResetDate();
    static std::string GetMultiplayerStartDay() { return formatDate(multiplayerResetDate()); }
    static constexpr StoredDate multiplayerLastParticipateDate{"multiplayerLastParticipateDate", formatDate,
                                                               multiplayerResetDate};
    static bool isMultiPlayerRewardCollected(std::string_view reward);
    static void SetMultiPlayerRewardCollected(std::string_view reward, bool collected);

    // Daily rewards and free cases: all due at once for a new player, and all kept by the trusted clock, so
    // that turning the device's clock neither grants one twice nor locks one for longer.
    static constexpr StoredDate nextBonusDate{"nextBonusDate"};
    static constexpr Whole lastClaimedDailyBonusDayNumber{"lastClaimedDailyBonusDayNumber", 0};
    static constexpr StoredDate nextLoginBonusDate{"nextLoginBonusDate"};
    static constexpr Whole lastClaimedDailyLoginBonusDayNumber{"lastClaimedDailyLoginBonusDayNumber", 0};
    static constexpr StoredDate nextFreePremiumCaseDate{"nextFreePremiumCaseDate", formatDateTime};
    static constexpr StoredDate nextFremiumCaseWithAdDate{"nextFremiumCaseWithAdDate", formatDateTime};
    static constexpr Flag guaranteedCarWon{"guaranteedCarWon", false};

    // Bikes, by model id. CarData offers most of this more handily.
    /// Bought, or lent and not yet due back.
    static bool isCarPurchased(std::string_view model);
    static void setCarPurchased(std::string_view model, bool purchased);
    static void setCarFreeUntil(std::string_view model, int utcTimeStamp);
    /// Rounded up.
    static int hoursLeftForFreeCar(std::string_view model);
    static int getPurchasedCarCount();
    static int getUpgradeLevelForCar(std::string_view model, UpgradeKind kind);
    /// Does not know the cap.
    static void increaseUpgradeLevel(std::string_view model, UpgradeKind kind);
    static int getLastSelectedColorForCar(std::string_view model);
    static void setLastSelectedColorForCar(std::string_view model, int index);
    static int getLastSelectedDecalForCar(std::string_view model);
    static void setLastSelectedDecalForCar(std::string_view model, int index);
    static int getLastSelectedTiresForCar(std::string_view model);
    static void setLastSelectedTiresForCar(std::string_view model, int index);
    /// The first item of each kind always is.
    static bool isGarageItemPurchased(std::string_view model, const GarageItem& item);
    static void setGarageItemPurchased(std::string_view model, const GarageItem& item);
    static std::string getPlateForCar(std::string_view model);
    static void setPlateForCar(std::string_view model, std::string_view plate);

    // Lessons and first-time screens: true while one is still to be shown.
    static constexpr Whole tutorialStep{"tutorialStep", 1};
    static constexpr Flag shouldDisplayTutorialForGangSelect{"tutorialGangSelect", true};
    static constexpr Flag shouldDisplayTutorialForControls{"tutorialControls", true};
    static constexpr Flag shouldDisplayTutorialForHighSpeed{"tutorialHighSpeed", true};
    static constexpr Flag shouldDisplayTutorialForFrontLift{"tutorialFrontLift", true};
    static constexpr Flag shouldDisplayTutorialForNitro{"tutorialNitro", true};
    static constexpr Flag shouldDisplayScenarioVideo{"scenarioVideo", true};
    static constexpr Flag shouldDisplayTrainerForScenario{"trainingScenario", true};
    static constexpr Flag shouldDisplayTrainerForFirstMotoBuy{"firstMotoBuy", true};
    static constexpr Flag shouldDisplayFirstRaceFromGarage{"firstRaceFromGarage", true};
    static constexpr Flag shouldDisplayTrainerForMap{"trainingMap", true};
    static constexpr Flag shouldDisplayFirstRaceFromMap{"firstRaceFromMap", false};
    static constexpr Flag shouldDisplayTrainerForFreeMode{"trainingFreeMode", true};
    static constexpr Flag shouldDisplayTrainerForPoliceMode{"trainingPoliceMode", true};
    static constexpr Flag shouldDisplayTrainerForMissionMode{"trainingMissonMode", true};
    static constexpr Flag shouldDisplayRaceForPoliceMode{"racePoliceMode", false};
    static constexpr Flag shouldDisplayTrainerForCustomizableMode{"trainingCustomizableMode", true};
    static constexpr Flag shouldDisplayTrainerForOnlineMode{"trainingOnlineMode", true};
    static constexpr Flag shouldDisplayTutorialForOnlineModeMap{"trainingOnlineModeMap", false};
    static constexpr Flag shouldDisplayTrainerForCaseOpen{"trainingCaseOpen", true};
    static constexpr Flag shouldDisplayTrainerForPolice{"trainingPolice", true};
    static constexpr Flag shouldDisplayTrainerForUpgrade{"trainingUpgrade", true};
    static constexpr Flag shouldDisplayTrainerForBoss{"trainingBoss", true};
    static constexpr Flag shouldDisplayTrainerForFinalRace{"trainingFinalRace", true};
    static constexpr Flag shouldDisplayTrainerForTheEnd{"trainingTheEnd", true};
    static constexpr Flag shouldSendCaseopenTutorialEvents{"tutorialCaseOpenEvents", true};

    // Offers and promotions.
    static constexpr Flag offerFacebookCompleted{"offerFBComplete", false};
    static constexpr Flag offerTwitterCompleted{"offerTwitterComplete", false};
    static constexpr Flag offerSigninCompleted{"offerGoogleComplete", false};
    static constexpr Flag offerRateCompleted{"offerRateComplete", false};
    static constexpr Flag offerMultiplayerCompleted{"offerMultiplayerCompleted", false};
    /// Package names, each after a ":".
    static constexpr Words offerAppCompleted{"offerApp", ""};
    static bool isOfferAppCompleted(std::string_view package) {
        return contains(offerAppCompleted(), package);
    }
    static void setOfferAppCompleted(std::string_view package);
    static bool isOfferAppStarted(std::string_view package);
    static void setOfferAppStarted(std::string_view package, bool started);
    static bool isPromotionPromoted(std::string_view id);
    static void setPromotionPromoted(std::string_view id, bool promoted);

    // The account and the device.
    /// Issued by the server; 0 until then.
    static constexpr Whole user_id{"user_id", 0};
    /// Enciphered at rest. Never log or show it.
    static std::string pass() { return prefs().getProtected("pass"); }
    static void setPass(std::string_view password) { prefs().setProtected("pass", password); }
    static constexpr Flag contactsSynced{"contactsSynced", false};
    static constexpr Words referrer{"referrer", ""};
    static constexpr Words pushToken{"pushToken", ""};
    /// The ids of the scheduled reminders.
    static constexpr std::array<Whole, 5> pushIDs{
        {{"pushID1", 0}, {"pushID2", 0}, {"pushID3", 0}, {"pushID4", 0}, {"pushID5", 0}}};
    static constexpr Flag socialSilentLogin{"socialSilentLogin", true};
    static constexpr Flag rejectedSignIn{"rejectedSignIn", false};
    static constexpr Flag wasSignedIn{"wasSignedIn", false};
    static constexpr Words firstLaunchVersion{"firstlaunch_check_version", ""};
    static std::string advertising_id() { return {}; }
    /// Both are fixed by their first read.
    static std::string deviceUniqueIdentifier();
    static int installTimeStamp();

    // Both replace the whole state, within one frame and so in one transaction. Load "scenario" afterwards.
    /// Starts over, keeping the account, the completed offers and the VIP points.
    static void clearAll();
    static void LoadGame(const GameSnapshotData& snapshot);

protected:
    void awake() override { installTimeStamp(); }
};

}  // namespace brakmoor
