// Seats a rider on every bike of the scene and looks out from the last one, to check how the rig fits.
#pragma once

#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class CarController;
class RiderController;

/// XML: reflectionTexture, motorLights, trafficLights; editMode="false" with steeringAngle and currentSpeed
/// to try the lean; contactBox to see what the bike collides with.
class Test : public Component {
protected:
    virtual void setGlobals() const;
    virtual void adjustRig(CarController& bike, RiderController& rider);

    TexturePtr reflectionTexture_;

private:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override;

    bool motorLights_ = false;
    bool trafficLights_ = false;
    bool editMode_ = true;
    bool contactBox_ = false;
    float steeringAngle_ = 0.f;
    float currentSpeed_ = 0.f;
    Handle<CarController> currentCar_;
};

/// The whole body follows the points: the hips go halfway from where this object stands to the saddle.
class Test1 final : public Test {
    void setGlobals() const override;
    void adjustRig(CarController& bike, RiderController& rider) override;
};

}  // namespace brakmoor
