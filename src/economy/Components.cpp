/*
 * Enters ten controller types of the economy in the component registry that the caller passes in,
 * each under a text name equal to its class name.
 */
#include "economy/Components.h"

#include "economy/cases/MiniGameController.h"
#include "economy/daily/DailyBonusController.h"
#include "economy/daily/DailyGiftController.h"
#include "economy/daily/DailyLoginBonusController.h"
#include "economy/garage/GarageCameraController.h"
#include "economy/garage/GarageController.h"
#include "economy/offers/FreeCarPopupController.h"
#include "economy/offers/PromotionController.h"
#include "economy/share/ShareController.h"
#include "economy/store/StoreController.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

// The names are plain text that the compiler does not compare with the types. Renaming a class
// leaves its string as it was, so whatever looks the component up by name depends on the string
// here.
void registerEconomyComponents(ComponentRegistry& registry) {
    registry.add<MiniGameController>("MiniGameController");
    registry.add<DailyBonusController>("DailyBonusController");
    registry.add<DailyGiftController>("DailyGiftController");
    registry.add<DailyLoginBonusController>("DailyLoginBonusController");
    registry.add<GarageCameraController>("GarageCameraController");
    registry.add<GarageController>("GarageController");
    registry.add<FreeCarPopupController>("FreeCarPopupController");
    registry.add<PromotionController>("PromotionController");
    registry.add<StoreController>("StoreController");
    registry.add<ShareController>("ShareController");
}

}  // namespace brakmoor
