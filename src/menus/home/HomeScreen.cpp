/*
 * Brings the logo, the offers and the player's bike in together when the home screen is shown, and
 * takes the bike and its camera away when it is hidden. The logo is moved by one coroutine at a
 * time: its id is kept in logoAnimation_, and display(), hide() and rideOff() stop the old one
 * before going on. Listening for ticket changes keeps the free ticket badge right in between.
 */
#include "menus/home/HomeScreen.h"

#include "core/player/DataController.h"
#include "menus/home/HomeOffers.h"
#include "menus/home/RoadCameraController.h"
#include "platform/animation/Stopwatch.h"
#include "platform/scene/Bindings.h"
#include "widgets/topbar/SharedMenusController.h"

namespace brakmoor {
namespace {

constexpr float kLogoRestX = -52.f;
constexpr float kLogoInSeconds = 0.4f;
constexpr float kLogoGoneX = 20.f;
constexpr float kLogoOutSeconds = 0.2f;

}  // namespace

void HomeScreen::bind(Bindings& scene) {
    MenuScreen::bind(scene);
    scene.reference("roadCam", roadCam);
    scene.reference("roadCameraController", roadCameraController);
    scene.reference("logoRect", logoRect);
    scene.reference("freeTicketGO", freeTicketGO);
    scene.reference("questsIcon", questsIcon_);
    scene.reference("offers", offers);
}

void HomeScreen::onEnable() {
    listen(playerEvents().ticketsChanged, &HomeScreen::displayFreeTicketBadge);
    displayFreeTicketBadge();
}

void HomeScreen::displayFreeTicketBadge() {
    freeTicketGO->setActive(DataController::tickets() > 0);
}

void HomeScreen::display() {
    MenuScreen::display();
    offers->display();
    roadCam->setActive(true);
    roadCameraController->ShowMoto();
    stopRoutine(logoAnimation_);
    logoAnimation_ = startRoutine(slideLogo(kLogoRestX, 1.f, kLogoInSeconds, nullptr));
    SharedMenusController::instance()->showPanel(SharedMenusController::Panel::mainMenu, true);
    SharedMenusController::instance()->displayCarArea();
}

void HomeScreen::hide() {
    stopRoutine(logoAnimation_);
    MenuScreen::hide();
    roadCameraController->HideMoto();
    roadCam->setActive(false);
    SharedMenusController::instance()->showPanel(SharedMenusController::Panel::mainMenu, false);
    SharedMenusController::instance()->hideCarArea();
}

void HomeScreen::OnButtonBackClicked() {
    Overlay::open(OverlayKind::Exit);
}

void HomeScreen::rideOff(std::function<void()> arrived) {
    // Stopping a slide drops its callback as well, so after a second rideOff(), or a hide() in
    // mid-slide, the earlier `arrived` is not called.
    stopRoutine(logoAnimation_);
    roadCameraController->GoMoto();
    logoAnimation_ = startRoutine(slideLogo(kLogoGoneX, 0.f, kLogoOutSeconds, std::move(arrived)));
}

Routine HomeScreen::slideLogo(float toX, float toOpacity, float duration, std::function<void()> done) {
    // Coming in starts from the place noted in awake(); leaving starts from wherever the logo is
    // now.
    const float fromX = toOpacity > 0.f ? logoRectPos.x : logoRect->anchoredPosition().x;
    for (const Stopwatch watch;;) {
        // A quarter of the way through leaving from -52 to 20, the eased share is 0.156, so x is
        // -40.75 and the opacity 0.84.
        const float share = glm::smoothstep(0.f, 1.f, watch.share(duration));
        logoRect->setAnchoredPosition({lerp(fromX, toX, share), logoRectPos.y});
        logoRect->opacity = lerp(1.f - toOpacity, toOpacity, share);
        if (share >= 1.f) break;
        co_await endOfFrame();
    }
    // Forgotten before the callback, which may itself hide or show this screen and so stop or
    // replace logoAnimation_.
    logoAnimation_ = {};
    if (done) done();
}

}  // namespace brakmoor
