#include "platform/ui/drawing/Sprite.h"

#include <map>

#include <pugixml.hpp>

#include "platform/Process.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/markup/Markup.h"
#include "platform/text/Font.h"

namespace brakmoor {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
constexpr std::string_view kFlagPrefix = "flag:";
constexpr float kIconSize = 32.f;

struct SpriteShelf {
    std::map<std::string, Sprite, std::less<>> sprites;
};

/// Pixels of a picture, counted from its top left.
struct PixelBox {
    Size2 min{0};
    Size2 size{0};
};

void appendXml(const Node& node, std::string& xml) {
    xml += '<' + node.tag;
    for (const Node::Attribute& attribute : node.attributes) {
        xml += fmt::format(" {}=\"{}\"", attribute.name, attribute.value);
    }
    xml += '>';
    for (const Node& child : node.children) {
        appendXml(child, xml);
    }
    xml += "</" + node.tag + '>';
}

std::string svgOf(const Node& drawing) {
    std::string svg;
    appendXml(drawing, svg);
    return svg;
}

/// The width and height of a drawing's root, read without expanding what lies below it, unless they are
/// calculated.
Vec2 drawingSize(const std::string& file) {
    const std::string text = assets().read(file);
    pugi::xml_document document;
    const pugi::xml_node root =
        document.load_string(text.c_str()) ? document.document_element() : pugi::xml_node();
    Vec2 size;
    const std::string_view width = root.attribute("width").as_string();
    const std::string_view height = root.attribute("height").as_string();
    if (!contains(width, "${") && !contains(height, "${") && parseValue(width, size.x) &&
        parseValue(height, size.y))
        return size;
    const Node drawing = parseMarkup(assets(), text, file);
    return {drawing.get<float>("width"), drawing.get<float>("height")};
}

Bitmap required(std::optional<Bitmap> bitmap, const std::string& file) {
    if (!bitmap) throw LoadError(file + " is not a picture");
    return std::move(*bitmap);
}

/// Weighs colours by opacity, so that clear pixels do not darken the edges.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            Vec4 sum(0.f);
            for (int corner = 0; corner < 4; ++corner) {
                const Color color = bitmap.at(2 * x + corner % 2, 2 * y + corner / 2).color();
                sum += Vec4(color.rgb() * color.a, color.a);
            }
            if (sum.a > 0.f)
                half.at(x, y) = Pixel::from({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4});
        }
    }
    return half;
}

/// The pixels of a picture painted `whole` pixels large that hold `part`, and one more on each side.
PixelBox pixelsHolding(const Rect& part, Size2 whole) {
    // Shares count from the bottom up, rows from the top down.
    const Vec2 first = glm::floor(Vec2(part.min.x, 1.f - part.max().y) * Vec2(whole)) - 1.f;
    const Vec2 last = glm::ceil(Vec2(part.max().x, 1.f - part.min.y) * Vec2(whole)) + 1.f;
    const Size2 min = glm::clamp(Size2(first), Size2(0), whole - 1);
    return {min, glm::clamp(Size2(last), min + 1, whole) - min};
}

Bitmap cropped(Bitmap bitmap, const PixelBox& box) {
    const Size2 min = glm::min(box.min, bitmap.size);
    const Size2 size = glm::min(box.size, bitmap.size - min);
    if (size == bitmap.size) return bitmap;
    Bitmap part(size);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&bitmap.at(min.x, min.y + y), size.x, &part.at(0, y));
    }
    return part;
}

void setAttribute(Node& node, std::string_view name, std::string value) {
    const auto found = std::ranges::find(node.attributes, name, &Node::Attribute::name);
    if (found != node.attributes.end()) {
        found->value = std::move(value);
    } else {
        node.attributes.push_back({std::string(name), std::move(value)});
    }
}

/// Makes a drawing's root show only the pixels in `box` of the drawing painted at `scale` pixels to its unit,
/// by a view box and a size of those pixels, so that they are painted as they are in the whole. False when
/// the root fits its view box in a way of its own, which this does not follow.
bool keepOnly(Node& drawing, float scale, const PixelBox& box) {
    if (drawing.has("preserveAspectRatio")) return false;
    const Vec2 own(drawing.get<float>("width"), drawing.get<float>("height"));
    Vec4 view(0.f, 0.f, own.x, own.y);
    if (drawing.has("viewBox") && !parseValue(replaceAll(drawing.get("viewBox"), ",", " "), view))
        return false;
    if (view.z <= 0.f || view.w <= 0.f) return false;
    // The loader stretches a view box over the root's width and height.
    const Vec2 perPixel = Vec2(view.z, view.w) / own / scale;
    const Vec2 origin = Vec2(view.x, view.y) + Vec2(box.min) * perPixel;
    const Vec2 extent = Vec2(box.size) * perPixel;
    setAttribute(drawing, "width", std::to_string(box.size.x));
    setAttribute(drawing, "height", std::to_string(box.size.y));
    setAttribute(drawing, "viewBox", fmt::format("{} {} {} {}", origin.x, origin.y, extent.x, extent.y));
    setAttribute(drawing, "preserveAspectRatio", "none");
    return true;
}

