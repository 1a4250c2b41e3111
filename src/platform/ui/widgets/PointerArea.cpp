/*
 * Passes pointer events on to the bound actions, with positions and movements scaled from
 * interface units to pixels.
 */
#include "platform/ui/widgets/PointerArea.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/Canvas.h"

namespace brakmoor {

void PointerArea::bind(Bindings& scene) {
    Widget::bind(scene);
    bindAction(scene, "onDown", onDown_);
    bindAction(scene, "onUp", onUp_);
    bindAction(scene, "onClick", onClick_);
    bindAction(scene, "onDrag", onDrag_);
    bindAction(scene, "onWheel", onWheel_);
}

void PointerArea::pointerDown(const Pointer& pointer) {
    onDown_(pointer.position * interfaceScale());
}

void PointerArea::pointerUp(const Pointer& pointer) {
    onUp_(pointer.position * interfaceScale());
}

void PointerArea::drag(const Pointer& pointer) {
    onDrag_(pointer.movement * interfaceScale());
}

bool PointerArea::wheel(Vec2 notches) {
    onWheel_(notches);
    // The notches count as used just when an action is bound; otherwise the widget above gets its
    // turn.
    return static_cast<bool>(onWheel_);
}

}  // namespace brakmoor
