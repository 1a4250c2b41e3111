#include "platform/text/TextMesh.h"

#include "platform/Process.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

constexpr int kPixelSize = 48;
/// Pixels around the line for accents, tails and the lean of italics.
constexpr int kRim = kPixelSize * 3 / 8;
/// Pictures are made in widths of so many pixels.
constexpr int kWidthStep = 64;

/// The line's width in pixels, rim included.
int lineWidth(const Font& font, std::u32string_view characters) {
    float width = 0.f;
    for (const char32_t character : characters) {
        width += font.advance(character) * kPixelSize;
    }
    return std::min(roundToInt(width) + 2 * kRim, kLargestPictureSide);
}

/// Clear beyond the line, so that one picture can take the next text of about the same width.
Bitmap drawLine(const Font& font, std::u32string_view characters, int width) {
    const int capHeight = roundToInt(font.capHeight() * kPixelSize);
    Bitmap line({width, capHeight + 2 * kRim}, {255, 255, 255, 0});
    float pen = kRim;
    for (const char32_t character : characters) {
        const GlyphPicture glyph = font.draw(character, kPixelSize);
        glyph.stampOn(line, {roundToInt(pen), kRim + capHeight});
        pen += font.advance(character) * kPixelSize;
    }
    return line;
}

}  // namespace

TextMesh::TextMesh() : font_(&defaultFont()), ink_(std::make_shared<Material>("Transparent")) {
    setMesh(std::make_shared<Mesh>());
    setMaterial(ink_);
}

void TextMesh::bind(Bindings& scene) {
    scene.value("text", text_);
    scene.value("font", font_);
    scene.value("fontSize", fontSize_);
    scene.value("align", side_);
    ink_->set("_Color", scene.node().get("color", kWhite));
    redraw();
}

void TextMesh::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    redraw();
}

void TextMesh::redraw() {
    if (!screen().hasGraphics) return;
    const std::u32string characters = decodeUtf8(text_);
    const int width = lineWidth(*font_, characters);
    const int room = std::min((width + kWidthStep - 1) / kWidthStep * kWidthStep, kLargestPictureSide);
    const Bitmap line = drawLine(*font_, characters, room);
    if (picture_ && picture_->size() == line.size) {
        picture_->update({0, 0}, line);
    } else {
        picture_ = std::make_shared<Texture>(line, Sampling{.mipmaps = true});
        ink_->set("_MainTex", picture_);
    }

    const float unit = fontSize_ / kPixelSize;
    const float used = static_cast<float>(width) / static_cast<float>(room);
    const Vec2 size = Vec2(static_cast<float>(width), static_cast<float>(line.size.y)) * unit;
    const float left = -kRim * unit - (size.x - 2 * kRim * unit) * 0.5f * static_cast<float>(side_);
    const auto corner = [&](Vec2 uv) {
        return Vertex{.position = {left + size.x * uv.x, size.y * (0.5f - uv.y), 0.f},
                      .uv = {uv.x * used, uv.y}};
    };
    constexpr std::uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    mesh()->update(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, kTriangles);
}

}  // namespace brakmoor
