// How a careful player spends: only after a loss, and on the cheapest step that makes the bike faster.
#pragma once

#include <map>

#include "core/catalogue/CarData.h"

namespace brakmoor {

/// A bike with its upgrades, as it was at one moment.
struct BikeState {
    std::string model;
    std::map<UpgradeKind, int> levels;
    /// Such as "Piko 125 (145 km/h)".
    std::string description;

    static BikeState current();
    /// Gives it to a new player for nothing.
    void lend() const;
};

void buyBike(const CarData& bike);

enum class Purchase { Made, TooDear, NothingLeft };

/// A faster bike if one is within reach, or else a level of each upgrade that is.
Purchase improveBike();

}  // namespace brakmoor
