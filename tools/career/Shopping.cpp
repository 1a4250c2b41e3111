/*
 * Spends the coins kept by DataController on the bike whose model is stored there as last
 * selected. That model is the link between calls: reading, upgrading and lending all look the bike
 * up through it, so buying or lending changes what the next call works on.
 */
#include "Shopping.h"

#include <fmt/core.h>

#include "core/player/DataController.h"

namespace brakmoor {
namespace {

const CarData& ridden() {
    return getCarWithModel(DataController::lastSelectedCarModel());
}

}  // namespace

BikeState BikeState::current() {
    const CarData& bike = ridden();
    BikeState state{bike.model, {}, fmt::format("{} ({:.0f} km/h)", bike.name, bike.upgradedMaxSpeed())};
    for (const UpgradeKind kind : enumValues<UpgradeKind>()) {
        state.levels[kind] = bike.upgradeLevel(kind);
    }
    return state;
}

void BikeState::lend() const {
    DataController::lastSelectedCarModel.set(model);
    // Levels are only ever raised, one at a time, so one already at or above the saved level stays
    // as it is.
    for (const auto& [kind, level] : levels) {
        while (ridden().upgradeLevel(kind) < level) {
            ridden().increaseUpgradeLevel(kind);
        }
    }
}

void buyBike(const CarData& bike) {
    DataController::removeCoins(bike.price, CoinTransactionType::CARPURCHASE);
    bike.setPurchased(true);
    DataController::lastSelectedCarModel.set(bike.model);
}

Purchase improveBike() {
    const CarData& bike = ridden();
    const auto faster = std::ranges::find_if(
        cars(), [&](const CarData& other) { return other.maxSpeed > bike.upgradedMaxSpeed(); });
    if (faster != cars().end() && faster->price <= DataController::coins()) {
        buyBike(*faster);
        return Purchase::Made;
    }

    Purchase result = faster == cars().end() ? Purchase::NothingLeft : Purchase::TooDear;
    for (const UpgradeKind kind : enumValues<UpgradeKind>()) {
        if (bike.upgradeLevel(kind) >= bike.maxUpgrades(kind)) continue;
        // Each purchase lowers the coins that the next kind is checked against. With 100 coins and
        // prices of 60 and 50, the first is bought and the second passed over.
        if (bike.upgradePrice(kind) > DataController::coins()) {
            if (result != Purchase::Made) result = Purchase::TooDear;
            continue;
        }
        DataController::removeCoins(bike.upgradePrice(kind), CoinTransactionType::CARUPGRADE);
        bike.increaseUpgradeLevel(kind);
        result = Purchase::Made;
    }
    return result;
}

}  // namespace brakmoor
