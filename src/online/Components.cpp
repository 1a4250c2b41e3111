/*
 * Enters the online components in the registry, each under a string equal to its class name. The
 * string is a key separate from the type, so renaming a class does not change it by itself.
 */
#include "online/Components.h"

#include "online/client/MultiplayerConnection.h"
#include "online/race/MultiPlayerTrafficController.h"
#include "online/race/MultiPlayerUIController.h"
#include "online/race/OnlineRaceController.h"
#include "online/race/Rematch.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerOnlineComponents(ComponentRegistry& registry) {
    registry.add<MultiplayerConnection>("MultiplayerConnection");
    registry.add<MultiPlayerTrafficController>("MultiPlayerTrafficController");
    registry.add<MultiPlayerUIController>("MultiPlayerUIController");
    registry.add<OnlineRaceController>("OnlineRaceController");
    registry.add<Rematch>("Rematch");
}

}  // namespace brakmoor
