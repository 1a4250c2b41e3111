#include "menus/Components.h"

#include "menus/missions/MissionsController.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerMenuComponents(ComponentRegistry& registry) {
    registry.add<MissionsController>("MissionsController");
}

}  // namespace brakmoor
