/*
 * Gathers the player's stored state into one plain value and carries it to and from a cloud save.
 * capture() reads DataController field by field, then walks the cars, missions and races to ask
 * about each. toCloud() writes the value as JSON and encodes that as UTF-16; fromCloud() takes the
 * same two steps backwards. capture() uses the MissionsManager and RacingController instances
 * without a null check, so both must exist before it is called.
 */
#include "core/player/GameSnapshotData.h"

#include "core/catalogue/CarData.h"
#include "core/player/PlayerKeys.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"

namespace brakmoor {

GameSnapshotData GameSnapshotData::capture() {
    using Player = DataController;
    GameSnapshotData snapshot{.UserID = Player::user_id(),
                              .PlayerName = Player::playerName(),
                              .Country = Player::playerCountry(),
                              .Level = Player::level(),
                              .Coins = Player::coins(),
                              .Tickets = Player::tickets(),
                              .CurrentMissionID = Player::currentMissionId(),
                              .VipPoint = Player::vipPoint(),
                              .FirstLaunchVersion = Player::firstLaunchVersion(),
                              .OfferRateCompleted = Player::offerRateCompleted(),
                              .OfferFacebookCompleted = Player::offerFacebookCompleted(),
                              .OfferTwitterCompleted = Player::offerTwitterCompleted(),
                              .OfferSigninCompleted = Player::offerSigninCompleted(),
                              .OfferAppCompleted = Player::offerAppCompleted(),
                              .CustomizableModeLocked = Player::customizableModeLocked(),
                              .LastSelectedCarModel = Player::lastSelectedCarModel(),
                              .controlTutorialStpes = Player::tutorialStep()};
    // Each car gets an entry, bought or not, so a false here is an explicit "not purchased".
    for (const CarData& car : cars()) {
        snapshot.purchasedCars.emplace_back(car.model, Player::isCarPurchased(car.model));
    }
    for (const Mission& mission : MissionsManager::instance()->missions) {
        snapshot.collectedMissions.emplace_back(mission.id, Player::isMissionCollected(mission.id));
    }

    // The map is created even before it has entries, because a snapshot without it restores with
    // all levels locked.
    auto& progress = snapshot.currentRaceIdByLevel.emplace();
    for (const LevelType level : enumValues<LevelType>()) {
        progress.emplace_back(static_cast<int>(level), Player::getCurrentRaceIdForLevel(level));
        const Maps& map = *RacingController::instance()->getMapFromLevelType(level);
        for (const RaceData& race : map.races) {
            // Only earned bonuses are written, so a race missing from the list has none. A map
            // whose lastRaceId is 0 or less adds nothing.
            if (map.lastRaceId > 0 && Player::getRaceBonusState(level, race.id)) {
                snapshot.raceBonusStateByLevel.emplace_back(keys::raceName(level, race.id), true);
            }
        }
    }
    // A flag is tied to its name by position alone: fields() pairs the same index with the same
    // table.
    for (std::size_t index = 0; index < kSnapshotFlags.size(); ++index) {
        snapshot.flags[index] = kSnapshotFlags[index].stored();
    }
    return snapshot;
}

std::optional<GameSnapshotData> GameSnapshotData::fromCloud(std::string_view data) {
    const std::optional<GameSnapshotData> snapshot =
        readJson<GameSnapshotData>(decodeUtf16(data).value_or(""));
    // JSON can parse and still set no field. Such a value serialises exactly like a default one
    // and counts as no save, which keeps it from passing for real progress.
    const bool blank = snapshot && toJson(*snapshot) == toJson(GameSnapshotData());
    return blank ? std::nullopt : snapshot;
}

std::optional<std::string> GameSnapshotData::toCloud() const {
    return encodeUtf16(writeJson(*this));
}

}  // namespace brakmoor
