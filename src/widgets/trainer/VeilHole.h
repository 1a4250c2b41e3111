// The round hole in the veil on its object (a panel with the shader "Veil"), which closes in on a widget and
// stays on it when that moves, as it does when the window changes.
#pragma once

#include "platform/ui/RectTransform.h"

namespace brakmoor {

/// The units that a guide's box or touch area keeps beyond the hole's radius.
inline constexpr Vec2 kHoleClearance{110.f, 43.f};

class VeilHole : public Component {
public:
    /// Shrinks the hole over that much game time, from covering the screen down to `radius`, a share of the
    /// screen's width.
    Routine closeIn(Handle<RectTransform> target, float radius, float duration);
    /// In units, and always on the screen.
    Vec2 center() const { return center_; }
    /// Hangs a box of a canvas that covers the screen from its corner nearest the hole, on the side towards
    /// the middle of the screen and clear of a hole of `radius` units; returns that corner, (0, 0) bottom
    /// left.
    Vec2 hangBeside(RectTransform& box, float radius) const;

protected:
    void bind(Bindings& scene) override;
    void lateUpdate() override { follow(); }

private:
    Material* material() const;
    void follow();

    Handle<RectTransform> target_;
    /// Kept centred on the hole.
    Handle<RectTransform> follower_;
    Vec2 center_{0.f};
};

}  // namespace brakmoor
