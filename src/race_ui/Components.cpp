#include "race_ui/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "race_ui/controls/InputController.h"
#include "race_ui/hud/InGameController.h"
#include "race_ui/hud/NotificationWidget.h"
#include "race_ui/hud/PauseController.h"
#include "race_ui/hud/PoliceUIController.h"

namespace brakmoor {

void registerRaceUiComponents(ComponentRegistry& registry) {
    registry.add<InputController>("InputController");
    registry.add<InGameController>("InGameController");
    registry.add<PauseController>("PauseController");
    registry.add<PoliceUIController>("PoliceUIController");
    registry.add<NotificationWidget>("NotificationWidget");
}

}  // namespace brakmoor
