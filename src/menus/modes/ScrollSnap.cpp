/*
 * Turns a freely scrolling view into one that rests on a page. bind() collects the pages and dots,
 * and the first update() after enabling measures the view and works out a scroll position for each
 * page. From then on a finished drag or GotoLevel() picks a target page, and update() glides there
 * while easing the page scales. One page index is shared by elements, points and pagination, so
 * their orders must agree.
 */
#include "menus/modes/ScrollSnap.h"

#include "core/player/DataController.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Toggle.h"

namespace brakmoor {

void ScrollSnap::bind(Bindings& scene) {
    scene.value("snapSpeed", snapSpeed);
    scene.value("inertiaCutoffMagnitude", inertiaCutoffMagnitude);
    scene.value("activeElementScale", activeElementScale);
    scene.value("inactiveElementScale", inactiveElementScale);
    if (Handle<Object> dots; scene.optionalReference("pagination", dots), dots) {
        std::ranges::copy(dots->getAllInChildren<Toggle>(), std::back_inserter(pagination));
    }
    scene.handler("GotoLevel", &ScrollSnap::GotoLevel);
    scroll = object().get<ScrollView>();
    elements = object().getAllInChildren<ScrollElement>();
}

void ScrollSnap::onEnable() {
    listen(scroll->dragBegan, [this] {
        // A drag that interrupts a glide counts from the page being glided to, not from the one
        // passing by, so quick flings in a row each turn a page. Ending the glide keeps update()
        // from pulling against the finger.
        dragStartNearest = snapping_ ? currentElement_ : FindNearest(scroll->normalizedPosition(), points);
        snapping_ = false;
    });
    listen(scroll->dragEnded, &ScrollSnap::dragEnded);
    // A stored map without a page gives -1, which becomes the first page.
    currentElement_ = std::max(pageOf(DataController::selectedLevel()), 0);
    // Forces update() to measure again, as a laid-out view's length differs from 0.
    measuredLength_ = 0.f;
}

int ScrollSnap::pageOf(LevelType levelType) const {
    const auto found = std::ranges::find(elements, levelType, &ScrollElement::levelType);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

int ScrollSnap::FindNearest(float f, std::span<const float> array) {
    const auto nearest =
        std::ranges::min_element(array, {}, [f](float point) { return std::abs(point - f); });
    return static_cast<int>(nearest - array.begin());
}

void ScrollSnap::setPositions() {
    // Room at both ends, so that the first and the last page can stand in the middle too.
    const int axis = static_cast<int>(scroll->direction());
    measuredLength_ = scroll->rectTransform().size()[axis];
    const float page = elements.front()->object().get<RectTransform>()->size()[axis];
    Insets& padding = scroll->content().editRules().padding;
    // A view of 1000 with pages of 600 gets 200 at each end. The points are worked out after this,
    // since the padding changes where the pages lie.
    padding.low[axis] = padding.high[axis] = (measuredLength_ - page) / 2;

    points.clear();
    for (const ScrollElement* element : elements) {
        points.push_back(scroll->positionCentering(*element->object().get<RectTransform>()));
    }
    GotoTarget(currentElement_);
}

void ScrollSnap::GotoTarget(int target) {
    // glideTo() clamps the page and marks its dot; the glide it begins is then dropped in favour
    // of a jump, with a share of 1 setting the scales in full.
    glideTo(target);
    snapping_ = false;
    if (!points.empty()) scroll->setNormalizedPosition(points[currentElement_]);
    RescaleElements(1.f);
}

void ScrollSnap::GotoLevel(LevelType levelType) {
    if (pageOf(levelType) >= 0) glideTo(pageOf(levelType));
}

void ScrollSnap::glideTo(int page) {
    // Until the view is measured there is nowhere to glide, and the request is dropped.
    if (points.empty()) return;
    currentElement_ = std::clamp(page, 0, static_cast<int>(points.size()) - 1);
    snapping_ = true;
    CheckPages();
}

void ScrollSnap::dragEnded() {
    const int nearest = FindNearest(scroll->normalizedPosition(), points);
    const bool flung = std::abs(scroll->velocity) > inertiaCutoffMagnitude;
    const bool onwards =
        (scroll->velocity < 0.f) == (scroll->direction() == ScrollView::Direction::Horizontal);
    // A fling turns the page only if the drag itself has not. On a horizontal view with the cutoff
    // at 200, a drag from page 2 let go at velocity -300 while still nearest to 2 goes to 3; if 3
    // is already nearest, it stays 3. A vertical view goes onwards on positive velocity. Past
    // either end, glideTo() clamps.
    glideTo(nearest == dragStartNearest && flung ? nearest + (onwards ? 1 : -1) : nearest);
}

void ScrollSnap::update() {
    constexpr float kCloseEnough = 0.001f;
    if (elements.empty()) return;
    // Also catches a resized view, which jumps to its page at the new size and so ends any glide.
    if (scroll->rectTransform().size()[static_cast<int>(scroll->direction())] != measuredLength_)
        setPositions();
    if (!snapping_) return;
    // A share of what remains, not a fixed step: at speed 10 and a frame of 0.016 s it covers 16%
    // of the gap. The glide slows as it nears the page, hence the kCloseEnough test to end it.
    const float share = snapSpeed * frameTime().delta;
    scroll->setNormalizedPosition(lerp(scroll->normalizedPosition(), points[currentElement_], share));
    RescaleElements(share);
    snapping_ = std::abs(scroll->normalizedPosition() - points[currentElement_]) >= kCloseEnough;
}

void ScrollSnap::CheckPages() const {
    for (int index = 0; index < std::ssize(pagination); ++index) {
        pagination[index]->setOn(index == currentElement_);
    }
}

void ScrollSnap::RescaleElements(float share) const {
    for (int index = 0; index < std::ssize(elements); ++index) {
        Object& page = elements[index]->object();
        const Vec3 scale(index == currentElement_ ? activeElementScale : inactiveElementScale);
        page.setLocalScale(lerp(page.localScale(), scale, share));
    }
}

}  // namespace brakmoor
