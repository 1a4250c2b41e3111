// Builds a bike for a race from its template: dressed, prepared and with its rider.
#pragma once

#include <string_view>

namespace brakmoor {

class CarController;
class RiderController;

/// In the looks that the player chose last. A model that the catalogue lacks gives its first bike.
CarController& InstantiatePlayer(std::string_view model);

/// The see-through bike of an online opponent; the numbers are places in the model's lists of looks.
CarController& InstantiateOpponent(std::string_view model, int colorID, int decalID, int tireID);

/// Seats the rider that the bike's record names.
RiderController& SetRider(CarController& bike);

}  // namespace brakmoor
