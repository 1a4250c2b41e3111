#include "race/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerRaceComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
