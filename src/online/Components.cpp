#include "online/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerOnlineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
