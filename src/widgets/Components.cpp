#include "widgets/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "widgets/bikes/BikeLooks.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"

namespace brakmoor {

void registerWidgetComponents(ComponentRegistry& registry) {
    registry.add<BikeLooks>("BikeLooks", {"Model"});
    registry.add<MultiPlayerRenderCamera>("MultiPlayerRenderCamera");
}

}  // namespace brakmoor
