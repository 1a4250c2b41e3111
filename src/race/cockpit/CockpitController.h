// A cockpit that belongs to a scene rather than to a bike's model: it rides along with the player's bike,
// turns a handlebar with a pair of arms on it, and moves two needles.
#pragma once

#include "platform/base/Curve.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class CarController;

class CockpitController : public Component {
private:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override;
    /// After the bike.
    int order() const override { return 1; }

    /// The template of the arms.
    std::string driverPrefab_;
    Handle<Object> wheelTransform_;
    Handle<Object> pinForSpeed_;
    Handle<Object> pinForRPM_;
    /// A needle's degrees over km/h, and over the engine speed.
    Curve curveForSpeed_;
    Curve curveForRPM_;
    Handle<CarController> carController_;
};

}  // namespace brakmoor
