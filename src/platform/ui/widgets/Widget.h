// Something in the interface that answers the pointer over its rectangle. An object has at most one.
#pragma once

#include "platform/scene/Action.h"
#include "platform/ui/RectTransform.h"

namespace brakmoor {

/// In units of the screen.
struct Pointer {
    Vec2 position{0.f};
    Vec2 movement{0.f};
};

/// A press goes to the nearest widget at or above what was hit. A drag goes to the nearest that takes drags,
/// and ends the press of one that does not.
class Widget : public RectPart {
public:
    /// One that is not still blocks the pointer.
    bool interactable = true;
    /// Enter and Space press it while nothing covers it.
    bool prompt = false;

    /// Does what a tap would do.
    virtual void click() {}

    virtual void pointerDown(const Pointer&) {}
    /// Follows every `pointerDown`, also when the widget was hidden meanwhile.
    virtual void pointerUp(const Pointer&) {}
    virtual bool takesDrags() const { return false; }
    virtual void dragBegin(const Pointer&) {}
    virtual void drag(const Pointer&) {}
    virtual void dragEnd() {}
    /// False passes it on to the widget above.
    virtual bool wheel(Vec2 /*notches*/) { return false; }

    /// The handlers that its XML names.
    const std::vector<const Action*>& actions() const { return actions_; }

protected:
    void bind(Bindings& scene) override;
    void onDisable() override;
    void bindAction(Bindings& scene, std::string_view attribute, Action& action);

    /// Eases the rectangle's looks towards hovered, pressed or dimmed; call it every frame.
    void showFeedback();

private:
    friend class PointerRouter;

    std::vector<const Action*> actions_;
    bool hovered_ = false;
    int presses_ = 0;
    bool showsFeedback_ = true;
    /// Its opacity while it is not interactable.
    float dimmed_ = 0.45f;
};

}  // namespace brakmoor
