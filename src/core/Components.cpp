/*
 * Ties component names to the classes behind them; a string changed here would no longer match the
 * scenes and templates that use it.
 */
#include "core/Components.h"

#include "core/player/DataController.h"
#include "core/racing/MissionsManager.h"
#include "core/racing/RacingController.h"
#include "core/util/NotifySystem.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerCoreComponents(ComponentRegistry& registry) {
    registry.add<DataController>("DataController");
    registry.add<MissionsManager>("MissionsManager");
    registry.add<NotifySystem>("NotifySystem");
    registry.add<RacingController>("RacingController");
}

}  // namespace brakmoor
