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

Bitmap drawIcon(char32_t character, int side) {
    Bitmap square(Size2(side), {255, 255, 255, 0});
    iconFont()
        .draw(iconFont().glyphOf(character), side)
        .stampOn(square, {0, roundToInt(iconFont().ascent() * side)});
    return square;
}

}  // namespace

std::string expandDrawing(const Assets& files, const std::string& file) {
    std::string svg;
    appendXml(parseMarkup(files, files.read(file), file), svg);
    return svg;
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

Bitmap Sprite::draw(float scale) const {
    return painting(scale)();
}

std::function<Bitmap()> Sprite::painting(float scale) const {
    scale = std::min(scale, kLargestPictureSide / std::max(size().x, size().y));
    const Size2 pixels = glm::max(Size2(glm::round(size() * scale)), Size2(1));
    if (kind_ == Kind::Icon) {
        return
            [square = drawIcon(iconCharacter(name_.substr(kIconPrefix.size())), pixels.x)] { return square; };
    }
    if (kind_ == Kind::Drawing) {
        return [files = assets(), pixels, file = file_] {
            return required(drawSvg(expandDrawing(files, file), pixels), file);
        };
    }
    return [bytes = assets().read(file_), pixels, file = file_] {
        Bitmap photo = required(decodePicture(bytes), file);
        while (photo.size.y > 1 && photo.size.x * 3 > pixels.x * 4) {
            photo = halved(photo);
        }
        return photo;
    };
}

}  // namespace brakmoor
