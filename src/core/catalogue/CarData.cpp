/*
 * Works out what a bike can do and what its next upgrade costs, from the catalogue's figures and
 * the player's stored progress. The bike itself stays constant: levels, ownership and chosen looks
 * are read from and written to DataController under the model id. One table of rules serves all
 * five upgrade kinds, so prices, current values and maximums share the same path.
 */
#include "core/catalogue/CarData.h"

#include "core/player/DataController.h"

namespace brakmoor {
namespace {

// The member pointers let one formula serve every kind: they name the CarData fields that hold its
// base value and its cap.
struct UpgradeRule {
    float CarData::*base;
    int CarData::*cap;
    /// A level adds factor × step; the maximum that the garage shows counts `stepOfMaximum` instead.
    float factor;
    float step;
    float stepOfMaximum;
    /// The bike's price over the first is what level 0 costs, and over the second what each level adds.
    float firstPriceDivisor;
    float levelPriceDivisor;
};

/// In the order of UpgradeKind.
constexpr std::array<UpgradeRule, 5> kUpgradeRules{{
    {&CarData::maxSpeed, &CarData::maxSpeedMaxUpgrades, 160.f, 0.031f, 0.03f, 33.f, 70.f},
    {&CarData::acceleration, &CarData::accelerationMaxUpgrades, 100.f, 0.03f, 0.03f, 35.f, 75.f},
    {&CarData::handling, &CarData::handlingMaxUpgrades, 250.f, 0.03f, 0.03f, 50.f, 90.f},
    {&CarData::braking, &CarData::brakingMaxUpgrades, 250.f, 0.03f, 0.03f, 50.f, 100.f},
    {&CarData::nitro, &CarData::nitroMaxUpgrades, 1.f, 1.f, 1.f, 30.f, 50.f},
}};

constexpr float kPriceStep = 100.f;

// The enum's number is the index, so a new or moved UpgradeKind needs the same change in the
// table.
const UpgradeRule& ruleOf(UpgradeKind kind) {
    return kUpgradeRules[static_cast<int>(kind)];
}

// Sums the five kinds as given by `value`, which is either upgraded or maxUpgraded, so both
// ratings are built alike.
int rating(const CarData& car, float (CarData::*value)(UpgradeKind) const) {
    using enum UpgradeKind;
    float sum = 0.f;
    // The order decides how the sum rounds.
    for (const UpgradeKind kind : {Acceleration, Braking, Handling, MaxSpeed, Nitro}) {
        sum += (car.*value)(kind);
    }
    return saturated(sum);
}

}  // namespace

float CarData::baseValue(UpgradeKind kind) const {
    return this->*ruleOf(kind).base;
}

int CarData::maxUpgrades(UpgradeKind kind) const {
    return this->*ruleOf(kind).cap;
}

int CarData::upgradeLevel(UpgradeKind kind) const {
    // A damaged value or a cloud save may hold more than the bike can take.
    return std::clamp(DataController::getUpgradeLevelForCar(model, kind), 0, maxUpgrades(kind));
}

void CarData::increaseUpgradeLevel(UpgradeKind kind) const {
    DataController::increaseUpgradeLevel(model, kind);
}

int CarData::upgradePrice(UpgradeKind kind) const {
    const UpgradeRule& rule = ruleOf(kind);
    // Multiplied as long long, because level times price could overflow an int.
    const auto levelTimesPrice = static_cast<float>(static_cast<long long>(upgradeLevel(kind)) * price);
    const float exact =
        static_cast<float>(price) / rule.firstPriceDivisor + levelTimesPrice / rule.levelPriceDivisor;
    // Rounds down to whole hundreds. For MaxSpeed on a bike of 10000 at level 2, 303.0 + 285.7 =
    // 588.7 becomes 500. A bike priced 0 has upgrades priced 0.
    return saturated(double{std::floor(exact / kPriceStep)} * kPriceStep);
}

// Five MaxSpeed levels add 5 × 160 × 0.031 = 24.8 to the base value.
float CarData::upgraded(UpgradeKind kind) const {
    return baseValue(kind) + static_cast<float>(upgradeLevel(kind)) * ruleOf(kind).factor * ruleOf(kind).step;
}

// Five MaxSpeed levels count as 24 here, not 24.8; for the other kinds the two steps are equal.
float CarData::maxUpgraded(UpgradeKind kind) const {
    return baseValue(kind) +
           static_cast<float>(maxUpgrades(kind)) * ruleOf(kind).factor * ruleOf(kind).stepOfMaximum;
}

int CarData::currentPR() const {
    return rating(*this, &CarData::upgraded);
}

int CarData::maxPR() const {
    return rating(*this, &CarData::maxUpgraded);
}

bool CarData::isPurchased() const {
    // A bike priced 0 counts as owned without a look at the store, whatever setPurchased has
    // recorded.
    return price == 0 || DataController::isCarPurchased(model);
}

void CarData::setPurchased(bool purchased) const {
    DataController::setCarPurchased(model, purchased);
}

// The reference points into this bike's own list, so it lasts no longer than the bike.
const CarColor& CarData::lastSelectedColor() const {
    return itemOrFirst(availableColors, DataController::getLastSelectedColorForCar(model));
}

const CarDecal& CarData::lastSelectedDecal() const {
    return itemOrFirst(availableDecals, DataController::getLastSelectedDecalForCar(model));
}

const CarTire& CarData::lastSelectedTire() const {
    return itemOrFirst(availableTires, DataController::getLastSelectedTiresForCar(model));
}

// Stores just the index, so the colour must come from this bike's list; the same place in another
// bike's list may be another look.
void CarData::select(const CarColor& color) const {
    DataController::setLastSelectedColorForCar(model, color.index);
}

void CarData::select(const CarDecal& decal) const {
    DataController::setLastSelectedDecalForCar(model, decal.index);
}

void CarData::select(const CarTire& tire) const {
    DataController::setLastSelectedTiresForCar(model, tire.index);
}

}  // namespace brakmoor
