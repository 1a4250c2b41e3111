/*
 * Draws the tree of interface rectangles and answers what lies under a point. Drawing takes two
 * walks: findInterfaceCover() collects large opaque areas, then drawInterface() paints from back
 * to front and skips graphics that a later cover hides. Both walks pass an Inherited down by value
 * and update it through takeIn(), so they must agree on place, clip and opacity. Pointer queries
 * walk the same roots in reverse, in units and by the laid-out placement, without the flourishes.
 */
#include "platform/ui/Interface.h"

#include <algorithm>
#include <ranges>

#include "platform/Process.h"
#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTree.h"

namespace brakmoor {
namespace {

/// Units around a rectangle in which its shadow, outline or particles may still show.
constexpr float kSpill = 48.f;
/// Covers smaller than this share of the screen are not worth looking for.
constexpr float kLeastCover = 0.02f;
// While drawing, a graphic in view may be compared with every pending cover, so the number bounds
// that work.
constexpr std::size_t kMostCovers = 6;

/// What a rectangle hands down to those in it.
struct Inherited {
    /// From units of the screen to pixels, with all flourishes so far.
    float scale = 1.f;
    Vec2 offset{0.f};
    Rect clip;
    float opacity = 1.f;
    float light = 0.f;
    bool grey = false;

    // A point p lands at p * scale + offset. Scaling about `centre` must leave the centre in
    // place: with scale 1, centre 100 and a flourish of 2, the offset becomes -100 and 100 still
    // maps to 100. The offset is computed with the old scale, so it has to change first.
    void apply(const Flourish& flourish, Vec2 centre) {
        offset += (centre * (1.f - flourish.scale) + flourish.offset) * scale;
        scale *= flourish.scale;
        opacity *= flourish.opacity;
        light += flourish.light;
    }
};

Rect intersection(const Rect& first, const Rect& second) {
    const Vec2 min = glm::max(first.min, second.min);
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {min, glm::max(glm::min(first.max(), second.max()) - min, Vec2(0.f))};
}

Inherited fromTheScreen() {
    return {.scale = interfaceScale(), .clip = {Vec2(0.f), screen().size}};
}

/// Adds what the rectangle itself brings to `looks`, and gives where it lies in pixels.
Placement takeIn(const RectTransform& rect, Inherited& looks) {
    const Rect own = rect.rect();
    const Placement world = rect.placement();
    // Both flourishes turn about the same centre, taken in units before any flourish, because
    // `looks` already carries those of the parents.
    looks.apply(rect.entrance, world.apply(own.center()));
    looks.apply(rect.feedback, world.apply(own.center()));
    looks.opacity *= clamp01(rect.opacity);
    looks.grey |= rect.grey;
    return {world.right * looks.scale, world.up * looks.scale, world.origin * looks.scale + looks.offset};
}

/// Of the cover, what is still to be painted over what is drawn now.
class PendingCover {
public:
    // Copies the lists, since reach() removes entries while the cover itself stays constant.
    PendingCover(const InterfaceCover& cover, std::span<const RectTransform* const> painters)
        : pixels_(cover.pixels().begin(), cover.pixels().end()),
          painters_(painters.begin(), painters.end()) {}

