/*
 * Keeps the player's progress, money, bikes and records as single entries in the preference store,
 * and raises events when some of them change. Most getters and setters only build a key and supply
 * a default, while the rest add a rule such as a clamp, a log entry, an achievement check or the
 * end of a loan. Some reads also write: asking for the ridden bike, the hours left of a loan, the
 * plate, the device identifier or the install time can change the store. Resetting and restoring
 * wipe the store first, write what must survive or return, and end with one shared announcement.
 * Because handlers may read back through these same methods, values are written before the event
 * that reports them.
 */
#include "core/player/DataController.h"

#include "core/AppState.h"
#include "core/catalogue/CarData.h"
#include "core/player/Achievements.h"
#include "core/player/CoinLog.h"
#include "core/player/GameSnapshotData.h"
#include "core/player/PlayerKeys.h"
#include "core/settings/SyncedData.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/text/Localization.h"

namespace brakmoor {
namespace {

// Private to this file, so other code reaches the balance through the methods below, which keep
// the log and the event in step with it.
constexpr Stored<int> kCoins{"coins", 28000};
constexpr Stored<std::string> kCoinLog{"cointransactions", ""};
constexpr Stored<float> kLevel{"playerLevel", 1.f};
constexpr Stored<bool> kAdFree{"adFree", false};
constexpr Stored<bool> kCustomRaceLocked{"customizableModeIsLocked", true};
constexpr Stored<std::string> kDeviceId{"deviceUniqueIdentifier", ""};
// Negative means not yet recorded; installTimeStamp() tests for that and replaces it.
constexpr Stored<int> kInstallTime{"installTimeStamp", -1};
constexpr Stored<std::string> kRiddenBike{"lastSelectedCarModel", ""};
/// Stored while the player rides a lent bike: the one they rode before it, perhaps none.
constexpr Stored<std::string> kBikeBeforeLoan{"carBeforeLoan", ""};

constexpr int kVipLevelWithCustomRace = 5;
constexpr int kSecondsPerHour = 3600;
constexpr int kDaysPerSeason = 3;
// Season boundaries are counted from this day in steps of kDaysPerSeason: 1, 4 and 7 January 2018
// and so on. Changing either constant moves the boundaries of the running season too.
constexpr std::chrono::local_days kFirstSeason{std::chrono::year(2018) / 1 / 1};

// The one path for earning and spending. The amount is wider than int so that a removal can pass
// the negation of any int.
int moveCoins(long long amount, CoinTransactionType reason) {
    kCoins.add(amount);
    // Read before the event, so the caller gets the balance that this movement left, even if a
    // handler moves coins again.
    const int balance = kCoins();
    playerEvents().coinsChanged.raise();
    // The log takes an int, so an amount outside its range is cut to the nearest end: 2147483648
    // is logged as 2147483647.
    kCoinLog.set(withCoinTransaction(kCoinLog(), reason, utcNow(), saturated(amount)));
    return balance;
}

// Both limits are strict. With an interval of 60 and the last display at 1000, time 1060 is still
// too early (1000 < 1000 fails) and 1061 is due, provided that the play count exceeds its minimum.
bool isInterstitialDue(long long leastSecondsBetween) {
    const int last = DataController::lastInterstitialDisplayTime();
    const int now = localTimestamp();
    // A last display in the future can only be compared wrongly, so it counts as due; otherwise
    // the gate would stay shut until the clock caught up.
    const bool clockWasSetBack = last > now;
    return clockWasSetBack || (last < now - leastSecondsBetween &&
                               DataController::playCount() > syncedData().interstitialsMinPlay);
}

// Owned indexes are kept as one JSON array for each pair of model and item type. A value that does
// not parse counts as an empty list.
std::vector<int> ownedItems(std::string_view model, const GarageItem& item) {
    return readJson<std::vector<int>>(prefs().get(keys::items(model, item.type), ""))
        .value_or(std::vector<int>());
}

bool isOwned(std::string_view model) {
    const CarData& bike = getCarWithModel(model);
    // The lookup returns a reference, so it has to yield some bike even for an unknown or empty
    // model. Comparing the model keeps that bike from answering for another.
    return bike.model == model && bike.isPurchased();
}

/// By its performance rating; empty when the player owns none.
std::string bestOwnedBike() {
    // Points at an element of cars(), so that list must stay in place until the model is copied at
    // the end.
    const CarData* best = nullptr;
    for (const CarData& bike : cars()) {
        // Strictly greater, so the earlier bike wins a tie: of owned bikes rated 40, 55 and 55 the
        // second is chosen.
        if (bike.isPurchased() && (!best || bike.currentPR() > best->currentPR())) best = &bike;
    }
    return best ? best->model : std::string();
}

// Rebuilds the entries whose keys depend on a level, race, bike or mission. It expects a wiped
// store, since it does not remove entries that the snapshot lacks.
void restoreCollections(const GameSnapshotData& snapshot) {
    const auto& progress = snapshot.currentRaceIdByLevel;
    for (const LevelType level : enumValues<LevelType>()) {
        DataController::setCurrentRaceIdForLevel(level, progress ? 0 : -1);
    }
    // Runs after the loop that gives every level a starting value, because these entries must
    // overwrite it. Without progress in the snapshot the list is empty.
    for (const auto& [number, raceId] : progress.value_or(GameSnapshotData::Entries<int, int>())) {
        // A number that matches no level is skipped, so no key is built from an invalid enum
        // value.
        if (const auto level = enumFromNumber<LevelType>(number))
            DataController::setCurrentRaceIdForLevel(*level, raceId);
    }
    // The snapshot's race names go straight into the key, so they must have the form
    // keys::raceName() produces, or getRaceBonusState() will not find them.
    for (const auto& [raceName, earned] : snapshot.raceBonusStateByLevel) {
        prefs().set(keys::raceBonus(raceName), earned);
    }
    for (const auto& [model, purchased] : snapshot.purchasedCars) {
        // Written directly rather than through setCarPurchased(), which would run the achievement
        // check once for each bike while the list is still incomplete.
        prefs().set(keys::purchased(model), purchased);
    }
    for (const auto& [missionId, collected] : snapshot.collectedMissions) {
        DataController::setMissionCollected(missionId, collected);
    }
}

void announceReplacement() {
    // The language is the device's choice, not progress: what is shown stays, and so stays stored.
    setLanguage(currentLanguage().name);
    // Reset before the event, so that handlers do not combine the new state with choices made
    // under the old one.
    appState().resetCurrentChoices();
    playerEvents().stateReplaced.raise();
}

}  // namespace

// The hook of speedUnitKMH gets no argument but the event carries the value, so it is read back
// from the store here.
void DataController::announceSpeedUnit() {
    playerEvents().speedUnitChanged.raise(speedUnitKMH());
}

// Reading the bike can itself end a loan and raise this event from within; the nested read finds
// the loan mark gone and stops there. The string passed on is a temporary, so a handler that keeps
// it must copy it.
void DataController::announceCar() {
    playerEvents().carChanged.raise(lastSelectedCarModel());
}

// Runs as the hook of wins, so the count it reads already includes the latest win.
void DataController::reportWinAchievements() {
    Achievements::prepareReached("wins", wins(), {3, 10, 30});
    Achievements::unlockPendingAchievements();
}

int DataController::coins() {
    return kCoins();
}

int DataController::addCoins(int amount, CoinTransactionType reason) {
    return moveCoins(amount, reason);
}

int DataController::removeCoins(int amount, CoinTransactionType reason) {
    // Widened before the sign is changed: negating the lowest int, -2147483648, would overflow as
    // an int.
    return moveCoins(-static_cast<long long>(amount), reason);
}

std::string DataController::latestCointransactions() {
    return kCoinLog();
}

float DataController::level() {
    // A stored value below 1 reads as 1, so the level, progress and experience derived from it
    // start from there.
    return std::max(kLevel(), 1.f);
}

void DataController::setLevel(float value) {
    // Both comparisons need the old level, so they are made before the write. Going from 4.6 to
    // 4.8 raises the event since 4.8 > 4; going from 4.6 to 4.2 is stored without one, and so is
    // 4.0 to 4.0.
    const float wholeLevelBefore = std::floor(level());
    const bool isLower = value < level();
    kLevel.set(value);
    // Compared with the whole level before, not the level: so the event follows every gain of experience,
    // within a level too, and whoever shows the level's progress hears of it. That is meant.
    if (!isLower && std::abs(value) > wholeLevelBefore) playerEvents().levelChanged.raise();
}

// The event is raised here and not by a hook on vipPoint, so code that sets the points directly,
// as LoadGame() does, raises no vipLevelChanged.
void DataController::addVipPoint(int points) {
    const int levelBefore = playerVipLevel();
    vipPoint.add(points);
    if (playerVipLevel() > levelBefore) playerEvents().vipLevelChanged.raise();
}

bool DataController::adFree() {
    return playerVipLevel() >= 1 || kAdFree();
}

bool DataController::shouldDisplayInterstitials() {
    return isInterstitialDue(syncedData().interstitialsMinInterval);
}

bool DataController::shouldDisplayInterstitialsForMulti() {
    return isInterstitialDue(syncedData().interstitialsMinIntervalMulti);
}

void DataController::recordInterstitialDisplay() {
    adImpressions.add(1);
    // Must come from localTimestamp(), the same clock isInterstitialDue() compares it with.
    lastInterstitialDisplayTime.set(localTimestamp());
}

// Either a cleared flag or the VIP level opens the mode. With the flag still set, VIP level 4
// leaves it locked and level 5 opens it. The VIP route is worked out on each read and never clears
// the flag.
bool DataController::customizableModeLocked() {
    return kCustomRaceLocked() && playerVipLevel() < kVipLevelWithCustomRace;
}

// The fallback to Day is not written back, so the stored choice returns once that weather is
// unlocked. Day itself is not checked against the unlocks.
WeatherType DataController::getSelectedWeatherForLevel(LevelType level) {
    const WeatherType stored = prefs().get(keys::selectedWeather(level), WeatherType::Day);
    // Only a light that the player may ride is theirs to choose; a save from before that rule, a cloud save
    // or a damaged value may hold another.
    if (stored != WeatherType::Day && !isWeatherUnlockedForLevel(level, stored)) return WeatherType::Day;
    return stored;
}

void DataController::setSelectedWeatherForLevel(LevelType level, WeatherType weather) {
    prefs().set(keys::selectedWeather(level), weather);
}

// Uses a different key from isMissionCollected(), so setting one flag leaves the other as it was.
bool DataController::getIsMissionRewardCollected(int missionId) {
    return prefs().get(keys::missionReward(missionId), false);
}

void DataController::setIsMissionRewardCollected(int missionId, bool collected) {
    prefs().set(keys::missionReward(missionId), collected);
}

bool DataController::isMissionCollected(int missionId) {
    return prefs().get(keys::missionCollected(missionId), false);
}

void DataController::setMissionCollected(int missionId, bool collected) {
    prefs().set(keys::missionCollected(missionId), collected);
}

int DataController::getCurrentRaceIdForLevel(LevelType level) {
    // Gives a new player one open map: Village starts at its first race, the others as locked.
    return prefs().get(keys::currentRace(level), level == LevelType::Village ? 0 : -1);
}

void DataController::setCurrentRaceIdForLevel(LevelType level, int raceId) {
    prefs().set(keys::currentRace(level), raceId);
}

bool DataController::getRaceBonusState(LevelType level, int raceId) {
    return prefs().get(keys::raceBonus(keys::raceName(level, raceId)), false);
}

void DataController::setRaceBonusState(LevelType level, int raceId, bool earned) {
    prefs().set(keys::raceBonus(keys::raceName(level, raceId)), earned);
}

int DataController::getHighScore(LevelType level, WeatherType weather, LaneType lane) {
    return prefs().get(keys::highScore(level, weather, lane), 0);
}

void DataController::setHighScore(LevelType level, WeatherType weather, LaneType lane, int score) {
    prefs().set(keys::highScore(level, weather, lane), score);
}

float DataController::getCustomRaceMaxDistance(LevelType map) {
    return prefs().get(keys::customDistance(map), 0.f);
}

void DataController::setCustomRaceMaxDistance(LevelType map, float distance) {
    prefs().set(keys::customDistance(map), distance);
}

float DataController::getPoliceRaceMaxDistance(LevelType map) {
    return prefs().get(keys::policeDistance(map), 0.f);
}

void DataController::setPoliceRaceMaxDistance(LevelType map, float distance) {
    prefs().set(keys::policeDistance(map), distance);
}

int DataController::getPoliceRaceMaxEliminated(LevelType map) {
    return prefs().get(keys::policeEliminated(map), 0);
}

void DataController::setPoliceRaceMaxEliminated(LevelType map, int count) {
    prefs().set(keys::policeEliminated(map), count);
}

bool DataController::isMultiPlayerRewardCollected(std::string_view reward) {
    return prefs().get(keys::seasonReward(reward), false);
}

void DataController::SetMultiPlayerRewardCollected(std::string_view reward, bool collected) {
    prefs().set(keys::seasonReward(reward), collected);
}

bool DataController::isOfferAppStarted(std::string_view package) {
    return prefs().get(keys::offerStarted(package), false);
}

void DataController::setOfferAppStarted(std::string_view package, bool started) {
    prefs().set(keys::offerStarted(package), started);
}

bool DataController::isPromotionPromoted(std::string_view id) {
    return prefs().get(keys::promoted(id), false);
}

void DataController::setPromotionPromoted(std::string_view id, bool promoted) {
    prefs().set(keys::promoted(id), promoted);
}

int DataController::getLoseRaceCountForRace(LevelType level, int raceId) {
    return prefs().get(keys::lostRaces(level, raceId), 0);
}

void DataController::addLoseRaceForRace(LevelType level, int raceId) {
    // The sum is made in long long and then cut to int, so a count of 2147483647 stays there
    // instead of overflowing.
    prefs().set(keys::lostRaces(level, raceId), saturated(getLoseRaceCountForRace(level, raceId) + 1LL));
}

bool DataController::isMapIntroduced(LevelType level) {
    return prefs().get(keys::mapIntroduced(level), false);
}

void DataController::setMapIntroduced(LevelType level) {
    prefs().set(keys::mapIntroduced(level), true);
}

bool DataController::isWeatherUnlockedForLevel(LevelType level, WeatherType weather) {
    // Without a stored entry only Village by day is open; every other pair needs
    // unlockWeatherForLevel().
    return prefs().get(keys::weatherUnlocked(level, weather),
                       level == LevelType::Village && weather == WeatherType::Day);
}

void DataController::unlockWeatherForLevel(LevelType level, WeatherType weather) {
    prefs().set(keys::weatherUnlocked(level, weather), true);
}

LocalTime DataController::multiplayerResetDate() {
    const LocalTime today = dateOf(trustedLocalNow());
    // The remainder is the number of days into the current season. On 2 January 2018 it is 1, so
    // the reset is 3 - 1 = 2 days ahead, on the 4th. On the 4th it is 0, which gives the 7th: a
    // boundary day already belongs to the new season.
    return today + std::chrono::days(kDaysPerSeason - daysBetween(kFirstSeason, today) % kDaysPerSeason);
}

void DataController::setOfferAppCompleted(std::string_view package) {
    offerAppCompleted.set(keys::join(offerAppCompleted(), ":", package));
}

// A read that may also settle an ended loan. The loan mark tells that a lent bike is ridden; as
// long as that bike still counts as owned, because the loan runs or the player has bought it,
// nothing changes.
std::string DataController::RiddenBike::operator()() const {
    const std::string model = kRiddenBike();
    if (!prefs().find(kBikeBeforeLoan.key) || isOwned(model)) return model;
    const std::string before = kBikeBeforeLoan();
    // Removed before the event below, whose handlers and announceCar() read the bike again; with
    // the mark in place they would settle the same loan repeatedly.
    prefs().deleteKey(kBikeBeforeLoan.key);
    endedLoanCarModel.set(model);
    // The earlier bike may be none, or a lent one that has ended too, so it is checked again.
    // Writing the entry directly avoids set(), which could start a new loan mark.
    kRiddenBike.set(isOwned(before) ? before : bestOwnedBike());
    announceCar();
    // Read afresh because a handler of the event may have chosen another bike.
    return kRiddenBike();
}

void DataController::RiddenBike::set(std::string_view model) const {
    // Looks at the purchase entry itself, not isCarPurchased(), which also accepts lent bikes and
    // would hide the loan.
    const bool bought = getCarWithModel(model).price == 0 || prefs().get(keys::purchased(model), false);
    // A bike that is bought, or has no running loan, needs no way back, so an older mark is
    // dropped.
    if (bought || hoursLeftForFreeCar(model) == 0) {
        prefs().deleteKey(kBikeBeforeLoan.key);
    } else if (!prefs().find(kBikeBeforeLoan.key)) {
        // Stored only if no mark exists, and before the ridden bike is overwritten. Going from
        // owned A to lent B and then to lent C keeps A as the bike to return to. The key's
        // presence is what counts, so it is written even when no bike was ridden before.
        kBikeBeforeLoan.set(kRiddenBike());
    }
    kRiddenBike.set(std::string(model));
    announceCar();
}

bool DataController::isCarPurchased(std::string_view model) {
    return prefs().get(keys::purchased(model), false) || hoursLeftForFreeCar(model) > 0;
}

void DataController::setCarPurchased(std::string_view model, bool purchased) {
    // Stored first, so that the count taken for the achievements can include this bike.
    prefs().set(keys::purchased(model), purchased);
    if (!purchased) return;
    Achievements::prepareReached("bikes", getPurchasedCarCount(), {3, 5, 8});
    Achievements::unlockPendingAchievements();
}

void DataController::setCarFreeUntil(std::string_view model, int utcTimeStamp) {
    prefs().set(keys::freeUntil(model), utcTimeStamp);
}

// Works in long long, so that the subtraction cannot overflow. One second left gives (1 + 3599) /
// 3600 = 1 hour, 3600 seconds give 1 and 3601 give 2; exactly 0 gives 0.
int DataController::hoursLeftForFreeCar(std::string_view model) {
    const long long secondsLeft =
        static_cast<long long>(prefs().get(keys::freeUntil(model), 0)) - trustedUtcTimestamp();
    if (secondsLeft >= 0) return saturated((secondsLeft + kSecondsPerHour - 1) / kSecondsPerHour);
    // Reached for an expired loan and also for a bike never lent, whose missing entry reads as 0.
    // Once the entry is gone, an earlier clock reading cannot revive the loan.
    prefs().deleteKey(keys::freeUntil(model));
    return 0;
}

int DataController::getPurchasedCarCount() {
    return static_cast<int>(std::ranges::count_if(cars(), &CarData::isPurchased));
}

int DataController::getUpgradeLevelForCar(std::string_view model, UpgradeKind kind) {
    return prefs().get(keys::upgrade(model, kind), 0);
}

void DataController::increaseUpgradeLevel(std::string_view model, UpgradeKind kind) {
    prefs().set(keys::upgrade(model, kind), saturated(getUpgradeLevelForCar(model, kind) + 1LL));
}

int DataController::getLastSelectedColorForCar(std::string_view model) {
    return prefs().get(keys::color(model), 0);
}

void DataController::setLastSelectedColorForCar(std::string_view model, int index) {
    prefs().set(keys::color(model), index);
}

int DataController::getLastSelectedDecalForCar(std::string_view model) {
    return prefs().get(keys::decal(model), 0);
}

void DataController::setLastSelectedDecalForCar(std::string_view model, int index) {
    prefs().set(keys::decal(model), index);
}

int DataController::getLastSelectedTiresForCar(std::string_view model) {
    return prefs().get(keys::tires(model), 0);
}

void DataController::setLastSelectedTiresForCar(std::string_view model, int index) {
    prefs().set(keys::tires(model), index);
}

bool DataController::isGarageItemPurchased(std::string_view model, const GarageItem& item) {
    // Index 0 is owned without being stored, so an empty list is the normal start for each kind of
    // item.
    return item.index == 0 || std::ranges::count(ownedItems(model, item), item.index) > 0;
}

void DataController::setGarageItemPurchased(std::string_view model, const GarageItem& item) {
    std::vector<int> owned = ownedItems(model, item);
    // Adds the index without looking for it first; a repeat does no harm to
    // isGarageItemPurchased(), which only asks for more than zero matches.
    owned.push_back(item.index);
    prefs().set(keys::items(model, item.type), writeJson(owned));
}

std::string DataController::getPlateForCar(std::string_view model) {
    // The first read stores the default plate. The test is for the key and not its text, so a
    // plate deliberately set to nothing is not replaced.
    if (!prefs().find(keys::plate(model))) setPlateForCar(model, "TARVELO");
    return prefs().get(keys::plate(model), "");
}

void DataController::setPlateForCar(std::string_view model, std::string_view plate) {
    prefs().set(keys::plate(model), plate);
}

std::string DataController::deviceUniqueIdentifier() {
    // Generated once and stored before it is returned, so later reads give the same identifier as
    // long as the entry exists.
    if (kDeviceId().empty()) kDeviceId.set(md5(keys::join("DUID", rng().range(100, 1'000'000))));
    return kDeviceId();
}

int DataController::installTimeStamp() {
    // Recorded on the first call, which awake() makes, so the stamp does not wait for some other
    // code to ask for it.
    if (kInstallTime() < 0) kInstallTime.set(utcTimestamp());
    return kInstallTime();
}

void DataController::clearAll() {
    // The keys that survive a reset; everything else falls back to its default. The password is
    // listed by its literal key because it has no stored member to take the key from, so the two
    // spellings must match.
    std::vector<std::string_view> kept{firstLaunchVersion.key,
                                       offerRateCompleted.key,
                                       offerFacebookCompleted.key,
                                       offerTwitterCompleted.key,
                                       offerSigninCompleted.key,
                                       offerAppCompleted.key,
                                       user_id.key,
                                       "pass",
                                       vipPoint.key};
    // Keeps the ids of reminders already scheduled, so they can still be identified after the
    // reset.
    for (const Whole& id : pushIDs) {
        kept.emplace_back(id.key);
    }
    prefs().deleteAll(kept);
    announceReplacement();
}

void DataController::LoadGame(const GameSnapshotData& snapshot) {
    // Nothing is kept, so a value that the snapshot does not carry reads as its default
    // afterwards.
    prefs().deleteAll();
    playerName.set(snapshot.PlayerName);
    // Compared with the default level, as the store has just been wiped, so a restored level above
    // 1 raises levelChanged while the rest is still missing. Handlers get the complete state with
    // the final stateReplaced.
    setLevel(snapshot.Level);
    user_id.set(snapshot.UserID);
    currentMissionId.set(snapshot.CurrentMissionID);
    playerCountry.set(snapshot.Country);
    vipPoint.set(snapshot.VipPoint);
    // Set directly, so that the restored balance is not logged as a movement; the log was wiped
    // and starts empty.
    kCoins.set(snapshot.Coins);
    tickets.set(snapshot.Tickets);
    firstLaunchVersion.set(snapshot.FirstLaunchVersion);
    offerRateCompleted.set(snapshot.OfferRateCompleted);
    offerFacebookCompleted.set(snapshot.OfferFacebookCompleted);
    offerTwitterCompleted.set(snapshot.OfferTwitterCompleted);
    offerSigninCompleted.set(snapshot.OfferSigninCompleted);
    offerAppCompleted.set(snapshot.OfferAppCompleted);
    kCustomRaceLocked.set(snapshot.CustomizableModeLocked);
    // Comes before the purchases are restored. With the store wiped, no loan is running, so set()
    // leaves no loan mark, and the read made for its event returns the model as stored.
    lastSelectedCarModel.set(snapshot.LastSelectedCarModel);
    for (std::size_t index = 0; index < kSnapshotFlags.size(); ++index) {
        // Flags are matched by position alone, so kSnapshotFlags and the snapshot must keep the
        // same order, with at least as many flags in the snapshot.
        kSnapshotFlags[index].stored.set(snapshot.flags[index]);
    }
    tutorialStep.set(snapshot.controlTutorialStpes);
    restoreCollections(snapshot);
    announceReplacement();
}

}  // namespace brakmoor
