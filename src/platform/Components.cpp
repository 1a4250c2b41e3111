#include "platform/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
