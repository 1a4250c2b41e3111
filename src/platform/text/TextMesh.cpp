#include "platform/text/TextMesh.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/Process.h"
#include "platform/graphics/SkylinePacker.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

namespace brakmoor {
namespace {

constexpr int kPixelSize = 48;
constexpr int kSheetSide = 512;
/// Clear pixels around each glyph on the sheet, so that neither smoothing nor reduced copies mix neighbours.
constexpr int kPadding = 8;

/// The glyphs that text in the scene has used, drawn once on a sheet for each font. A change of text then
/// only moves a few corners, and neither draws nor uploads a picture.
class GlyphSheet {
public:
    struct Glyph {
        /// Its place on the sheet in pixels, padding included.
        Rect area;
        /// From the pen on the baseline to the area's top left corner, in pixels with y up.
        Vec2 offset{0.f};
    };

    /// Null when the sheet has no room left.
    const Glyph* find(const Font& font, std::uint32_t number) {
        const std::pair key(&font, number);
        if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;
        const GlyphPicture picture = font.draw(number, kPixelSize);
        const Size2 room = picture.bitmap.size + 2 * kPadding;
        const std::optional<Size2> corner = packer_.place(room);
        if (!corner) return nullptr;
        texture_->update(*corner + kPadding, picture.bitmap);
        const Glyph glyph{{Vec2(*corner), Vec2(room)}, picture.offset + Vec2(-kPadding, kPadding)};
        return &glyphs_.emplace(key, glyph).first->second;
    }
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_ =
        std::make_shared<Texture>(Bitmap(Size2(kSheetSide), {255, 255, 255, 0}), Sampling{.mipmaps = true});
    SkylinePacker packer_{kSheetSide};
    /// By font, which may be a fallback of the sheet's, and the glyph's number in it.
    std::map<std::pair<const Font*, std::uint32_t>, Glyph> glyphs_;
};

struct GlyphSheets {
    std::unordered_map<const Font*, GlyphSheet> byFont;
};

/// The glyphs of the whole text, all on one sheet; a full sheet gives way to a new one.
std::vector<const GlyphSheet::Glyph*> glyphsOf(const Font& font, const std::vector<TextLayout::Glyph>& shaped,
                                               GlyphSheet*& sheet) {
    sheet = &state<GlyphSheets>().byFont[&font];
    std::vector<const GlyphSheet::Glyph*> glyphs;
    for (const bool fresh : {false, true}) {
        if (fresh) *sheet = GlyphSheet();
        glyphs.clear();
        for (const TextLayout::Glyph& glyph : shaped) {
            glyphs.push_back(sheet->find(*glyph.font, glyph.glyph));
            if (!glyphs.back()) break;
        }
        if (glyphs.size() == shaped.size() && (shaped.empty() || glyphs.back())) break;
    }
    return glyphs;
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
    const TextStyle style{.font = font_, .markup = false};
    TextLayout layout;
    layout.setText(text_, style);
    layout.fit(Vec2(INFINITY), style);
    const std::vector<TextLayout::Glyph>& shaped = layout.glyphs();
    GlyphSheet* sheet = nullptr;
    const std::vector<const GlyphSheet::Glyph*> glyphs = glyphsOf(*font_, shaped, sheet);
    ink_->set("_MainTex", sheet->texture());

    const float width = layout.lines().front().width * kPixelSize;
    const float unit = fontSize_ / kPixelSize;
    // Capitals stand centred on the object.
    const Vec2 start(-width * 0.5f * static_cast<float>(side_),
                     -static_cast<float>(roundToInt(font_->capHeight() * kPixelSize)) * 0.5f);
    constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float pen = 0.f;
    for (std::size_t index = 0; index < glyphs.size() && glyphs[index]; ++index) {
        const GlyphSheet::Glyph& glyph = *glyphs[index];
        const Vec2 corner = start + Vec2(static_cast<float>(roundToInt(pen)), 0.f) +
                            shaped[index].offset * static_cast<float>(kPixelSize) + glyph.offset;
        const auto vertex = [&](Vec2 share) {
            const Vec2 place = (corner + Vec2(share.x, -share.y) * glyph.area.size) * unit;
            return Vertex{.position = {place, 0.f},
                          .uv = (glyph.area.min + share * glyph.area.size) / static_cast<float>(kSheetSide)};
        };
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices.push_back(vertex(share));
        }
        for (const std::uint32_t step : kQuad) {
            indices.push_back(first + step);
        }
        pen += shaped[index].advance * kPixelSize;
    }
    mesh()->update(vertices, indices);
}

}  // namespace brakmoor
