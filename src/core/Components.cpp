#include "core/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerCoreComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
