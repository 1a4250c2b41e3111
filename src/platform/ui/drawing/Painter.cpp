#include "platform/ui/drawing/Painter.h"

#include "platform/Process.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/drawing/Sprite.h"

namespace brakmoor {
namespace {

/// Pictures are drawn at sizes this far apart, so that one which grows is not drawn anew in every frame.
constexpr float kDetailStep = 1.2f;
/// Up to these sizes in pixels, things are drawn nearly twice as large and filtered down. That keeps them
/// sharp between pixels and while they are scaled up.
constexpr float kSmallGlyph = 56.f;
constexpr float kSmallPicture = 128.f;
constexpr float kOversampling = 1.65f;
/// A picture shown only in part is painted over that part widened to steps of this many to its side, so that
/// one which changes size, or its shares a little, keeps its painting.
constexpr float kCutSteps = 64.f;
/// Square units.
constexpr float kLargePanel = 120'000.f;
constexpr int kLargestGlyph = 400;
/// Keeps the mitre of a sharp corner from shooting out.
constexpr float kLeastMitre = 0.25f;

std::int16_t detailFor(float amount) {
    constexpr float kTolerance = 0.02f;
    return static_cast<std::int16_t>(std::ceil(std::log(amount) / std::log(kDetailStep) - kTolerance));
}

float amountAt(int detail) {
    return std::pow(kDetailStep, static_cast<float>(detail));
}

std::array<std::uint8_t, 4> cutFor(const Rect& part) {
    // A share on a step, such as a quarter, counts as that step however it was rounded; what it leaves out
    // is far less than the pixel painted around the part.
    constexpr float kTolerance = 0.001f;
    const auto steps = [](float share) {
        const float step = std::floor(share * kCutSteps + kTolerance);
        return static_cast<std::uint8_t>(std::clamp(step, 0.f, kCutSteps - 1.f));
    };
    return {steps(part.min.x), steps(part.min.y), steps(1.f - part.max().x), steps(1.f - part.max().y)};
}

Rect partOf(const Atlas::Key& key) {
    const Vec2 min = Vec2(key.cut[0], key.cut[1]) / kCutSteps;
    return {min, Vec2(1.f) - Vec2(key.cut[2], key.cut[3]) / kCutSteps - min};
}

float scaleOf(const Atlas::Key& key) {
    return amountAt(key.detail) * interfaceScale();
}

float determinant(Vec2 first, Vec2 second) {
    return first.x * second.y - first.y * second.x;
}

Vec2 outwardNormal(Vec2 from, Vec2 to) {
    // Where two round corners meet, their points differ only by rounding.
    constexpr float kSamePoint = 0.02f;
    const float length = glm::distance(from, to);
    return length > kSamePoint ? Vec2(to.y - from.y, from.x - to.x) / length : Vec2(0.f);
}

}  // namespace

Rect Placement::bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(right) * rect.size.x + glm::abs(up) * rect.size.y;
    return {apply(rect.center()) - size * 0.5f, size};
}

Vec2 Placement::reverse(Vec2 point) const {
    const float area = determinant(right, up);
    if (area == 0.f) return Vec2(INFINITY);
    return Vec2(determinant(point - origin, up), determinant(right, point - origin)) / area;
}

float Painter::pixelsPerUnit() const {
    return std::max(glm::length(setting.placement.right), glm::length(setting.placement.up));
}

float Painter::snappedHeight(float y) const {
    const Placement& placement = setting.placement;
    if (placement.right.y != 0.f || placement.up.y == 0.f) return y;
    return (std::round(placement.origin.y + placement.up.y * y) - placement.origin.y) / placement.up.y;
}

const Patch& Painter::blank(Vec2 size) const {
    return size.x * size.y > kLargePanel && !setting.grey ? untextured_ : white();
}