/// The pixels in `box` of the drawing painted to fit `size`.
Bitmap paintDrawing(const Assets& files, const std::string& file, Size2 size, const PixelBox& box) {
    Node drawing = parseMarkup(files, files.read(file), file);
    const SvgFit whole = fitSvg({drawing.get<float>("width"), drawing.get<float>("height")}, size);
    if (box.size != whole.size && keepOnly(drawing, whole.scale, box)) {
        return required(drawSvg(svgOf(drawing), box.size), file);
    }
    return cropped(required(drawSvg(svgOf(drawing), size), file), box);
}

Bitmap drawIcon(char32_t character, int side) {
    Bitmap square(Size2(side), {255, 255, 255, 0});
    iconFont()
        .draw(iconFont().glyphOf(character), side)
        .stampOn(square, {0, roundToInt(iconFont().ascent() * side)});
    return square;
}

}  // namespace

std::string expandDrawing(const Assets& files, const std::string& file) {
    return svgOf(parseMarkup(files, files.read(file), file));
}

const Sprite* Sprite::find(std::string_view name) {
    auto& sprites = state<SpriteShelf>().sprites;
    if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;

    Sprite sprite;
    sprite.name_ = name;
    if (name.starts_with(kIconPrefix)) {
        if (!iconCharacter(name.substr(kIconPrefix.size()))) return nullptr;
        sprite.kind_ = Kind::Icon;
        sprite.size_ = Vec2(kIconSize);
    } else if (sprite.file_ = fmt::format("ui/images/{}.svg", name); !assets().find(sprite.file_)) {
        sprite.kind_ = Kind::Photo;
        sprite.file_ = name.starts_with(kFlagPrefix)
                           ? fmt::format("flags/{}.png", lowerCase(name.substr(kFlagPrefix.size())))
                           : fmt::format("ui/images/{}.png", name);
        if (!assets().find(sprite.file_)) return nullptr;
    }
    return &sprites.emplace(name, std::move(sprite)).first->second;
}

Vec2 Sprite::size() const {
    if (size_) return *size_;
    if (kind_ == Kind::Photo) {
        size_ = required(decodePicture(assets().read(file_)), file_).size;
    } else {
        size_ = drawingSize(file_);
    }
    return *size_;
}

Size2 Sprite::wantedAt(float scale) const {
    scale = std::min(scale, kLargestPictureSide / std::max(size().x, size().y));
    return glm::max(Size2(glm::round(size() * scale)), Size2(1));
}

Size2 Sprite::pixelsAt(float scale) const {
    const Size2 wanted = wantedAt(scale);
    if (kind_ == Kind::Icon) return Size2(wanted.x);
    if (kind_ == Kind::Drawing) return fitSvg(size(), wanted).size;
    // A photograph is halved while it is over a third wider than wanted.
    Size2 photo(size());
    while (photo.y > 1 && photo.x * 3 > wanted.x * 4) {
        photo /= 2;
    }
    return photo;
}

Rect Sprite::paintedPart(float scale, const Rect& part) const {
    const Size2 whole = pixelsAt(scale);
    const PixelBox box = pixelsHolding(part, whole);
    const Vec2 size = Vec2(box.size) / Vec2(whole);
    return {Vec2(box.min.x, whole.y - box.min.y - box.size.y) / Vec2(whole), size};
}

Bitmap Sprite::draw(float scale, const Rect& part) const {
    return painting(scale, part)();
}

std::function<Bitmap()> Sprite::painting(float scale, const Rect& part) const {
    const Size2 whole = pixelsAt(scale);
    const PixelBox box = pixelsHolding(part, whole);
    if (kind_ == Kind::Icon) {
        return [square = cropped(drawIcon(iconCharacter(name_.substr(kIconPrefix.size())), whole.x), box)] {
            return square;
        };
    }
    if (kind_ == Kind::Drawing) {
        return [files = assets(), wanted = wantedAt(scale), box, file = file_] {
            return paintDrawing(files, file, wanted, box);
        };
    }
    return [bytes = assets().read(file_), whole, box, file = file_] {
        Bitmap photo = required(decodePicture(bytes), file);
        while (photo.size.y > 1 && photo.size.x > whole.x) {
            photo = halved(photo);
        }
        return cropped(std::move(photo), box);
    };
}

}  // namespace brakmoor
