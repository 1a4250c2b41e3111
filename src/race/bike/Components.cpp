/*
 * Ties the names by which templates ask for a component to the C++ types behind them, for riders,
 * exhausts, traffic paint and the cockpit. The strings in braces name further components that go
 * with an entry.
 */
#include "race/bike/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "race/bike/ExhaustController.h"
#include "race/bike/RiderController.h"
#include "race/cockpit/CockpitController.h"
#include "race/cockpit/Dashboard.h"
#include "race/cockpit/DriverController.h"
#include "race/cockpit/SteeringWheel.h"
#include "race/traffic/TrafficPaint.h"

namespace brakmoor {

void registerVehicleComponents(ComponentRegistry& registry) {
    // RiderController::bind fetches both of these from its own object, so they belong in the list.
    registry.add<RiderController>("RiderController", {"Model", "BipedIK"});
    registry.add<ExhaustController>("ExhaustController");
    registry.add<TrafficPaint>("TrafficPaint", {"Model"});
    registry.add<Dashboard>("Dashboard");
    registry.add<CockpitController>("CockpitController");
    registry.add<DriverController>("DriverController");
    registry.add<SteeringWheel>("SteeringWheel", {"Camera"});
    // Nothing falls in this game: the kind is only a mark for templates.
    registry.alias("GravityController", {});
}

}  // namespace brakmoor
