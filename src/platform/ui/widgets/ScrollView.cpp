/*
 * Moves the content along one axis, reckoning in units scrolled past, from 0 to the travel, which
 * a sign turns into coordinates. A drag moves the content at once and adds up its movement; the
 * late update makes a velocity of that sum while the drag lasts, and afterwards lets the content
 * coast or spring back. The thumb is placed last, from the position that results.
 */
#include "platform/ui/widgets/ScrollView.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

// Rates, per second.
constexpr float kFriction = 3.f;
constexpr float kSpringBack = 14.f;
constexpr float kVelocitySmoothing = 18.f;
/// Units a second.
constexpr float kRestingSpeed = 6.f;
constexpr float kSpeedPerNotch = 520.f;
/// The share of a drag that still moves the content once it is past its end.
constexpr float kOverdrag = 0.3f;
/// Units around the thumb in which a drag takes hold of it.
constexpr float kThumbReach = 16.f;
/// The share of the way left that a glide covers in a second, and how near counts as there.
constexpr float kGlideRate = 5.f;
constexpr float kGlideArrival = 0.001f;

}  // namespace

void ScrollView::bind(Bindings& scene) {
    Widget::bind(scene);
    scene.value("direction", direction_);
    scene.value("inertia", inertia);
    scene.reference("content", content_);
    scene.optionalReference("thumb", thumb_);
    bindAction(scene, "onDragBegin", onDragBegin_);
    rectTransform().clips = scene.node().get("clips", true);
}

void ScrollView::onDisable() {
    Widget::onDisable();
    velocity = 0.f;
}

float ScrollView::travel() const {
    return std::max(content_->size()[axis()] - rectTransform().size()[axis()], 0.f);
}

float ScrollView::scrolled() const {
    // Content that fits stays where its anchor puts it.
    if (travel() == 0.f) return content_->anchoredPosition()[axis()] * sign();
    // With the view's left edge at 0 and the content's at -120, 120 units are scrolled.
    const Rect view = rectTransform().rect();
    const Rect own = content_->rect();
    const Rect inner{own.min + content_->positionInParent(), own.size};
    return direction_ == Direction::Horizontal ? view.min.x - inner.min.x : inner.max().y - view.max().y;
}

void ScrollView::scrollTo(float distance) {
    Vec2 position = content_->anchoredPosition();
    // Only the difference is applied, so it does not matter where the content's anchors and pivot
    // lie. Horizontally, going from 100 to 150 moves it by -50.
    position[axis()] += (distance - scrolled()) * sign();
    content_->setAnchoredPosition(position);
}

float ScrollView::normalizedPosition() const {
    return travel() > 0.f ? scrolled() / travel() : 0.f;
}

void ScrollView::setNormalizedPosition(float position) {
    velocity = 0.f;
    scrollTo(clamp01(position) * travel());
}

float ScrollView::positionCentering(const RectTransform& target) const {
    // In a vertical view, a target 80 below the centre gives -80 here; scrolled 100 of 400, the
    // answer is (100 + 80) / 400 = 0.45.
    const Vec2 offCentre =
        rectTransform().toLocal(target.worldRect().center()) - rectTransform().rect().center();
    return travel() > 0.f ? clamp01((scrolled() - offCentre[axis()] * sign()) / travel()) : 0.f;
}

void ScrollView::reveal(const RectTransform& target) {
    const Rect view = rectTransform().worldRect();
    const Rect wanted = target.worldRect();
    if (wanted.min[axis()] < view.min[axis()] || wanted.max()[axis()] > view.max()[axis()]) {
        setNormalizedPosition(positionCentering(target));
    }
}

bool ScrollView::glideTowards(float position, float delta) {
    // A frame of 0.02 s covers a tenth of the way left; the cap keeps a long frame from
    // overshooting.
    setNormalizedPosition(lerp(normalizedPosition(), position, std::min(delta * kGlideRate, 1.f)));
    return std::abs(normalizedPosition() - position) < kGlideArrival;
}