void Painter::begin() {
    paintedPixels_ = 0;
    // The worker paints only pictures, whose keys hold their sprite.
    paintings_.collect([this](const Atlas::Key& key, Painted& painted) {
        const Sprite& sprite = *static_cast<const Sprite*>(key.source);
        if (painted.deflated) {
            keep(sprite, key, atlas_.add(key, std::move(*painted.deflated)));
        } else {
            keep(sprite, key, atlas_.add(key, painted.bitmap, false));
        }
    });
    batch_.begin();
}

Atlas::Key Painter::keyFor(const Sprite& sprite, Vec2 size, float density, const Rect& part) const {
    const Vec2 stretch = glm::max(size, Vec2(1.f)) / sprite.size();
    const bool small = std::max(size.x, size.y) * density <= kSmallPicture;
    // Steps count from the picture's own size on this screen, at which it is exact.
    const float scale = std::max(stretch.x, stretch.y) * density / interfaceScale();
    return {&sprite, static_cast<std::uint32_t>(interfaceScale() * 100.f),
            detailFor(scale * (small ? kOversampling : 1.f)), 0, cutFor(part)};
}

Patch& Painter::keep(const Sprite& sprite, const Atlas::Key& key, Patch& patch) const {
    // The whole picture's coordinates, which reach beyond the part painted.
    const Rect painted = sprite.paintedPart(scaleOf(key), partOf(key));
    patch.area.size /= painted.size;
    patch.area.min -= Vec2(painted.min.x, 1.f - painted.max().y) * patch.area.size;
    return patch;
}

const Patch& Painter::picture(const Sprite& sprite, Vec2 size, const Rect& part) {
    // Whatever shrinks or turns away keeps the picture it has at rest.
    const Atlas::Key key = keyFor(sprite, size, std::max(pixelsPerUnit(), interfaceScale()), part);
    if (const Patch* known = atlas_.find(key)) return *known;
    // Wanted sooner than expected: what the worker has begun is waited for, and the rest painted here.
    if (const std::optional<Bitmap> prepared = paintings_.claim(key)) {
        return keep(sprite, key, atlas_.add(key, *prepared));
    }
    const Bitmap bitmap = sprite.draw(scaleOf(key), partOf(key));
    paintedPixels_ += static_cast<std::int64_t>(bitmap.size.x) * bitmap.size.y;
    return keep(sprite, key, atlas_.add(key, bitmap));
}

void Painter::prepare(const Sprite& sprite, Vec2 size, const Rect& part) {
    const Atlas::Key key = keyFor(sprite, size, interfaceScale(), part);
    if (paintings_.contains(key) || atlas_.contains(key)) return;
    paintings_.add(key, sprite.painting(scaleOf(key), partOf(key)));
}

const Patch& Painter::glyph(const Font& font, std::uint32_t glyph, float size, float outline) {
    const float shown = size * std::max(pixelsPerUnit(), interfaceScale());
    const std::int16_t detail = detailFor(shown * (shown <= kSmallGlyph ? kOversampling : 1.f));
    const int drawn = std::clamp(static_cast<int>(amountAt(detail)), 1, kLargestGlyph);
    const Atlas::Key key{&font, glyph, detail, static_cast<std::int16_t>(std::ceil(outline / size * drawn))};
    if (const Patch* known = atlas_.find(key)) return *known;

    const GlyphPicture picture = font.draw(glyph, drawn, key.outline);
    Patch& patch = atlas_.add(key, picture.bitmap);
    const Vec2 extent(picture.bitmap.size);
    patch.box = {(picture.offset - Vec2(0.f, extent.y)) / Vec2(drawn), extent / Vec2(drawn)};
    return patch;
}

void Painter::add(const Patch& patch, Vec2 pixel, Color color, Vec2 share) {
    const float shade = 1.f + std::min(setting.light, 0.f);
    const auto grey = static_cast<std::uint8_t>(setting.grey ? 255 : 0);
    const auto lighter = static_cast<std::uint8_t>(clamp01(setting.light) * 255.f);
    const Pixel tint = Pixel::from(color * Color{shade, shade, shade, setting.opacity});
    batch_.add({pixel, patch.at(share), tint, {grey, lighter}});
}

