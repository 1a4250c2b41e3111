#include "economy/Components.h"

#include "economy/share/ShareController.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerEconomyComponents(ComponentRegistry& registry) {
    registry.add<ShareController>("ShareController");
}

}  // namespace brakmoor
