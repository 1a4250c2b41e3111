/*
 * Puts the first exit app on the board and opens its address on a tap. The picture and name are
 * set when the component is enabled and again whenever the list changes. Each frame the pointer
 * events are sorted into drags and taps, and a tap counts only if the ray through it meets the
 * board.
 */
#include "menus/decor/BillboardController.h"

#include "core/settings/SyncedData.h"
#include "core/util/Utilities.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Bindings.h"
#include "platform/system/Browser.h"
#include "platform/text/Letters.h"
#include "platform/text/TextMesh.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "widgets/navigation/MenuState.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {
namespace {

/// In characters.
constexpr std::size_t kLongestName = 25;
constexpr int kAnisotropy = 5;
/// Between these yaws the showroom's camera looks towards the board.
constexpr float kLeastYaw = 107.f;
constexpr float kMostYaw = 247.f;
constexpr float kTapSlack = 10.f;

}  // namespace

void BillboardController::bind(Bindings& scene) {
    scene.reference("billboard", billboard);
    scene.reference("meshRenderer", meshRenderer);
    scene.reference("textMesh", textMesh);
}

void BillboardController::onEnable() {
    // Listening alone would miss a list that had arrived earlier, hence the direct call that
    // follows.
    listen(settingsEvents().exitAppsChanged, &BillboardController::updateTexture);
    updateTexture();
}

void BillboardController::updateTexture() {
    if (syncedData().exitApps.empty()) return billboard->setActive(false);
    const ExitApp& app = syncedData().exitApps.front();
    // An entry without picture or name leaves the board as it was; only an empty list hides it.
    if (app.image.empty() || app.name.empty()) return;
    // Decoded first, so that the limit counts characters and not bytes.
    textMesh->setText(encodeUtf8(cutBetweenLetters(decodeUtf8(app.name), kLongestName)));
    Utilities::loadImageWithCache(app.image, *this, [this](TexturePtr picture) {
        if (!picture) return;
        picture->setAnisotropy(kAnisotropy);
        meshRenderer->material().set("_MainTex", std::move(picture));
        // The board is switched on only once there is a picture; after a failed load it stays as
        // it was.
        billboard->setActive(true);
    });
}

bool BillboardController::isTapped(Vec2 pixel) const {
    const Camera* camera = Camera::main();
    // A tap that lands on a piece of the interface belongs to that piece, not to the board behind
    // it.
    if (!camera || !billboard->isActive() || rectAt(pixel / interfaceScale())) return false;
    const float yaw = camera->object().euler().y;
    Bounds board;
    // Two opposite corners of the quad, in its own space; the slight depth keeps the box from
    // being flat.
    board.include(meshRenderer->object().toWorld({-0.5f, -0.5f, -0.05f}));
    board.include(meshRenderer->object().toWorld({0.5f, 0.5f, 0.05f}));
    // The yaw is tested as well as the ray: at 90 degrees the tap is refused, at 180 the ray
    // decides.
    return yaw > kLeastYaw && yaw < kMostYaw && camera->viewportRay(pixel / Vec2(screen().size)).hits(board);
}

void BillboardController::update() {
    for (const PointerEvent& event : input().pointerEvents()) {
        if (event.phase == PointerPhase::Down) pressedAt_ = event.position;
        // Measured from the last press, so a release 12 away is a drag and is skipped.
        if (event.phase != PointerPhase::Up || glm::distance(pressedAt_, event.position) > kTapSlack)
            continue;
        // The board reacts only on the car selection screen, and not while the store lies over it.
        if (menuStatus().menuState != MenuState::CARSELECT || Overlay::isShown(OverlayKind::Store)) continue;
        if (isTapped(event.position) && !syncedData().exitApps.empty())
            openUrl(syncedData().exitApps.front().url);
    }
}

}  // namespace brakmoor
