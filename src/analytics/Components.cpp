#include "analytics/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerAnalyticsComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
