/*
 * Finds overlays in the scene by kind and opens or closes them without touching the menu state.
 * The static calls end in the virtual display() and hide(), so an overlay's own version of these
 * runs.
 */
#include "widgets/navigation/Overlay.h"

#include "platform/scene/Bindings.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {

Overlay* Overlay::find(OverlayKind kind) {
    const std::vector<Overlay*> overlays = sceneRoot().getAllInChildren<Overlay>();
    const auto found = std::ranges::find(overlays, kind, &Overlay::kind_);
    return found == overlays.end() ? nullptr : *found;
}

bool Overlay::isShown(OverlayKind kind) {
    const Overlay* overlay = find(kind);
    return overlay && overlay->isOpen();
}

void Overlay::open(OverlayKind kind) {
    if (Overlay* overlay = find(kind)) overlay->display();
}

void Overlay::close(OverlayKind kind) {
    if (Overlay* overlay = find(kind)) overlay->hide();
}

void Overlay::bind(Bindings& scene) {
    scene.reference("container", container);
}

// hide() may be overridden, as the store does, where it can ask a question and stay open; the
// sound plays in either case.
void Overlay::backKeyPressed() {
    hide();
    MenuSoundController::playFromPool(AudioType::UI_BACK);
}

}  // namespace brakmoor
