/*
 * Enters the race's component classes in a registry under text names, some directly and the others
 * through the level and vehicle helpers called last. The keys here are plain strings, so renaming
 * a class leaves the name it is registered under unchanged.
 */
#include "race/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "race/bike/CarController.h"
#include "race/bike/Components.h"
#include "race/camera/CameraController.h"
#include "race/director/GameController.h"
#include "race/level/Components.h"
#include "race/sound/SoundController.h"
#include "race/traffic/AIController.h"
#include "race/traffic/TrafficController.h"

namespace brakmoor {

void registerRaceComponents(ComponentRegistry& registry) {
    registry.add<GameController>("GameController");
    registry.add<CarController>("CarController");
    registry.add<TrafficController>("TrafficController");
    registry.add<AIController>("AIController");
    registry.add<CameraController>("CameraController");
    registry.add<SoundController>("SoundController");
    registerLevelComponents(registry);
    registerVehicleComponents(registry);
}

}  // namespace brakmoor
