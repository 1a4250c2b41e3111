// The components of the renderer that scenes and templates may name.
#pragma once

namespace brakmoor {

class ComponentRegistry;

void registerRenderComponents(ComponentRegistry& registry);

}  // namespace brakmoor
