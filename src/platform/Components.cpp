/*
 * Enters the engine's own component types in the registry, each under its name. The Runtime's
 * constructor calls this once, so they are there before the game registers components of its own.
 */
#include "platform/Components.h"

#include "platform/animation/Animator.h"
#include "platform/animation/BipedIK.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Components.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/InterfaceComponents.h"

namespace brakmoor {

void registerEngineComponents(ComponentRegistry& registry) {
    registry.add<Animator>("Animator");
    registry.add<AudioSource>("AudioSource");
    registry.add<AudioListener>("AudioListener");

    registerRenderComponents(registry);
    registerInterfaceComponents(registry);
    registry.add<BipedIK>("BipedIK");
}

}  // namespace brakmoor
