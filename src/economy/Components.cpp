#include "economy/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerEconomyComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
