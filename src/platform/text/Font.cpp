/*
 * Loads the fonts that the markup names and turns characters into glyphs, measures and pictures.
 * FontShelf owns the fonts, and the free functions at the end look things up in it. Within a Font,
 * shape works through HarfBuzz and draw through FreeType. draw holds a lock, because FreeType
 * keeps the size and the loaded glyph in the shared face. shape takes no lock and fills the font's
 * one buffer, so one thread at a time may shape with a font.
 */
#include "platform/text/Font.h"

#include <charconv>
#include <list>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "platform/Process.h"
#include "platform/markup/Markup.h"
#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

/// Stamps a soft disc on every pixel of the shape's edge; the bitmap has room for that.
void thicken(Bitmap& bitmap, int radius) {
    // The discs are read from a copy; otherwise those already stamped would count as shape and
    // spread further.
    const Bitmap shape = bitmap;
    for (int y = radius; y < shape.size.y - radius; ++y) {
        for (int x = radius; x < shape.size.x - radius; ++x) {
            const int cover = shape.at(x, y).a;
            const int around = std::min(
                {shape.at(x - 1, y).a, shape.at(x + 1, y).a, shape.at(x, y - 1).a, shape.at(x, y + 1).a});
            // Pixels with four opaque neighbours lie inside and keep the opacity they have;
            // stamping the edge is enough.
            if (cover == 0 || around == 255) continue;
            for (int down = -radius; down <= radius; ++down) {
                for (int across = -radius; across <= radius; ++across) {
                    // Partial cover shortens the reach, which keeps the edge smooth. With radius
                    // 2, a pixel of cover 255 gives full opacity at distance 2 and about 0.17 at
                    // the corner (2, 2); one of cover 51 gives 0.2 at distance 2.
                    const float reach = radius + cover / 255.f - glm::length(Vec2(across, down));
                    std::uint8_t& opacity = bitmap.at(x + across, y + down).a;
                    opacity = std::max(opacity, static_cast<std::uint8_t>(clamp01(reach) * 255.f));
                }
            }
        }
    }
}

// Pointers to these fonts are handed out, in `plain`, in the fallback lists and by parseValue.
// They hold because a map and a list do not move their elements when they grow.
struct FontShelf {
    FontShelf() {
        const Node root = loadMarkup(assets(), "ui/fonts");
        for (const Node* entry : root.childrenNamed("font")) {
            // Builds the Font in place, as it can be neither copied nor moved. Of two entries with
            // one name, the first stays.
            fonts.try_emplace(entry->get("name"), entry->get("file"));
        }
        // Throws when the default is not among the fonts just loaded.
        plain = &fonts.at(root.get("default"));
        std::vector<const Font*> regular;
        std::vector<const Font*> bold;
        for (const Node* entry : root.childrenNamed("fallback")) {
            regular.push_back(&fallbacks.emplace_back(entry->get("file")));
            const std::string boldFile = entry->get("bold", std::string());
            // Without a bold file the regular fallback takes its place, so both lists keep the
            // same length and order.
            bold.push_back(boldFile.empty() ? regular.back() : &fallbacks.emplace_back(boldFile));
        }
        // Each font gets a copy of a list, so this pass has to wait until the lists are complete.
        for (const Node* entry : root.childrenNamed("font")) {
            fonts.at(entry->get("name")).setFallbacks(entry->get("bold", false) ? bold : regular);
        }
        marks = root.get("marks");
        readIconNames(assets().read("fonts/icon-names.scss"));
    }

    /// Of the lines that read `"name": F00A,`.
    void readIconNames(const std::string& list) {
        for (const std::string_view line : split(list, '\n')) {
            const auto pieces = split(trimmed(line), '"');
            // Splitting at the quotes must leave nothing before the name, then the name, then the
            // colon and the code.
            if (pieces.size() != 3 || !pieces[0].empty() || !pieces[2].starts_with(": ")) continue;
            unsigned code = 0;
            // Reading stops at the comma. A code that cannot be read stays 0, which iconCharacter
            // also returns for an unknown name.
            std::from_chars(pieces[2].data() + 2, pieces[2].data() + pieces[2].size(), code, 16);
            iconCodes.emplace(pieces[1], code);
        }
    }

    std::map<std::string, Font, std::less<>> fonts;
    std::list<Font> fallbacks;
    const Font* plain = nullptr;
    Font icons{"fonts/materialdesignicons-webfont.ttf"};
    std::map<std::string, char32_t, std::less<>> iconCodes;
    std::string marks;
};

}  // namespace

/// FreeType draws the glyphs and HarfBuzz sets them, both from the same file.
struct Font::Library {
    FT_Library freetype = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    float unitsPerEm = 1.f;

