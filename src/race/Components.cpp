#include "race/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "race/level/Components.h"

namespace brakmoor {

void registerRaceComponents(ComponentRegistry& registry) {
    registerLevelComponents(registry);
}

}  // namespace brakmoor
