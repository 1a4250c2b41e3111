// An object's rectangle in the interface. Layout sets the object's origin, so its local position is the
// offset from where the rules put it.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/ui/layout/LayoutRules.h"

namespace brakmoor {

class Graphic;
class Widget;

/// A passing change of looks for a rectangle and all in it, which moves no object and no touch target.
struct Flourish {
    Vec2 offset{0.f};
    float scale = 1.f;
    float opacity = 1.f;
    /// Above 0 lighter, below 0 darker.
    float light = 0.f;
};

/// Tracks may drive its "opacity" and "size".
class RectTransform : public Component, public Animatable {
public:
    /// These three hold for everything in it too.
    float opacity = 1.f;
    bool grey = false;
    bool ignoresPointer = false;
    /// Hides what sticks out of it, from the pointer too.
    bool clips = false;
    /// Keeps the pointer from what lies beneath, as every widget does.
    bool blocks = false;
    /// How it answers the pointer, and how it comes in.
    Flourish feedback;
    Flourish entrance;

    const LayoutRules& rules() const { return rules_; }
    /// Has the layout run again.
    LayoutRules& editRules();
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, rules_.size.y}); }
    void setHeight(float height) { setSize({rules_.size.x, height}); }

    Vec2 anchoredPosition() const { return object().localPosition(); }
    void setAnchoredPosition(Vec2 position) { object().setLocalPosition(Vec3(position, 0.f)); }

    // These bring the layout up to date first. A rectangle that is not shown keeps what it had last.
    Vec2 size() const;
    /// In its own space, where the pivot is at zero.
    Rect rect() const;
    /// Where its pivot lies in its parent's space, whether anchors or a flow put it there.
    Vec2 positionInParent() const;
    /// The upright rectangle around it, in units from the screen's lower left corner.
    Rect worldRect() const;
    /// Its centre in pixels.
    Vec2 screenPoint() const;
    /// A point of the screen, given in units, in its own space.
    Vec2 toLocal(Vec2 worldPoint) const;
    /// Puts its centre on a point of the screen, given in units.
    void centerOn(Vec2 worldPoint);

    /// The shown rectangles directly in it, as of the last layout.
    const std::vector<RectTransform*>& children() const { return children_; }
    Graphic* graphic() const { return graphic_; }
    Widget* widget() const { return widget_; }
    /// To units of the screen.
    Placement placement() const;

    Setter animatedProperty(std::string_view name) override;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class RectTree;
    friend class Arranger;

    LayoutRules rules_;
    std::vector<RectTransform*> children_;
    Graphic* graphic_ = nullptr;
    Widget* widget_ = nullptr;
    /// What it asks for; kAuto when it has no wish.
    Vec2 wanted_{kAuto};
    Vec2 size_{0.f};
};

/// A component that lives on a rectangle.
class RectPart : public Component {
public:
    RectTransform& rectTransform() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace brakmoor
