// The components of this folder that scenes and templates may name.
#pragma once

namespace brakmoor {

class ComponentRegistry;

void registerCoreComponents(ComponentRegistry& registry);

}  // namespace brakmoor
