// Registers what the templates of bikes, riders and traffic use besides their controllers.
#pragma once

namespace brakmoor {

class ComponentRegistry;

void registerVehicleComponents(ComponentRegistry& registry);

}  // namespace brakmoor
