/*
 * Dresses and lights the bike at the start, then derives wheel spin and speed each frame from how
 * far the object moved along z.
 */
#include "menus/story/StoryBike.h"

#include "platform/Process.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/CarController.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {

void StoryBike::start() {
    bike_ = object().getInChildren<CarController>();
    bike_->object().get<BikeLooks>()->dress(bike_->carData(), 0, 0, 0);
    bike_->SetMirrors(false);
    bike_->SetLights(true);
    SetRider(*bike_);
}

void StoryBike::update() {
    constexpr float kKmhPerMetreASecond = 3.6f;
    const float z = object().position().z;
    const float rolled = z - std::exchange(lastZ_, z);
    bike_->spinWheels(rolled);
    // Rolling 0.5 in 0.02 seconds is 25 metres a second, or 90 km/h. A frame of no duration keeps
    // the last speed, as dividing by it would be meaningless.
    if (frameTime().delta > 0.f) bike_->currentSpeed = rolled / frameTime().delta * kKmhPerMetreASecond;
}

}  // namespace brakmoor