void ScrollView::dragBegin(const Pointer& pointer) {
    const Rect grip = thumb_ ? thumb_->worldRect() : Rect();
    // Tests where the pointer was before this movement, as it may have left the thumb already.
    scrubbing_ = thumb_ && Rect{grip.min - kThumbReach, grip.size + 2 * kThumbReach}.contains(
                               pointer.position - pointer.movement);
    dragging_ = true;
    velocity = 0.f;
    onDragBegin_();
    dragBegan.raise();
}

void ScrollView::drag(const Pointer& pointer) {
    // With room for 200, pulling a vertical thumb down by 50 adds 0.25. Nothing is added to the
    // frame's movement, so letting go of the thumb flings nothing.
    if (scrubbing_)
        return setNormalizedPosition(normalizedPosition() - sign() * pointer.movement[axis()] / thumbRoom());
    const float now = scrolled();
    const bool beyond = now < 0.f || now > travel();
    const float movement = pointer.movement[axis()] * (beyond ? kOverdrag : 1.f);
    if (travel() > 0.f) scrollTo(now + movement * sign());
    draggedThisFrame_ += movement;
    dragged.raise();
}

void ScrollView::dragEnd() {
    dragging_ = false;
    if (!inertia) velocity = 0.f;
    dragEnded.raise();
}

bool ScrollView::wheel(Vec2 notches) {
    if (travel() == 0.f) return false;
    // A turn of the wheel is a short fling, so whoever follows drags follows it too.
    const float before = velocity;
    // This clears the velocity, which is why it was saved: quick turns of the wheel add up.
    dragBegin({});
    dragged.raise();
    velocity = before + (notches.x - notches.y) * sign() * kSpeedPerNotch;
    dragEnd();
    return true;
}

void ScrollView::lateUpdate() {
    const float step = frameTime().realDelta;
    const float movement = std::exchange(draggedThisFrame_, 0.f);
    if (!dragging_) {
        coast(step);
    } else if (step > 0.f) {
        // Smoothed over frames, so holding still before letting go lets the speed die away. A step
        // of 0 is kept out of the division.
        velocity = lerp(velocity, movement / step, step * kVelocitySmoothing);
    }
    if (thumb_) showThumb();
}

void ScrollView::coast(float step) {
    const float now = scrolled();
    const float inside = std::clamp(now, 0.f, travel());
    if (std::abs(now - inside) > 0.01f) {
        velocity = 0.f;
        // Easing alone would only creep closer, so the last half unit is taken at once.
        scrollTo(std::abs(now - inside) < 0.5f ? inside : lerp(now, inside, step * kSpringBack));
    } else if (std::abs(velocity) > kRestingSpeed) {
        const float next = now + velocity * sign() * step;
        scrollTo(std::clamp(next, 0.f, travel()));
        // An end stops the content. Otherwise the decay is exponential and so does not depend on
        // the frame rate: about 5% of the speed is left after a second.
        velocity = next < 0.f || next > travel() ? 0.f : velocity * std::exp(-kFriction * step);
    } else {
        velocity = 0.f;
    }
}

float ScrollView::thumbRoom() const {
    // At least 1, because `drag` divides by it.
    return std::max((rectTransform().size() - thumb_->size() - thumb_->rules().margin.sum())[axis()], 1.f);
}

void ScrollView::showThumb() {
    thumb_->opacity = travel() > 0.f ? 1.f : 0.f;
    Vec2 position = thumb_->anchoredPosition();
    // A horizontal thumb moves right and a vertical one down: halfway through a room of 200, they
    // stand at 100 and -100.
    position[axis()] = -sign() * thumbRoom() * clamp01(normalizedPosition());
    if (position != thumb_->anchoredPosition()) thumb_->setAnchoredPosition(position);
}

}  // namespace brakmoor
