/*
 * Turns a frame's raw input into calls on widgets. Each pointer that is down has a Contact, which
 * begin() opens, move() updates and end() closes; prompt keys use the same path under an id of
 * their own. A contact keeps the widget pressed apart from the one that takes drags, so a scroll
 * view can take over a press that began on a button. Positions are converted from pixels to units
 * before they reach a widget.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace brakmoor {
namespace {

/// Units a press may wander before a scroll view above takes it over.
constexpr float kDragThreshold = 10.f;
/// Enter and Space are a pointer that lands on the prompt.
constexpr int kKeyPointer = kMousePointer - 1;
constexpr Key kPromptKeys[] = {Key::Return, Key::Space, Key::PadA};

Widget* above(const Widget& widget) {
    // Starts at the parent, as a search from the widget's own object would find the widget again.
    const Object* parent = widget.object().parent();
    return parent ? parent->getInParents<Widget>() : nullptr;
}

bool answers(const Widget* widget) {
    return widget && widget->isRunning() && widget->interactable;
}

Widget* topmostPrompt() {
    Widget* found = nullptr;
    forEachShownRect([&](RectTransform& rect) {
        // Rectangles come in drawing order, so the last match is the topmost.
        if (answers(rect.widget()) && rect.widget()->prompt && isReachable(rect)) found = rect.widget();
    });
    return found;
}

}  // namespace

void PointerRouter::route() {
    for (const PointerEvent& event : input().pointerEvents()) {
        const Vec2 position = event.position / interfaceScale();
        if (event.phase == PointerPhase::Down) {
            begin(event.id, position, widgetAt(position));
        } else if (Contact* contact = find(event.id)) {
            // A cancelled pointer keeps its last position and never clicks.
            if (event.phase != PointerPhase::Cancel) move(*contact, position);
            if (event.phase == PointerPhase::Move) continue;
            end(event.id, event.phase == PointerPhase::Up && contact->pressed == widgetAt(position));
        }
    }
    routePromptKeys();
    routeWheel();
    followMouse();
}

PointerRouter::Contact* PointerRouter::find(int id) {
    const auto found = std::ranges::find(contacts_, id, &Contact::id);
    return found == contacts_.end() ? nullptr : &*found;
}

void PointerRouter::begin(int id, Vec2 position, Widget* widget) {
    // A second press with the same id first closes the old contact, without a click.
    end(id, false);
    Widget* dragged = widget;
    // Searches from the widget hit even if that one does not answer, so a disabled button can
    // still be dragged to scroll its view.
    while (dragged && !(answers(dragged) && dragged->takesDrags())) {
        dragged = above(*dragged);
    }
    if (!answers(widget)) widget = nullptr;
    contacts_.push_back({id, position, position, widget, dragged});
    if (!widget) return;
    ++widget->presses_;
    guarded(*widget, [&] { widget->pointerDown({position}); });
}

void PointerRouter::move(Contact& contact, Vec2 position) {
    const Pointer pointer{position, position - std::exchange(contact.position, position)};
    Widget* dragged = contact.dragged.get();
    if (!answers(dragged) || pointer.movement == Vec2(0.f)) return;
    if (!contact.dragging) {
        // A widget that is both pressed and dragged, such as a slider, follows the first movement.
        // Another one must wait for 10 units, and the press ends before its drag begins.
        const bool takesOver = contact.pressed != dragged;
        if (takesOver && glm::distance(contact.start, position) < kDragThreshold) return;
        if (takesOver) endPress(contact);
        contact.dragging = true;
        guarded(*dragged, [&] { dragged->dragBegin(pointer); });
    }
    guarded(*dragged, [&] { dragged->drag(pointer); });
}

void PointerRouter::endPress(Contact& contact) {
    // Emptied before the call, so that one press gets one pointerUp().
    Widget* widget = std::exchange(contact.pressed, nullptr).get();
    if (!widget) return;
    --widget->presses_;
    guarded(*widget, [&] { widget->pointerUp({contact.position}); });
}

void PointerRouter::end(int id, bool mayClick) {
    if (!find(id)) return;
    Contact contact = *find(id);
    // The contact leaves the list before any widget is called; the rest works on the copy.
    std::erase_if(contacts_, [&](const Contact& other) { return other.id == id; });
    Widget* pressed = contact.pressed.get();
    endPress(contact);
    if (contact.dragging && contact.dragged) guarded(*contact.dragged, [&] { contact.dragged->dragEnd(); });
    // A drag that ends within 10 units of its start still counts as a click.
    const bool wandered =
        contact.dragging && glm::distance(contact.start, contact.position) >= kDragThreshold;
    if (mayClick && !wandered && answers(pressed)) guarded(*pressed, [&] { pressed->click(); });
}

void PointerRouter::routePromptKeys() {
    Input& keys = input();
    for (const Key key : kPromptKeys) {
        // While text is being typed, Space belongs to the text.
        if (!keys.wentDown(key) || (key == Key::Space && keys.wantsText)) continue;
        if (Widget* widget = topmostPrompt()) {
            keys.consume(key);
            begin(kKeyPointer, widget->rectTransform().worldRect().center(), widget);
        }
    }
    // The press lasts until all prompt keys are up, so changing from Enter to Space does not
    // click.
    if (find(kKeyPointer) && std::ranges::none_of(kPromptKeys, [&](Key key) { return keys.held(key); })) {
        end(kKeyPointer, true);
    }
}

void PointerRouter::routeWheel() {
    if (input().wheel() == Vec2(0.f)) return;
    bool taken = false;
    // Climbs from the widget under the mouse until one reports that it used the wheel.
    for (Widget* widget = widgetAt(input().mousePosition() / interfaceScale()); widget && !taken;
         widget = above(*widget)) {
        if (answers(widget)) guarded(*widget, [&] { taken = widget->wheel(input().wheel()); });
    }
}

void PointerRouter::followMouse() {
    // Cleared first, so the flag ends up true when the widget is still the same.
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = widgetAt(input().mousePosition() / interfaceScale());
    if (hovered_) hovered_->hovered_ = true;
}

}  // namespace brakmoor
