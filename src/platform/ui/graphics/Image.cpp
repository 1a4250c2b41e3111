/*
 * Draws a sprite, a texture or a coloured panel. The whole picture is placed by the fit, the area
 * is cut by the fill amount, and its outline is traced into path_, from which shadow, body and
 * border are painted in turn. Sliced sprites leave that path early and become nine quads. A sprite
 * and a texture exclude each other, as setting one clears the other. The prepare methods repeat
 * the geometry of draw, so both must change together.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/base/Log.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/drawing/Sprite.h"

namespace brakmoor {
namespace {

/// The shares of the picture that lie within the rectangle, from its lower left.
Rect shownPart(const Rect& rect, const Rect& picture) {
    // A rectangle of 100 by 50 on a picture of 100 by 100, centred on it, gives min (0, 0.25) and
    // size (1, 0.5). The upper end is clamped from min on, so the size is never negative.
    const Vec2 min = glm::clamp((rect.min - picture.min) / picture.size, 0.f, 1.f);
    return {min, glm::clamp((rect.max() - picture.min) / picture.size, min, Vec2(1.f)) - min};
}

}  // namespace

void Image::bind(Bindings& scene) {
    Graphic::bind(scene);
    const Node& node = scene.node();
    std::string name = node.get("sprite", std::string());
    if (node.tag == "Icon" && node.has("icon")) name = "icon:" + node.get("icon");
    wantsPicture_ = node.tag == "Icon" || node.tag == "Image";
    if (!name.empty() && !Sprite::find(name)) node.fail("there is no picture '" + name + "'");
    // Skipped without a name, because setSprite sets wantsPicture_, and that would keep a plain
    // coloured panel from being drawn.
    if (!name.empty()) setSprite(name);

    if (std::vector<Color> colors; scene.value("gradient", colors) && !colors.empty()) {
        // Of a longer list just the two ends count; a single colour serves as both.
        setGradient(colors.front(), colors.back());
    }
    scene.value("across", gradientAcross_);
    scene.value("fit", fit_);
    scene.value("fillFrom", fillFrom_);
    scene.value("fillAmount", fillAmount);
    scene.value("slice", slice_);
    scene.value("radius", shape_.radius);
    scene.value("slant", shape_.slant);
    scene.value("border", border_);
    scene.value("borderColor", borderColor);
    scene.value("shadow", shadow_);
    scene.value("shadowColor", shadowColor);
}

void Image::setSprite(std::string_view name) {
    const Sprite* sprite = name.empty() ? nullptr : Sprite::find(name);
    if (!sprite && !name.empty()) logError("{}: there is no picture '{}'", object().path(), name);
    wantsPicture_ = true;
    raw_.texture = nullptr;
    // The preferred length depends on the sprite, so the layout is told when a different one comes
    // in, and left alone when it is the same.
    if (std::exchange(sprite_, sprite) != sprite) contentChanged();
}

std::string_view Image::spriteName() const {
    return sprite_ ? sprite_->name() : std::string_view();
}

void Image::setTexture(TexturePtr texture) {
    // This has to come first, since it also clears the texture.
    setSprite({});
    raw_.texture = std::move(texture);
}

void Image::setColor(Color color) {
    Graphic::setColor(color);
    colored_ = true;
}

void Image::setGradient(Color from, Color to) {
    gradient_ = {from, to};
    colored_ = true;
}

float Image::preferredLength(int axis, float otherLength) {
    // What is cropped, stretched or sliced adapts to any rectangle and so has no length to ask
    // for.
    if (!sprite_ || fit_ != Fit::Contain || slice_ > 0.f) return kAuto;
    if (rectTransform().rules().stretches(axis)) return kAuto;
    const Vec2 own = sprite_->size();
    // A sprite of 200 by 100 that is given a width of 50 asks for a height of 50 * 100 / 200 = 25.
    return otherLength == kAuto ? own[axis] : otherLength * own[axis] / own[1 - axis];
}

Animatable::Setter Image::animatedProperty(std::string_view name) {
    if (name == "fillAmount") return [this](Vec4 value) { fillAmount = value.x; };
    return Graphic::animatedProperty(name);
}

Rect Image::pictureRect(const Rect& rect) const {
    if (!hasPicture()) return rect;
    return pictureRect(rect, sprite_ ? sprite_->size() : Vec2(raw_.texture->size()));
}

Rect Image::pictureRect(const Rect& rect, Vec2 own) const {
    if (fit_ == Fit::Stretch) return rect;
    const Vec2 stretch = rect.size / own;
    // A picture of 200 by 100 in a square of 100 has the stretches 0.5 and 1. Contain takes the
    // smaller and gives 100 by 50; Cover takes the larger and gives 200 by 100, which overhangs at
    // both sides.
    const Vec2 size =
        own * (fit_ == Fit::Cover ? std::max(stretch.x, stretch.y) : std::min(stretch.x, stretch.y));
    return {rect.center() - size * 0.5f, size};
}

Rect Image::filledPart(Rect rect) const {
    // A clock fill keeps the full area here; draw cuts it by tracing an arc.
    if (fillFrom_ == FillFrom::Clock) return rect;
    const int axis = fillFrom_ == FillFrom::Left || fillFrom_ == FillFrom::Right ? 0 : 1;
    // At a quarter of a width of 200, 150 are missing. From the left the first 50 stay; from the
    // right min moves up by 150, so the last 50 stay.
    const float missing = rect.size[axis] * (1.f - clamp01(fillAmount));
    rect.size[axis] -= missing;
    if (fillFrom_ == FillFrom::Right || fillFrom_ == FillFrom::Top) rect.min[axis] += missing;
    return rect;
}

void Image::prepare() const {
    if (sprite_) prepare(sprite_->name());
}

void Image::prepare(std::string_view spriteName) const {
    const Sprite* sprite = Sprite::find(spriteName);
    // A sliced sprite is painted at its own size, whatever the rectangle, so the size worked out
    // below would not fit it.
    if (!sprite || slice_ > 0.f) return;
    const LayoutRules& rules = rectTransform().rules();
    const bool fixed = rules.grow == 0.f && !rules.stretches(0) && !rules.stretches(1) &&
                       rules.size.x != kAuto && rules.size.y != kAuto;
    // Else the size that it was last given, shown or not.
    const Vec2 size = fixed ? rules.size : rectTransform().size();
    if (size.x <= 0.f || size.y <= 0.f) return;
    const Rect rect{Vec2(0.f), size};
    const Rect picture = pictureRect(rect, sprite->size());
    preparePicture(*sprite, picture.size, shownPart(rect, picture));
}

void Image::draw(Painter& painter, const Rect& rect) {
    // Without a body there may still be a border to draw, for instance round a panel whose colour
    // is fully transparent.
    const bool hasBody = (hasPicture() || (colored_ && !wantsPicture_)) && color().a > 0.f;
    if (fillAmount <= 0.f || (!hasBody && border_ <= 0.f)) return;
    if (sprite_ && slice_ > 0.f) return drawSliced(painter, rect);

    const Rect picture = pictureRect(rect);
    // Under Contain the shape and the fill hug the picture, not the empty strips beside it.
    // Otherwise the picture reaches the rectangle's edges or beyond, and the rectangle does the
    // cutting.
    const Rect area = filledPart(fit_ == Fit::Contain ? picture : rect);
    if (area.size.x <= 0.f || area.size.y <= 0.f) return;
    const bool pie = fillFrom_ == FillFrom::Clock && fillAmount < 1.f;
    if (pie) {
        traceArc(area, fillAmount, path_);
        // The arc alone has no tip; the centre in front turns it into a wedge. The border below
        // leaves that point out again and so follows the arc.
        path_.insert(path_.begin(), {area.center()});
    } else {
        shape_.trace(area, path_);
    }

    // Painted from back to front: the body covers the shadow, and the border lies on top.
    if (shadow_ > 0.f) painter.halo(path_, shadow_, shadowColor);
    if (hasBody) drawBody(painter, area, picture, shownPart(rect, picture));
    if (border_ > 0.f && borderColor.a > 0.f) {
        painter.border(std::span(path_).subspan(pie ? 1 : 0), !pie, border_, borderColor);
    }
}

Rect Image::opaquePart(const Rect& rect) const {
    const auto opaque = [](Color color) { return color.a >= 1.f; };
    // A picture or a material may let things show through, so neither counts. Tint and gradient
    // are multiplied, hence the tint and both ends must be opaque.
    const bool fills = colored_ && !wantsPicture_ && !hasPicture() && !material() && fillAmount >= 1.f &&
                       opaque(color()) && std::ranges::all_of(gradient_, opaque);
    return fills ? shape_.inside(rect) : Rect{};
}

void Image::drawBody(Painter& painter, const Rect& area, const Rect& picture, const Rect& shown) {
    for (Corner& corner : path_) {
        // The gradient spans the filled area, while the picture's shares refer to the whole
        // picture, so a changing fill uncovers the picture without moving it. Heights grow
        // upwards: at the top edge within.y is 1, which gives the gradient's first colour.
        const Vec2 within = (corner.position - area.min) / area.size;
        corner.share = (corner.position - picture.min) / picture.size;
        corner.color =
            lerp(gradient_[0], gradient_[1], gradientAcross_ ? within.x : 1.f - within.y) * color();
    }
    const Patch& patch = sprite_        ? painter.picture(*sprite_, picture.size, shown)
                         : raw_.texture ? raw_
                                        : painter.blank(area.size);
    const bool upright = painter.setting.placement.right.y == 0.f && fillFrom_ != FillFrom::Clock;
    if (shape_.isPlain() && upright) {
        painter.fan(patch, path_);
    } else {
        painter.shape(patch, path_);
    }
}

void Image::drawSliced(Painter& painter, const Rect& rect) const {
    const Patch& patch = painter.picture(*sprite_, sprite_->size());
    // Half the rectangle is the limit, so that the cuts never cross. A slice of 20 in a width of
    // 30 leaves 15 on either side and an empty middle column.
    const Vec2 rim = glm::min(Vec2(slice_), rect.size * 0.5f);
    const Vec2 rimShare = slice_ / sprite_->size();
    const Vec2 cuts[] = {rect.min, rect.min + rim, rect.max() - rim, rect.max()};
    const Vec2 shares[] = {Vec2(0.f), rimShare, 1.f - rimShare, Vec2(1.f)};
    const auto cell = [](const Vec2* lines, int column, int row) {
        const Vec2 min(lines[column].x, lines[row].y);
        return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
    };
    // Rows count from the bottom: index 5 is column 2 of row 1, the middle of the right edge.
    for (int index = 0; index < 9; ++index) {
        painter.quad(patch, cell(cuts, index % 3, index / 3), color(), cell(shares, index % 3, index / 3));
    }
}

}  // namespace brakmoor
