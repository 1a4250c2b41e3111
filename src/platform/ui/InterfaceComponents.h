// The kinds of interface element that layouts may name.
#pragma once

namespace brakmoor {

class ComponentRegistry;

void registerInterfaceComponents(ComponentRegistry& registry);

}  // namespace brakmoor
