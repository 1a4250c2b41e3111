#include "menus/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "menus/missions/MissionsController.h"

namespace brakmoor {

void registerMenuComponents(ComponentRegistry& registry) {
    registry.add<MissionsController>("MissionsController");
}

}  // namespace brakmoor
