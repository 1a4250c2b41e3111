// The components of levels and weather that scenes and templates may name.
#pragma once

namespace brakmoor {

class ComponentRegistry;

void registerLevelComponents(ComponentRegistry& registry);

}  // namespace brakmoor
