#include "race_ui/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerRaceUiComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
