/*
 * Runs the quit dialog: one button hides it, the other asks the screen to quit. Below them,
 * updateApps lays the synced list of apps over the slots that the scene provides, and showApp
 * fills one slot. This happens at each display and again when either settings event arrives, so
 * slots are filled repeatedly.
 */
#include "menus/director/ExitController.h"

#include "core/settings/SyncedData.h"
#include "core/util/Utilities.h"
#include "platform/scene/Bindings.h"
#include "platform/system/Browser.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"

namespace brakmoor {

void ExitAppUI::bind(Bindings& scene) {
    scene.reference("button", button);
    scene.reference("name", name);
    scene.reference("icon", icon);
}

void ExitController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("exitAppsContainer", exitAppsContainer);
    scene.records("app", exitAppsUI);
    scene.handler("buttonCancelClicked", [this] { hide(); });
    scene.handler("buttonExitClicked", [] { screen().quitRequested = true; });
}

void ExitController::onEnable() {
    listen(settingsEvents().settingsReady, &ExitController::updateApps);
    listen(settingsEvents().exitAppsChanged, &ExitController::updateApps);
}

void ExitController::display() {
    updateApps();
    Overlay::display();
}

void ExitController::updateApps() {
    const std::size_t count = syncedData().exitApps.size();
    // With three slots and five apps the first three apps show; with five slots and three apps the
    // last two slots are switched off.
    for (std::size_t index = 0; index < exitAppsUI.size(); ++index) {
        if (index < count) {
            showApp(index);
        } else {
            exitAppsUI[index].button->object().setActive(false);
        }
    }
    exitAppsContainer->setActive(count > 0);
}

void ExitController::showApp(std::size_t index) {
    const ExitAppUI& slot = exitAppsUI[index];
    const ExitApp& app = syncedData().exitApps[index];
    slot.name->setText(app.name);
    // A slot is filled many times, and without this one click would run the handlers of earlier
    // fills too.
    slot.button->clearClickHandlers();
    slot.button->addClickHandler([index] {
        // The list may have shrunk since the slot was filled, so the index is tested again at the
        // click.
        if (index < syncedData().exitApps.size()) openUrl(syncedData().exitApps[index].url);
    });
    Utilities::loadImageWithCache(app.icon, *this, [&slot](TexturePtr picture) {
        // The button waits for its picture and stays off without one. The test must precede the
        // move below, which empties the pointer.
        slot.button->object().setActive(picture != nullptr);
        slot.icon->setTexture(std::move(picture));
    });
}

}  // namespace brakmoor
