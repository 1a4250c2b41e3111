/*
 * Enters the component types of the race interface in the caller's registry, each under its class
 * name as text.
 */
#include "race_ui/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "race_ui/controls/InputController.h"
#include "race_ui/hud/InGameController.h"
#include "race_ui/hud/NotificationWidget.h"
#include "race_ui/hud/PauseController.h"
#include "race_ui/hud/PoliceUIController.h"
#include "race_ui/lesson/TutorialController.h"
#include "race_ui/missions/MissionsUIController.h"
#include "race_ui/offer/ExtraLifeUIController.h"
#include "race_ui/results/GameOverController.h"
#include "race_ui/standings/BonusPanel.h"
#include "race_ui/standings/RaceEndScreen.h"
#include "race_ui/standings/RacingUIController.h"

namespace brakmoor {

void registerRaceUiComponents(ComponentRegistry& registry) {
    // The compiler checks the type but not the text beside it, so a renamed class still builds
    // with its old name registered. A new component of this interface needs its header included
    // above and a line of its own here.
    registry.add<InputController>("InputController");
    registry.add<InGameController>("InGameController");
    registry.add<PauseController>("PauseController");
    registry.add<PoliceUIController>("PoliceUIController");
    registry.add<NotificationWidget>("NotificationWidget");
    registry.add<TutorialController>("TutorialController");
    registry.add<MissionsUIController>("MissionsUIController");
    registry.add<ExtraLifeUIController>("ExtraLifeUIController");
    registry.add<GameOverController>("GameOverController");
    registry.add<BonusPanel>("BonusPanel");
    registry.add<RaceEndScreen>("RaceEndScreen");
    registry.add<RacingUIController>("RacingUIController");
}

}  // namespace brakmoor