    /// Whatever `rect` paints from now on lies above its own cover.
    void reach(const RectTransform& rect) {
        // The two lists run in parallel, so both lose the same index. A rectangle contributes at
        // most one cover, which is why the first match ends the search.
        for (std::size_t index = 0; index < painters_.size(); ++index) {
            if (painters_[index] != &rect) continue;
            painters_.erase(painters_.begin() + static_cast<std::ptrdiff_t>(index));
            pixels_.erase(pixels_.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    }

    bool hides(const Rect& pixels) const {
        // One cover has to contain the whole area; two that only do so together do not count.
        return std::ranges::any_of(pixels_, [&](const Rect& cover) {
            return glm::all(glm::greaterThanEqual(pixels.min, cover.min)) &&
                   glm::all(glm::lessThanEqual(pixels.max(), cover.max()));
        });
    }

private:
    std::vector<Rect> pixels_;
    std::vector<const RectTransform*> painters_;
};

// Paints the rectangle before its children, and children in order, so later ones lie on top.
// `looks` is a copy, which keeps one child's changes from its siblings.
void draw(Painter& painter, const RectTransform& rect, Inherited looks, PendingCover& cover) {
    const Rect own = rect.rect();
    const Placement pixels = takeIn(rect, looks);
    if (looks.opacity <= 0.f) return;

    // Has to come before the test with hides(), or an opaque graphic would be hidden by its own
    // cover.
    cover.reach(rect);
    Graphic* graphic = rect.graphic();
    // The spill is added in the rectangle's own units, so it grows and turns with the placement.
    const Rect reach = pixels.bounds({own.min - kSpill, own.size + 2 * kSpill});
    const bool inView = reach.overlaps(looks.clip);
    if (graphic && graphic->enabled() && inView && !cover.hides(intersection(reach, looks.clip))) {
        painter.setting = {pixels,
                           looks.clip,
                           looks.opacity,
                           looks.light,
                           looks.grey || graphic->desaturated,
                           graphic->material().get()};
        guarded(*graphic, [&] { graphic->draw(painter, own); });
    }
    // Narrowed only after the rectangle's own graphic is drawn, so its shadow may still spill
    // while its children are cut off.
    if (rect.clips) looks.clip = intersection(looks.clip, pixels.bounds(own));
    // Children of a clipping rectangle cannot show outside it. Without clipping they may lie
    // elsewhere, so the walk goes on even when the parent is out of view.
    if (rect.clips && !inView) return;
    for (const RectTransform* child : rect.children()) {
        draw(painter, *child, looks, cover);
    }
}

/// The whole pixels of an upright rectangle. Its edges are smoothed over a pixel across them, so a pixel that
/// lies wholly inside is wholly painted.
Rect wholePixelsWithin(const Rect& rect) {
    // Edges at 10.4 and 20.6 give pixels 11 to 20. A span from 10.2 to 10.8 holds no whole pixel,
    // and its size of -1 becomes 0.
    const Vec2 min = glm::ceil(rect.min);
    const Vec2 max = glm::floor(rect.max());
    return {min, glm::max(max - min, Vec2(0.f))};
}

struct Cover {
    Rect pixels;
    const RectTransform* painter;
};

void findCover(const RectTransform& rect, Inherited looks, std::vector<Cover>& found) {
    const Rect own = rect.rect();
    const Placement pixels = takeIn(rect, looks);
    if (looks.opacity <= 0.f) return;

    const Graphic* graphic = rect.graphic();
    // Anything translucent lets what lies below show through, and a tilted rectangle's bounds
    // include corners it does not paint. Zero cross terms mean that its axes still run along the
    // screen's.
    if (graphic && graphic->enabled() && looks.opacity >= 1.f && pixels.right.y == 0.f &&
        pixels.up.x == 0.f) {
        const Rect opaque = graphic->opaquePart(own);
        if (opaque.size.x > 0.f && opaque.size.y > 0.f) {
            const Rect covered = wholePixelsWithin(intersection(looks.clip, pixels.bounds(opaque)));
            const Vec2 screenSize(screen().size);
            // On a screen of 1920 by 1080 the limit is 41472 pixels, a square of about 204 a side.
            if (covered.size.x * covered.size.y >= kLeastCover * screenSize.x * screenSize.y) {
                found.push_back({covered, &rect});
            }
        }
    }
    if (rect.clips) looks.clip = intersection(looks.clip, pixels.bounds(own));
    for (const RectTransform* child : rect.children()) {
        findCover(*child, looks, found);
    }
}

RectTransform* topmostAt(const std::vector<RectTransform*>& rects, Vec2 point) {
    // Goes from the last drawn to the first, and asks the children before their parent, since they
    // are painted over it. Children may reach outside a parent that does not clip, so a miss on
    // the parent does not rule them out.
    for (RectTransform* rect : std::views::reverse(rects)) {
        const auto covers = [&] { return rect->rect().contains(rect->placement().reverse(point)); };
        // Either case leaves out everything inside the rectangle too.
        if (rect->ignoresPointer || (rect->clips && !covers())) continue;
        if (RectTransform* inner = topmostAt(rect->children(), point)) return inner;
        if ((rect->blocks || (rect->widget() && rect->widget()->enabled())) && covers()) return rect;
    }
    return nullptr;
}

void visitShown(const std::vector<RectTransform*>& rects, const std::function<void(RectTransform&)>& visit) {
    for (RectTransform* rect : rects) {
        // Zero opacity hides the whole subtree, as it does in draw(). Only the rectangle's own
        // opacity is tested here, not that of its flourishes.
        if (rect->opacity <= 0.f) continue;
        visit(*rect);
        visitShown(rect->children(), visit);
    }
}

}  // namespace

void routeInterfaceInput() {
    state<PointerRouter>().route();
}

void layOutInterface() {
    state<RectTree>().refresh();
}

bool InterfaceCover::hidesTheScreen() const {
    const Vec2 screenSize(screen().size);
    return std::ranges::any_of(pixels_, [&](const Rect& rect) {
        // The covers were clipped to the screen, so a full one starts exactly at zero. A single
        // cover must fill it alone.
        return rect.min == Vec2(0.f) && glm::all(glm::greaterThanEqual(rect.size, screenSize));
    });
}

InterfaceCover findInterfaceCover() {
    std::vector<Cover> found;
    for (const RectTransform* root : state<RectTree>().roots()) {
        findCover(*root, fromTheScreen(), found);
    }
    const auto area = [](const Cover& cover) { return cover.pixels.size.x * cover.pixels.size.y; };
    // Sorted before the cut, so the smallest covers are the ones dropped.
    std::ranges::sort(found, std::greater{}, area);
    InterfaceCover cover;
    for (const Cover& each : found | std::views::take(kMostCovers)) {
        cover.pixels_.push_back(each.pixels);
        cover.painters_.push_back(each.painter);
    }
    return cover;
}

void drawInterface(const InterfaceCover& cover) {
    const std::vector<RectTransform*>& roots = state<RectTree>().roots();
    if (roots.empty()) return;
    Painter& painter = state<Painter>();
    // Shared by all roots, so a canvas drawn later can hide graphics of an earlier one.
    PendingCover pending(cover, cover.painters_);
    painter.begin();
    for (const RectTransform* root : roots) {
        draw(painter, *root, fromTheScreen(), pending);
    }
    painter.end();
}

void handBackPictures(int scene) {
    if (screen().hasGraphics) state<Painter>().handBackPictures(scene);
}

void handBackPicture(std::string_view sprite) {
    const Sprite* const found = Sprite::find(sprite);
    if (screen().hasGraphics && found) state<Painter>().handBackPicture(*found);
}

void compilePicturesAhead() {
    if (screen().hasGraphics) state<Painter>().compileAhead();
}

void preparePicture(std::string_view name, Vec2 size) {
    if (const Sprite* sprite = Sprite::find(name)) preparePicture(*sprite, size);
}

void preparePictures(Object& root) {
    state<RectTree>().layOutAsShown(root);
    for (const Image* image : root.getAllInChildren<Image>()) {
        image->prepare();
    }
}

RectTransform* rectAt(Vec2 point) {
    return topmostAt(state<RectTree>().roots(), point);
}

Widget* widgetAt(Vec2 point) {
    const RectTransform* rect = rectAt(point);
    // The rectangle hit may merely block the pointer and have no widget; the press then goes to a
    // widget further up, if there is one.
    return rect ? rect->object().getInParents<Widget>() : nullptr;
}

bool isReachable(const RectTransform& rect) {
    // Tests the centre of the part on screen: a rectangle from -100 to 300 across is tested at
    // 150, not at 100.
    const RectTransform* hit = rectAt(intersection(rect.worldRect(), {Vec2(0.f), interfaceSize()}).center());
    return hit && hit->object().isWithin(rect.object());
}

void forEachShownRect(const std::function<void(RectTransform&)>& visit) {
    visitShown(state<RectTree>().roots(), visit);
}

}  // namespace brakmoor
