/*
 * Points the player at one widget. show stores the target in the single instance and starts
 * closeIn, which shrinks the hole in the veil around it and then reveals the box with its text.
 * While the box is up, update puts it back beside the hole when the two drift apart, and click
 * passes a press inside the hole on to the widget.
 */
#include "menus/director/HighlightController.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Widget.h"
#include "widgets/trainer/VeilHole.h"

namespace brakmoor {

void HighlightController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("container", hole);
    scene.reference("box", box);
    scene.references("arrows", arrows);
    scene.reference("title", title);
    scene.reference("description", description);
    scene.handler("click", &HighlightController::click);
}

void HighlightController::show(RectPart& target, float radius, const std::string& title,
                               const std::string& description) {
    // Without an instance in the scene the request is dropped.
    if (!instance()) return;
    HighlightController& highlight = *instance();
    highlight.target = target;
    highlight.targetRadius = radius;
    highlight.startRoutine(highlight.closeIn(title, description));
}

void HighlightController::update() {
    // The centre is compared as a share of the interface: (480, 270) in 1920 by 1080 is (0.25,
    // 0.25). A moved hole or a resized interface makes the two differ.
    if (box->isRunning() && hole->center() / interfaceSize() != box->rules().anchorMin) placeBox();
}

void HighlightController::placeBox() {
    // The box hangs from the corner that faces the target, towards the middle of the screen.
    const Vec2 corner = hole->hangBeside(*box, targetRadius);
    for (int index = 0; index < std::ssize(arrows); ++index) {
        // Indices 0 to 3 stand for (0, 0), (1, 0), (0, 1) and (1, 1), so a corner of (0, 1) lights
        // arrow 2.
        arrows[index]->setActive(corner == Vec2(index % 2, index / 2));
    }
}

// The texts are taken by value because the routine runs on after show and its references are gone.
Routine HighlightController::closeIn(std::string titleText, std::string descriptionText) {
    constexpr float kClosingSeconds = 0.5f;
    box->object().setActive(false);
    display();
    co_await hole->closeIn(&target->rectTransform(), targetRadius / kInterfaceHeight, kClosingSeconds);
    placeBox();
    title->setText(titleText);
    description->setText(descriptionText);
    box->object().setActive(true);
}

void HighlightController::hide() {
    box->object().setActive(false);
    Overlay::hide();
}

void HighlightController::click(Vec2 pixel) {
    // The press comes in pixels, the hole in interface units: pixel 300 at scale 2 is 150.
    if (glm::distance(pixel / interfaceScale(), hole->center()) >= targetRadius) return;
    // Closing comes first, so whatever the widget opens does not meet a highlight still on
    // display.
    hide();
    if (Widget* widget = target ? target->object().getInParents<Widget>() : nullptr) widget->click();
}

}  // namespace brakmoor