    explicit Library(const std::string& assetName) {
        const auto path = assets().find(assetName);
        if (!path || FT_Init_FreeType(&freetype) != 0 ||
            FT_New_Face(freetype, path->c_str(), 0, &face) != 0) {
            // No destructor runs for an object whose constructor throws, so what was opened so far
            // is released here.
            release();
            throw LoadError("cannot open the font " + assetName);
        }
        hb_blob_t* blob = hb_blob_create_from_file(path->c_str());
        hb_face_t* shapes = hb_face_create(blob, 0);
        // A new HarfBuzz font is scaled to the face's units per em. Its measures are therefore
        // font units, and dividing them by unitsPerEm gives shares of the font size.
        shaper = hb_font_create(shapes);
        // The HarfBuzz font keeps its own reference to the face, and the face to the blob, so
        // these two can be dropped.
        hb_face_destroy(shapes);
        hb_blob_destroy(blob);
        unitsPerEm = static_cast<float>(face->units_per_EM);
    }
    ~Library() { release(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void release() {
        hb_buffer_destroy(buffer);
        if (shaper) hb_font_destroy(shaper);
        // The face goes before its library, since FT_Done_FreeType frees the faces that are left.
        if (face) FT_Done_Face(face);
        if (freetype) FT_Done_FreeType(freetype);
    }
};

void GlyphPicture::stampOn(Bitmap& target, Size2 pen) const {
    // The offset's y points up while rows count down: a pen at (10, 20) and an offset of (-1, 8)
    // put the corner at (9, 12).
    const Size2 corner = pen + Size2(offset.x, -offset.y);
    // Clips to the target. For a picture wholly outside, `from` is not below `to` on some axis,
    // and nothing is drawn.
    const Size2 from = glm::max(corner, Size2(0));
    const Size2 to = glm::min(corner + bitmap.size, target.size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // The stronger opacity wins, so a glyph's clear rim does not erase a neighbour already
            // stamped.
            target.at(x, y).a = std::max(target.at(x, y).a, bitmap.at(x - corner.x, y - corner.y).a);
        }
    }
}

Font::Font(const std::string& assetName) : library_(std::make_unique<Library>(assetName)) {
    ascent_ = static_cast<float>(library_->face->ascender) / library_->unitsPerEm;
    hb_glyph_extents_t capital{};
    // The cap height is how far the H rises above the baseline; it stays 0 in a font without one.
    if (const std::uint32_t glyph = glyphOf(U'H');
        glyph && hb_font_get_glyph_extents(library_->shaper, glyph, &capital))
        capHeight_ = static_cast<float>(capital.y_bearing) / library_->unitsPerEm;
}

// Defined here because deleting the Library needs its full definition.
Font::~Font() = default;

std::uint32_t Font::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(library_->shaper, character, &glyph) ? glyph : 0;
}

void Font::shape(std::u32string_view run, bool rightToLeft, std::vector<ShapedGlyph>& glyphs) const {
    const float unit = 1.f / library_->unitsPerEm;
    // Latin without combining marks needs no shaper: each character is its glyph, and the texts of the
    // interface, which change in every frame, cost an eighth of the time.
    if (!rightToLeft &&
        std::ranges::all_of(run, [](char32_t character) { return isPlainLatin(character); })) {
        glyphs.resize(run.size());
        for (std::uint32_t index = 0; index < run.size(); ++index) {
            const std::uint32_t glyph = glyphOf(run[index]);
            const auto advance = static_cast<float>(hb_font_get_glyph_h_advance(library_->shaper, glyph));
            glyphs[index] = {glyph, index, advance * unit};
        }
        return;
    }
    hb_buffer_t* buffer = library_->buffer;
    hb_buffer_reset(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()),
                        static_cast<int>(run.size()), 0, static_cast<int>(run.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Comes after the guess, which also sets a direction from the script; the caller's must win.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_shape(library_->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.resize(count);
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, `codepoint` holds the glyph's index in the font, no longer the character.
        glyphs[index] = {infos[index].codepoint, infos[index].cluster,
                         static_cast<float>(positions[index].x_advance) * unit,
                         Vec2(static_cast<float>(positions[index].x_offset),
                              static_cast<float>(positions[index].y_offset)) *
                             unit};
    }
}

GlyphPicture Font::draw(std::uint32_t glyph, int pixelSize, int outline) const {
    const std::scoped_lock lock(drawing_);
    FT_Face face = library_->face;
    // One pixel more than the outline, so thicken can read every neighbour and stamp whole discs
    // within the bitmap.
    const int rim = outline + 1;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
        // A glyph that cannot be drawn gives a small clear picture, so callers have no error to
        // handle.
        return {Bitmap(Size2(2 * rim), {255, 255, 255, 0}), Vec2(-rim, rim)};
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& ink = slot->bitmap;
    const Size2 inkSize(static_cast<int>(ink.width), static_cast<int>(ink.rows));
    // The rim moves the corner left and up. With outline 2 the rim is 3: ink of 8 by 10 at left 1
    // and top 10 gives a bitmap of 14 by 16 with offset (-2, 13).
    GlyphPicture picture{Bitmap(inkSize + 2 * rim, {255, 255, 255, 0}),
                         Vec2(slot->bitmap_left - rim, slot->bitmap_top + rim)};
    for (int y = 0; y < inkSize.y; ++y) {
        // Rows lie `pitch` bytes apart, which can differ from the width.
        const unsigned char* row = ink.buffer + y * ink.pitch;
        for (int x = 0; x < inkSize.x; ++x) {
            const bool mono = ink.pixel_mode == FT_PIXEL_MODE_MONO;
            // Monochrome ink packs eight pixels into a byte, the leftmost in the highest bit: x =
            // 10 reads bit 5 of byte 1.
            picture.bitmap.at(rim + x, rim + y).a = mono ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
        }
    }
    if (outline > 0) thicken(picture.bitmap, outline);
    return picture;
}

bool parseValue(std::string_view name, const Font*& font) {
    const auto& fonts = state<FontShelf>().fonts;
    const auto found = fonts.find(name);
    // An unknown name leaves the caller's `font` as it was.
    if (found != fonts.end()) font = &found->second;
    return found != fonts.end();
}

const Font& defaultFont() {
    return *state<FontShelf>().plain;
}

const Font& iconFont() {
    return state<FontShelf>().icons;
}

char32_t iconCharacter(std::string_view name) {
    const auto& codes = state<FontShelf>().iconCodes;
    const auto found = codes.find(name);
    return found == codes.end() ? 0 : found->second;
}

const std::string& commonMarks() {
    return state<FontShelf>().marks;
}

}  // namespace brakmoor
