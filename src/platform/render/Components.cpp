/*
 * Enters the renderer's components in the registry, each under a string spelled like its C++ type.
 * The string is the tag that XML uses, as CompileAhead's header shows, so changing one here breaks
 * the scenes that write it.
 */
#include "platform/render/Components.h"

#include "platform/render/Camera.h"
#include "platform/render/CompileAhead.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShaderValues.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<CompileAhead>("CompileAhead");
    registry.add<Lighting>("Lighting");
    registry.add<Model>("Model");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<Quad>("Quad");
    registry.add<ShaderValues>("ShaderValues");
    registry.add<SpotLight>("SpotLight");
}

}  // namespace brakmoor
