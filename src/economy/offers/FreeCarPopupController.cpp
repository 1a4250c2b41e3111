/*
 * Waits for the event that a free bike was granted, then opens itself with the hours of the loan
 * and a picture of the bike.
 */
#include "economy/offers/FreeCarPopupController.h"

#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/application/Dialogs.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {

void FreeCarPopupController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("loanLabel", messageLabel);
    scene.reference("carTexture", carTexture);
    scene.handler("closeFreeBike", [this] { hide(); });
}

void FreeCarPopupController::onEnable() {
    // The popup has no opening call from outside here; this event brings in the model and the
    // hours.
    listen(dialogs().freeCarGranted, &FreeCarPopupController::announce);
}

void FreeCarPopupController::announce(const std::string& carModel, int hours) {
    display();
    // The translated sentence holds "%1" where the number of hours goes.
    messageLabel->setText(replaceAll(translate("freecardescription"), "%1", std::to_string(hours)));
    carTexture->setTexture(MultiPlayerRenderCamera::instance().getCarTexture(carModel));
    MenuSoundController::playFromPool(AudioType::UI_POPUP);
}

}  // namespace brakmoor