void Painter::addFan(std::uint32_t first, std::size_t count, std::uint32_t stride) {
    for (std::uint32_t index = 2; index < count; ++index) {
        batch_.triangle(first, first + (index - 1) * stride, first + index * stride);
    }
}

void Painter::quad(const Patch& patch, const Rect& rect, Color color, const Rect& part) {
    const auto corner = [&](Vec2 share) {
        return Corner{rect.min + rect.size * share, color, part.min + part.size * share};
    };
    fan(patch, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Painter::fan(const Patch& patch, std::span<const Corner> corners) {
    batch_.use(patch.texture, setting.material, setting.clip);
    const std::uint32_t first = batch_.nextIndex();
    for (const Corner& corner : corners) {
        add(patch, setting.placement.apply(corner.position), corner.color, corner.share);
    }
    addFan(first, corners.size(), 1);
}

std::uint32_t Painter::addRings(const Patch& patch, std::span<const Corner> path, bool closed,
                                std::initializer_list<Ring> rings, const Color* color) {
    batch_.use(patch.texture, setting.material, setting.clip);
    const Placement& placement = setting.placement;
    const float outwards = determinant(placement.right, placement.up) < 0.f ? -1.f : 1.f;
    const std::uint32_t first = batch_.nextIndex();
    const auto count = static_cast<std::uint32_t>(path.size());
    const auto stride = static_cast<std::uint32_t>(rings.size());
    const auto pixelAt = [&](std::uint32_t index) { return placement.apply(path[index % count].position); };

    for (std::uint32_t index = 0; index < count; ++index) {
        const Vec2 pixel = pixelAt(index);
        const bool hasNext = closed || index + 1 < count;
        Vec2 before = closed || index > 0 ? outwardNormal(pixelAt(index + count - 1), pixel) : Vec2(0.f);
        Vec2 after = hasNext ? outwardNormal(pixel, pixelAt(index + 1)) : Vec2(0.f);
        if (before == Vec2(0.f)) before = after;
        if (after == Vec2(0.f)) after = before;
        const Vec2 mitre = (before + after) * outwards / std::max(1.f + glm::dot(before, after), kLeastMitre);
        const Color tint = color ? *color : path[index].color;
        for (const Ring& ring : rings) {
            add(patch, pixel + mitre * ring.distance, tint.withAlpha(tint.a * ring.opacity),
                path[index].share);
        }
        for (std::uint32_t ring = 0; hasNext && ring + 1 < stride; ++ring) {
            const std::uint32_t here = first + index * stride + ring;
            const std::uint32_t next = first + (index + 1) % count * stride + ring;
            batch_.triangle(here, here + 1, next + 1);
            batch_.triangle(here, next + 1, next);
        }
    }
    return first;
}

void Painter::shape(const Patch& patch, std::span<const Corner> corners) {
    addFan(addRings(patch, corners, true, {{-0.5f, 1.f}, {0.5f, 0.f}}), corners.size(), 2);
}

void Painter::border(std::span<const Corner> path, bool closed, float width, Color color) {
    const float inner = -std::max(width * pixelsPerUnit(), 1.f);
    addRings(white(), path, closed, {{inner - 0.5f, 0.f}, {inner + 0.5f, 1.f}, {-0.5f, 1.f}, {0.5f, 0.f}},
             &color);
}

void Painter::halo(std::span<const Corner> path, float reach, Color color) {
    const float outer = reach * pixelsPerUnit();
    addRings(white(), path, true, {{-0.5f, 1.f}, {outer * 0.4f, 0.3f}, {outer, 0.f}}, &color);
}

void preparePicture(const Sprite& sprite, Vec2 size, const Rect& part) {
    if (screen().hasGraphics) state<Painter>().prepare(sprite, size, part);
}

}  // namespace brakmoor
