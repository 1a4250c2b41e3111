#include "services/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerServiceComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
