// The part of the player's state that travels in a cloud save.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/player/DataController.h"

namespace brakmoor {

struct SnapshotFlag {
    const char* name;
    Stored<bool> stored;
};

/// The lesson flags that a snapshot carries, in the order they are written.
inline constexpr auto kSnapshotFlags = std::to_array<SnapshotFlag>({
    {"shouldDisplayTutorialForControls", DataController::shouldDisplayTutorialForControls},
    {"shouldDisplayTutorialForHighSpeed", DataController::shouldDisplayTutorialForHighSpeed},
    {"shouldDisplayTutorialForFrontLift", DataController::shouldDisplayTutorialForFrontLift},
    {"shouldDisplayTutorialForNitro", DataController::shouldDisplayTutorialForNitro},
    {"shouldDisplayScenarioVideo", DataController::shouldDisplayScenarioVideo},
    {"shouldDisplayTrainerForScenario", DataController::shouldDisplayTrainerForScenario},
    {"shouldDisplayTrainerForFirstMotoBuy", DataController::shouldDisplayTrainerForFirstMotoBuy},
    {"shouldDisplayFirstRaceFromGarage", DataController::shouldDisplayFirstRaceFromGarage},
    {"shouldDisplayTrainerForMap", DataController::shouldDisplayTrainerForMap},
    {"shouldDisplayFirstRaceFromMap", DataController::shouldDisplayFirstRaceFromMap},
    {"shouldDisplayTrainerForFreeMode", DataController::shouldDisplayTrainerForFreeMode},
    {"shouldDisplayTrainerForPoliceMode", DataController::shouldDisplayTrainerForPoliceMode},
    {"shouldDisplayRaceForPoliceMode", DataController::shouldDisplayRaceForPoliceMode},
    {"shouldDisplayTrainerForCustomizableMode", DataController::shouldDisplayTrainerForCustomizableMode},
    {"shouldDisplayTrainerForOnlineMode", DataController::shouldDisplayTrainerForOnlineMode},
    {"shouldDisplayTrainerForCaseOpen", DataController::shouldDisplayTrainerForCaseOpen},
    {"shouldDisplayTrainerForPolice", DataController::shouldDisplayTrainerForPolice},
    {"shouldDisplayTrainerForUpgrade", DataController::shouldDisplayTrainerForUpgrade},
    {"shouldDisplayTrainerForFinalRace", DataController::shouldDisplayTrainerForFinalRace},
    {"shouldDisplayTrainerForTheEnd", DataController::shouldDisplayTrainerForTheEnd},
    {"shouldDisplayTutorialForGangSelect", DataController::shouldDisplayTutorialForGangSelect},
});

struct GameSnapshotData {
    template <class Key, class Value>
    using Entries = std::vector<std::pair<Key, Value>>;

    int UserID = 0;
    std::string PlayerName;
    std::string Country;
    float Level = 0.f;
    int Coins = 0;
    int Tickets = 0;
    int CurrentMissionID = 0;
    int VipPoint = 0;
    std::string FirstLaunchVersion;
    bool OfferRateCompleted = false;
    bool OfferFacebookCompleted = false;
    bool OfferTwitterCompleted = false;
    bool OfferSigninCompleted = false;
    std::string OfferAppCompleted;
    bool CustomizableModeLocked = false;
    std::string LastSelectedCarModel;
    Entries<std::string, bool> purchasedCars;
    Entries<int, bool> collectedMissions;
    /// By the level's number. A level without an entry restores as open; without the map all are locked.
    std::optional<Entries<int, int>> currentRaceIdByLevel;
    /// Keyed like "Desert_race2".
    Entries<std::string, bool> raceBonusStateByLevel;
    /// One for each of kSnapshotFlags.
    std::array<bool, kSnapshotFlags.size()> flags{};
    int controlTutorialStpes = 0;

    /// The player's state as it is now.
    static GameSnapshotData capture();
    /// A cloud save's data: JSON in UTF-16 code units, low byte first. Nothing for bytes that are not UTF-16,
    /// not JSON, or that hold nothing of a snapshot.
    static std::optional<GameSnapshotData> fromCloud(std::string_view data);
    /// Nothing when a text of it is not well formed.
    std::optional<std::string> toCloud() const;

    void fields(auto& field) {
        field("UserID", UserID);
        field("PlayerName", PlayerName);
        field("Country", Country);
        field("Level", Level);
        field("Coins", Coins);
        field("Tickets", Tickets);
        field("CurrentMissionID", CurrentMissionID);
        field("VipPoint", VipPoint);
        field("FirstLaunchVersion", FirstLaunchVersion);
        field("OfferRateCompleted", OfferRateCompleted);
        field("OfferFacebookCompleted", OfferFacebookCompleted);
        field("OfferTwitterCompleted", OfferTwitterCompleted);
        field("OfferSigninCompleted", OfferSigninCompleted);
        field("OfferAppCompleted", OfferAppCompleted);
        field("CustomizableModeLocked", CustomizableModeLocked);
        field("LastSelectedCarModel", LastSelectedCarModel);
        field("purchasedCars", purchasedCars);
        field("collectedMissions", collectedMissions);
        field("currentRaceIdByLevel", currentRaceIdByLevel);
        field("raceBonusStateByLevel", raceBonusStateByLevel);
        for (std::size_t index = 0; index < flags.size(); ++index) {
            field(kSnapshotFlags[index].name, flags[index]);
        }
        field("controlTutorialStpes", controlTutorialStpes);
    }
};

}  // namespace brakmoor
