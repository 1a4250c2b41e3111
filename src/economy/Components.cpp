#include "economy/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "economy/share/ShareController.h"

namespace brakmoor {

void registerEconomyComponents(ComponentRegistry& registry) {
    registry.add<ShareController>("ShareController");
}

}  // namespace brakmoor
