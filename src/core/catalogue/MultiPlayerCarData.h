// A bike as its owner has upgraded and dressed it: what online races send, and what its photo is taken of.
#pragma once

#include "core/catalogue/CarData.h"

namespace brakmoor {

struct MultiPlayerCarData {
    std::string CarModel;
    int CarPR = 0;
    // Places in the bike's lists of looks.
    int ColorID = 0;
    int DecalID = 0;
    int TireID = 0;
    float MaxSpeed = 0.f;
    float Braking = 0.f;
    float Handling = 0.f;
    float Acceleration = 0.f;
    float Nitro = 0.f;

    /// The player's own, as it stands now.
    static MultiPlayerCarData of(const CarData& bike) {
        return {bike.model,
                bike.currentPR(),
                bike.lastSelectedColor().index,
                bike.lastSelectedDecal().index,
                bike.lastSelectedTire().index,
                bike.upgradedMaxSpeed(),
                bike.upgradedBraking(),
                bike.upgradedHandling(),
                bike.upgradedAcceleration(),
                bike.upgradedNitro()};
    }

    void fields(auto& field) {
        field("CarModel", CarModel);
        field("CarPR", CarPR);
        field("ColorID", ColorID);
        field("DecalID", DecalID);
        field("TireID", TireID);
        field("MaxSpeed", MaxSpeed);
        field("Braking", Braking);
        field("Handling", Handling);
        field("Acceleration", Acceleration);
        field("Nitro", Nitro);
    }
};

}  // namespace brakmoor
