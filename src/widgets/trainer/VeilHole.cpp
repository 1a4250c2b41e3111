/*
 * Steers the round hole through the veil's shader: closeIn() takes the target and shrinks the
 * radius, while follow() keeps the centre on it from frame to frame. Without a material there is
 * no hole, and both then leave off.
 */
#include "widgets/trainer/VeilHole.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/widgets/ScrollView.h"

namespace brakmoor {

void VeilHole::bind(Bindings& scene) {
    scene.optionalReference("follower", follower_);
}

Material* VeilHole::material() const {
    return object().get<Graphic>()->material().get();
}

Routine VeilHole::closeIn(Handle<RectTransform> target, float radius, float duration) {
    constexpr float kWideOpen = 2.f;
    target_ = target;
    follow();
    for (const Stopwatch watch; material();) {
        material()->set("_Radius", sinLerp(kWideOpen, radius, watch.share(duration)));
        // Tested after the write, so that the last pass sets the radius for the full duration.
        if (watch.elapsed() >= duration) break;
        co_await nextFrame();
    }
}

Vec2 VeilHole::hangBeside(RectTransform& box, float radius) const {
    const Vec2 share = center_ / interfaceSize();
    const Vec2 corner(share.x > 0.5f, share.y > 0.5f);
    LayoutRules& rules = box.editRules();
    rules.anchorMin = rules.anchorMax = share;
    rules.pivot = corner;
    // A hole at the share (0.75, 0.25) with a radius of 80 gives the corner (1, 0) and moves the
    // box by (-190, 123).
    box.setAnchoredPosition((1.f - 2.f * corner) * (kHoleClearance + radius));
    return corner;
}

void VeilHole::follow() {
    if (!target_ || !material()) return;
    // Scrolling may move the target, so it comes before the centre is read.
    if (auto* view = target_->object().getInParents<ScrollView>()) view->reveal(*target_);
    const Vec2 size = interfaceSize();
    center_ = glm::clamp(target_->worldRect().center(), Vec2(0.f), size);
    // Both axes are divided by the width: on a screen of 1600 by 900 the middle, (800, 450),
    // becomes (0.5, 0.5).
    material()->set("_Center", Vec4(center_.x, center_.y + (size.x - size.y) / 2, 0.f, 0.f) / size.x);
    if (follower_) follower_->centerOn(center_);
}

}  // namespace brakmoor
