/*
 * Enters the service components in the registry, each under a text name equal to its class name. A
 * new component here needs both its header and its own add() line with a distinct name.
 */
#include "services/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "services/ads/AdAnalytics.h"
#include "services/ads/AdManager.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "services/games/PlayGamesController.h"

namespace brakmoor {

void registerServiceComponents(ComponentRegistry& registry) {
    registry.add<AdAnalytics>("AdAnalytics");
    registry.add<AdManager>("AdManager");
    registry.add<ApplicationController>("ApplicationController");
    registry.add<QXAnalytics>("QXAnalytics");
    registry.add<PlayGamesController>("PlayGamesController");
}

}  // namespace brakmoor
