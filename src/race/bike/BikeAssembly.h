// Builds the bikes of a race from their templates, dresses them and seats their riders.
#pragma once

#include "race/bike/CarController.h"

namespace brakmoor {

/// In the looks that the player chose, and prepared for the race. An unknown model gives the first bike.
CarController& InstantiatePlayer(std::string_view model);
/// See-through when near. An index that the bike's list lacks gives its first look.
CarController& InstantiateOpponent(std::string_view model, int colorID, int decalID, int tireID);

RiderController& SetRider(CarController& bike);

}  // namespace brakmoor
