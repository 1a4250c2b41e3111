#include "standins/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerStandInComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
