#include "platform/Components.h"

#include "platform/render/Components.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerEngineComponents(ComponentRegistry& registry) {
    registerRenderComponents(registry);
}

}  // namespace brakmoor
