// A window onto a larger `content`, which is dragged, flung and wheeled along one axis.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

class ScrollView : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    Event<> dragBegan;
    Event<> dragged;
    Event<> dragEnded;
    /// The content's, in units a second along the axis; positive to the right or upwards.
    float velocity = 0.f;
    bool inertia = true;

    RectTransform& content() const { return *content_; }
    Direction direction() const { return direction_; }
    /// 0 shows the content's left end or top, 1 its other end.
    float normalizedPosition() const;
    /// Kept within 0..1; stops the content.
    void setNormalizedPosition(float position);
    /// The normalised position that would centre something in the content.
    float positionCentering(const RectTransform& target) const;
    /// Centres it unless it is wholly in view.
    void reveal(const RectTransform& target);
    /// Moves the content a share of the way left to `position`, for a frame of `delta` seconds; true once it
    /// is there.
    bool glideTowards(float position, float delta);

    void pointerDown(const Pointer&) override { velocity = 0.f; }
    bool takesDrags() const override { return true; }
    void dragBegin(const Pointer& pointer) override;
    void drag(const Pointer& pointer) override;
    void dragEnd() override;
    bool wheel(Vec2 notches) override;

protected:
    void bind(Bindings& scene) override;
    void onDisable() override;
    void lateUpdate() override;

private:
    int axis() const { return static_cast<int>(direction_); }
    /// Which way the content moves as more of it is scrolled past.
    float sign() const { return direction_ == Direction::Horizontal ? -1.f : 1.f; }
    /// Units of content that have left the view at the start, and the most there can be.
    float scrolled() const;
    float travel() const;
    void scrollTo(float distance);
    void coast(float step);
    /// The units that the thumb moves from end to end.
    float thumbRoom() const;
    void showThumb();

    Direction direction_ = Direction::Vertical;
    Handle<RectTransform> content_;
    Handle<RectTransform> thumb_;
    Action onDragBegin_;
    bool dragging_ = false;
    /// The drag holds the thumb, not the content.
    bool scrubbing_ = false;
    float draggedThisFrame_ = 0.f;
};

}  // namespace brakmoor
