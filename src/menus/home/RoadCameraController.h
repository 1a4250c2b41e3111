// The player's bike behind the home screen: it rides into view, keeps pace with the camera, and rides off.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class CarController;

class RoadCameraController : public Component {
public:
    /// The empty model leaves the road empty.
    void ChangeCar(const std::string& carModel);
    void ShowMoto();
    void GoMoto();
    void HideMoto();

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    struct Pose;
    enum class Ride { None, Coming, Going };

    /// Moves everything by that share of the way, and ends the ride once the camera is there.
    void approach(const Pose& pose, float share);

    Handle<Object> roadCameraContainer;
    Handle<Object> roadCameraOrbit;
    Handle<CarController> currentCar;
    Handle<Object> lookatPivot;
    /// Metres a second at which the whole rig is carried along the road; the wheels turn to match.
    float cruiseSpeed = 0.f;
    Ride ride_ = Ride::None;
    /// Seconds since the ride-off began.
    float totalTime = 0.f;
};

}  // namespace brakmoor
