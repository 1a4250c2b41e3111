// One bike of the catalogue in assets/data/bikes.json, and what the player's upgrades make of it.
#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/catalogue/GarageItem.h"

namespace brakmoor {

struct CarData {
    /// The id in stored keys and template names.
    std::string model;
    /// What the player reads.
    std::string name;
    int index = 0;
    RiderType rider = RiderType::Biker;
    int suitIndex = 0;
    /// In coins; 0 is owned from the start.
    int price = 0;
    bool hasExtraLife = false;
    /// km/h.
    float maxSpeed = 0.f;
    float braking = 0.f;
    float handling = 0.f;
    float acceleration = 0.f;
    /// Seconds of boost.
    float nitro = 0.f;
    int maxSpeedMaxUpgrades = 0;
    int brakingMaxUpgrades = 0;
    int handlingMaxUpgrades = 0;
    int accelerationMaxUpgrades = 0;
    int nitroMaxUpgrades = 0;
    std::string engineSoundID;
    int maxEngineGear = 1;
    /// How far the bike leans, and how far its rider folds.
    float xRotationFactor = 20.f;
    float riderFoldFactor = 1.f;
    /// Width and length in metres.
    Vec2 size{0.f};
    std::vector<CarColor> availableColors;
    std::vector<CarDecal> availableDecals;
    std::vector<CarTire> availableTires;

    float baseValue(UpgradeKind kind) const;
    int maxUpgrades(UpgradeKind kind) const;
    int upgradeLevel(UpgradeKind kind) const;
    /// The caller takes the price and minds the cap.
    void increaseUpgradeLevel(UpgradeKind kind) const;
    /// Of the next level.
    int upgradePrice(UpgradeKind kind) const;
    float upgraded(UpgradeKind kind) const;
    float maxUpgraded(UpgradeKind kind) const;

    float upgradedMaxSpeed() const { return upgraded(UpgradeKind::MaxSpeed); }
    float upgradedBraking() const { return upgraded(UpgradeKind::Braking); }
    float upgradedHandling() const { return upgraded(UpgradeKind::Handling); }
    float upgradedAcceleration() const { return upgraded(UpgradeKind::Acceleration); }
    float upgradedNitro() const { return upgraded(UpgradeKind::Nitro); }
    /// The performance rating, now and with every upgrade.
    int currentPR() const;
    int maxPR() const;

    bool isPurchased() const;
    void setPurchased(bool purchased) const;
    // A stored choice that the list does not hold reads as the first.
    const CarColor& lastSelectedColor() const;
    const CarDecal& lastSelectedDecal() const;
    const CarTire& lastSelectedTire() const;
    void select(const CarColor& color) const;
    void select(const CarDecal& decal) const;
    void select(const CarTire& tire) const;

    void fields(auto& field) {
        field("model", model);
        field("name", name);
        field("rider", rider);
        field("suitIndex", suitIndex);
        field("price", price);
        field("hasExtraLife", hasExtraLife);
        field("maxSpeed", maxSpeed);
        field("braking", braking);
        field("handling", handling);
        field("acceleration", acceleration);
        field("nitro", nitro);
        field("maxSpeedMaxUpgrades", maxSpeedMaxUpgrades);
        field("brakingMaxUpgrades", brakingMaxUpgrades);
        field("handlingMaxUpgrades", handlingMaxUpgrades);
        field("accelerationMaxUpgrades", accelerationMaxUpgrades);
        field("nitroMaxUpgrades", nitroMaxUpgrades);
        field("engineSoundID", engineSoundID);
        field("maxEngineGear", maxEngineGear);
        field("xRotationFactor", xRotationFactor);
        field("riderFoldFactor", riderFoldFactor);
        field("size", size);
        field("availableColors", availableColors);
        field("availableDecals", availableDecals);
        field("availableTires", availableTires);
    }
};

/// Loaded and checked on first use; never empty.
const std::vector<CarData>& cars();
/// The first bike when the catalogue has no such model.
const CarData& getCarWithModel(std::string_view model);

/// The item at that index, or the first; for indexes from the store or the network.
template <class Item>
const Item& itemOrFirst(const std::vector<Item>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[index] : items.front();
}

}  // namespace brakmoor
