#include "standins/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "standins/ads/AdScreen.h"

namespace brakmoor {

void registerStandInComponents(ComponentRegistry& registry) {
    registry.add<AdScreen>("AdScreen");
}

}  // namespace brakmoor
