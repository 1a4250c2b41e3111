/*
 * Builds race bikes from templates in steps whose order matters: createBike makes the object and
 * sets its type, and prepareForGame then readies it for the race. prepareForGame itself calls
 * SetRider, so a bike that either builder returns already has its rider.
 */
#include "race/bike/BikeAssembly.h"

#include "platform/base/Enum.h"
#include "platform/scene/Scene.h"
#include "race/bike/CarController.h"
#include "race/bike/RiderController.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {
namespace {

/// A little larger than life, to hold its own among the cars.
constexpr float kRaceScale = 1.1f;

CarController& createBike(std::string_view model, CarType type) {
    Object& object = instantiate("Cars/" + getCarWithModel(model).model);
    object.setLocalScale(Vec3(kRaceScale));
    CarController& bike = *object.get<CarController>();
    // Set before prepareForGame, which reads the type to decide on contacts, engine sound and
    // mirrors.
    bike.carType = type;
    return bike;
}

}  // namespace

CarController& InstantiatePlayer(std::string_view model) {
    CarController& bike = createBike(model, CarType::PLAYER);
    bike.object().get<BikeLooks>()->dressAsChosen(bike.carData());
    bike.prepareForGame();
    return bike;
}

CarController& InstantiateOpponent(std::string_view model, int colorID, int decalID, int tireID) {
    CarController& bike = createBike(model, CarType::OPPONENT);
    bike.prepareForGame();
    BikeLooks& looks = *bike.object().get<BikeLooks>();
    looks.dress(bike.carData(), colorID, decalID, tireID);
    looks.SetOpponentShaders();
    return bike;
}

// The rider hangs under bodyTransform, so it leans and pitches with the body. The bike keeps its
// handle for blinking and hiding.
RiderController& SetRider(CarController& bike) {
    Object& person =
        instantiate("Driver/" + std::string(enumName(bike.carData().rider)), bike.bodyTransform.get());
    RiderController& rider = *person.get<RiderController>();
    rider.mount(bike);
    bike.riderController = &rider;
    return rider;
}

}  // namespace brakmoor
