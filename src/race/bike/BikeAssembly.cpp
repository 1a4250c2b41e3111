#include "race/bike/BikeAssembly.h"

#include "platform/scene/Scene.h"
#include "race/bike/RiderController.h"

namespace brakmoor {
namespace {

constexpr float kRaceScale = 1.1f;

CarController& createBike(std::string_view model, CarType type) {
    Object& object = instantiate("Cars/" + getCarWithModel(model).model);
    object.setLocalScale(Vec3(kRaceScale));
    CarController& bike = *Handle(object.get<CarController>());
    bike.carType = type;
    return bike;
}

}  // namespace

CarController& InstantiatePlayer(std::string_view model) {
    CarController& bike = createBike(model, CarType::PLAYER);
    bike.prepareForGame();
    return bike;
}

CarController& InstantiateOpponent(std::string_view model, int, int, int) {
    CarController& bike = createBike(model, CarType::OPPONENT);
    bike.prepareForGame();
    return bike;
}

RiderController& SetRider(CarController& bike) {
    bike.riderController = Object::create("rider", bike.bodyTransform.get()).add<RiderController>();
    return *bike.riderController;
}

}  // namespace brakmoor
