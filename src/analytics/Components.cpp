/*
 * Makes the demo component known by name to the registry it is given.
 */
#include "analytics/Components.h"

#include "analytics/AnalyticsDemo.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerAnalyticsComponents(ComponentRegistry& registry) {
    registry.add<AnalyticsDemo>("AnalyticsDemo");
}

}  // namespace brakmoor
