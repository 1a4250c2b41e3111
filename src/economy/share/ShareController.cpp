/*
 * Swaps the garage's controls and the top bar for a picture screen, and back again when it closes.
 * Sharing runs as a routine: it poses the screen, captures the finished frame, restores the
 * controls, then saves the picture and passes it to the share service. prompt_ tells the player's
 * own caption from the placeholder, both on opening and when posing.
 */
#include "economy/share/ShareController.h"

#include "core/settings/Config.h"
#include "platform/base/Files.h"
#include "platform/render/Frame.h"
#include "platform/scene/Bindings.h"
#include "platform/services/ShareService.h"
#include "platform/system/Clock.h"
#include "platform/text/Localization.h"
#include "platform/ui/widgets/InputField.h"
#include "widgets/navigation/MenuScreen.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/topbar/SharedMenusController.h"

namespace brakmoor {
namespace {

/// Such as "2024-03-06-123005.png".
std::string pictureName(LocalTime time) {
    return replaceAll(replaceAll(formatDateTime(time), ":", ""), "T", "-") + ".png";
}

}  // namespace

void ShareController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.references("hideObjects", hideObjects);
    scene.reference("androidBadge", androidBadge);
    scene.reference("iosBadge", iosBadge);
    scene.reference("text", text);
    scene.handler("buttonPictureClicked", &ShareController::buttonPictureClicked);
    scene.handler("buttonPictureCloseClicked", &ShareController::buttonPictureCloseClicked);
    scene.handler("buttonPictureShareClicked", &ShareController::buttonPictureShareClicked);
}

void ShareController::display() {
    // An empty field or the old prompt gets the prompt in the current language; a caption the
    // player wrote stays.
    if (text->text().empty() || text->text() == prompt_) text->setText(prompt_ = translate("addtext"));
    setOpen(true);
}

void ShareController::hide() {
    // Closing brings back the garage and the top bar, which a call on a closed screen must not do.
    if (isOpen()) setOpen(false);
}

void ShareController::setOpen(bool open) {
    container->setActive(open);
    // The garage screen and the top bar are each skipped when they do not exist.
    if (MenuScreen* garage = MenuScreen::find(MenuState::CARSELECT)) garage->setContainerShown(!open);
    if (const auto& bar = SharedMenusController::instance()) open ? bar->hide() : bar->display();
}

void ShareController::buttonPictureShareClicked() {
    // Clicks during a capture are dropped, until setPosing(false) clears the flag.
    if (isProcessingScreenshot) return;
    playClick();
    startRoutine(shareScreenshot());
}

void ShareController::setPosing(bool posing) {
    isProcessingScreenshot = posing;
    // The field stays in the picture only with the player's own words in it; after the capture it
    // is shown again in either case.
    const bool captioned = !text->text().empty() && text->text() != prompt_;
    text->object().setActive(!posing || captioned);
    androidBadge->setActive(posing);
    iosBadge->setActive(posing);
    for (const Handle<Object>& control : hideObjects) {
        control->setActive(!posing);
    }
}

Routine ShareController::shareScreenshot() {
    setPosing(true);
    // The changes made by setPosing must be drawn first, or the picture would still show the
    // controls.
    co_await endOfFrame();
    const std::string png = encodePng(captureScreen());
    // The controls return before the file is written, so a failed save also leaves the screen
    // usable.
    setPosing(false);

    const std::string path = dataFolder() + "/" + pictureName(localNow());
    if (!writeFile(path, png)) {
        PopupController::tell("error", translate("picturenotsaved"));
        co_return;
    }
    const std::string& link = config().links.at("share");
    service<ShareService>().share({path, "image/png", link, link});
}

}  // namespace brakmoor
