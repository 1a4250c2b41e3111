/*
 * Turns a tap into calls, and keeps the subscriptions of handlers added from code, so that
 * clearing them leaves the bound action alone.
 */
#include "platform/ui/widgets/Button.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {

void Button::bind(Bindings& scene) {
    Widget::bind(scene);
    bindAction(scene, "onClick", onClick_);
}

void Button::click() {
    onClick_();
    clicked_.raise();
}

void Button::addClickHandler(std::function<void()> handler) {
    handlers_.push_back(clicked_.subscribe(std::move(handler)));
}

}  // namespace brakmoor
