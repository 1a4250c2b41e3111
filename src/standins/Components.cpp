#include "standins/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "standins/ServiceSheet.h"
#include "standins/ads/AdScreen.h"
#include "standins/ads/BannerTips.h"
#include "standins/games/SavePicker.h"

namespace brakmoor {

// Call it before loading anything that uses these names.
void registerStandInComponents(ComponentRegistry& registry) {
    registry.add<AdScreen>("AdScreen");
    registry.add<BannerTips>("BannerTips");
    registry.add<ServiceSheet>("ServiceSheet");
    registry.add<SavePicker>("SavePicker");
}

}  // namespace brakmoor
