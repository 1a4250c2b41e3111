/*
 * Tells the component registry under which name each class for levels and weather is found.
 */
#include "race/level/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "race/level/GameFlareController.h"
#include "race/level/GroundLight.h"
#include "race/level/LevelController.h"
#include "race/level/LevelTile.h"
#include "race/level/LightningController.h"
#include "race/level/LocomotiveController.h"
#include "race/level/MirrorReflection.h"
#include "race/level/MirrorView.h"
#include "race/level/Overcast.h"
#include "race/level/ParticleSortingLayer.h"
#include "race/level/RainController.h"
#include "race/level/RotateZ.h"
#include "race/level/SnowController.h"

namespace brakmoor {

// The string is what scenes and templates name, the template argument the class behind it. The two
// are independent: a class may be renamed, but its string must stay, or data that names it no
// longer matches. A new component needs its header above and a line here.
void registerLevelComponents(ComponentRegistry& registry) {
    registry.add<GameFlareController>("GameFlareController");
    registry.add<GroundLight>("GroundLight");
    registry.add<LevelController>("LevelController");
    registry.add<LevelTile>("LevelTile");
    registry.add<LightningController>("LightningController");
    registry.add<LocomotiveController>("LocomotiveController");
    registry.add<MirrorReflection>("MirrorReflection");
    registry.add<MirrorView>("MirrorView");
    registry.add<Overcast>("Overcast");
    registry.add<ParticleSortingLayer>("ParticleSortingLayer");
    registry.add<RainController>("RainController");
    registry.add<RotateZ>("RotateZ");
    registry.add<SnowController>("SnowController");
}

}  // namespace brakmoor
