#include "platform/ui/Interface.h"

#include "platform/Process.h"
#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/RectTree.h"

namespace brakmoor {
namespace {

/// Units around a rectangle in which its shadow, outline or particles may still show.
constexpr float kSpill = 48.f;

/// What a rectangle hands down to those in it.
struct Inherited {
    /// From units of the screen to pixels, with all flourishes so far.
    float scale = 1.f;
    Vec2 offset{0.f};
    Rect clip;
    float opacity = 1.f;
    float light = 0.f;
    bool grey = false;

    void apply(const Flourish& flourish, Vec2 centre) {
        offset += (centre * (1.f - flourish.scale) + flourish.offset) * scale;
        scale *= flourish.scale;
        opacity *= flourish.opacity;
        light += flourish.light;
    }
};

Rect intersection(const Rect& first, const Rect& second) {
    const Vec2 min = glm::max(first.min, second.min);
    return {min, glm::max(glm::min(first.max(), second.max()) - min, Vec2(0.f))};
}

Inherited fromTheScreen() {
    return {.scale = interfaceScale(), .clip = {Vec2(0.f), screen().size}};
}

/// Adds what the rectangle itself brings to `looks`, and gives where it lies in pixels.
Placement takeIn(const RectTransform& rect, Inherited& looks) {
    const Rect own = rect.rect();
    const Placement world = rect.placement();
    looks.apply(rect.entrance, world.apply(own.center()));
    looks.apply(rect.feedback, world.apply(own.center()));
    looks.opacity *= clamp01(rect.opacity);
    looks.grey |= rect.grey;
    return {world.right * looks.scale, world.up * looks.scale, world.origin * looks.scale + looks.offset};
}

void draw(Painter& painter, const RectTransform& rect, Inherited looks) {
    const Rect own = rect.rect();
    const Placement pixels = takeIn(rect, looks);
    if (looks.opacity <= 0.f) return;

    Graphic* graphic = rect.graphic();
    const bool inView = pixels.bounds({own.min - kSpill, own.size + 2 * kSpill}).overlaps(looks.clip);
    if (graphic && graphic->enabled() && inView) {
        painter.setting = {pixels,
                           looks.clip,
                           looks.opacity,
                           looks.light,
                           looks.grey || graphic->desaturated,
                           graphic->material().get()};
        guarded(*graphic, [&] { graphic->draw(painter, own); });
    }
    if (rect.clips) looks.clip = intersection(looks.clip, pixels.bounds(own));
    if (rect.clips && !inView) return;
    for (const RectTransform* child : rect.children()) {
        draw(painter, *child, looks);
    }
}

bool coversTheScreen(const RectTransform& rect, Inherited looks) {
    const Rect own = rect.rect();
    const Placement pixels = takeIn(rect, looks);
    if (looks.opacity <= 0.f) return false;

    const Rect covered = intersection(looks.clip, pixels.bounds(own));
    const Graphic* graphic = rect.graphic();
    if (graphic && graphic->enabled() && graphic->fillsOpaquely() && looks.opacity >= 1.f &&
        pixels.right.y == 0.f && pixels.up.x == 0.f && covered.min == Vec2(0.f) &&
        glm::all(glm::greaterThanEqual(covered.size, Vec2(screen().size)))) {
        return true;
    }
    if (rect.clips) looks.clip = covered;
    return std::ranges::any_of(rect.children(),
                               [&](const RectTransform* child) { return coversTheScreen(*child, looks); });
}

RectTransform* topmostAt(const std::vector<RectTransform*>& rects, Vec2 point) {
    for (RectTransform* rect : std::views::reverse(rects)) {
        const auto covers = [&] { return rect->rect().contains(rect->placement().reverse(point)); };
        if (rect->ignoresPointer || (rect->clips && !covers())) continue;
        if (RectTransform* inner = topmostAt(rect->children(), point)) return inner;
        if ((rect->blocks || (rect->widget() && rect->widget()->enabled())) && covers()) return rect;
    }
    return nullptr;
}

void visitShown(const std::vector<RectTransform*>& rects, const std::function<void(RectTransform&)>& visit) {
    for (RectTransform* rect : rects) {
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

void drawInterface() {
    const std::vector<RectTransform*>& roots = state<RectTree>().roots();
    if (roots.empty()) return;
    Painter& painter = state<Painter>();
    painter.begin();
    for (const RectTransform* root : roots) {
        draw(painter, *root, fromTheScreen());
    }
    painter.end();
}

bool interfaceHidesTheScene() {
    return std::ranges::any_of(state<RectTree>().roots(), [](const RectTransform* root) {
        return coversTheScreen(*root, fromTheScreen());
    });
}

void preparePicture(std::string_view name, Vec2 size) {
    const Sprite* sprite = Sprite::find(name);
    if (sprite && screen().hasGraphics) state<Painter>().prepare(*sprite, size);
}

RectTransform* rectAt(Vec2 point) {
    return topmostAt(state<RectTree>().roots(), point);
}

Widget* widgetAt(Vec2 point) {
    const RectTransform* rect = rectAt(point);
    return rect ? rect->object().getInParents<Widget>() : nullptr;
}

bool isReachable(const RectTransform& rect) {
    const RectTransform* hit = rectAt(intersection(rect.worldRect(), {Vec2(0.f), interfaceSize()}).center());
    return hit && hit->object().isWithin(rect.object());
}

void forEachShownRect(const std::function<void(RectTransform&)>& visit) {
    visitShown(state<RectTree>().roots(), visit);
}

}  // namespace brakmoor
