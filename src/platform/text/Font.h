// The typefaces that assets/ui/fonts.xml names: their measures, the glyphs that set a run of text, and
// pictures of those glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace brakmoor {

/// White, with the shape in the opacity and a clear rim.
struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen on the baseline to the top left corner, in pixels with y up.
    Vec2 offset{0.f};

    /// `pen` is in pixels from the top left corner; what falls outside is lost.
    void stampOn(Bitmap& target, Size2 pen) const;
};

/// One glyph of a shaped run. Measures are shares of the font size.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    /// The first character of the run that it stands for.
    std::uint32_t cluster = 0;
    float advance = 0.f;
    /// From the pen, with y up.
    Vec2 offset{0.f};
};

class Font {
public:
    /// Throws LoadError.
    explicit Font(const std::string& assetName);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// As shares of the font size. The same at every window size, and so is every line break.
    float ascent() const { return ascent_; }
    float capHeight() const { return capHeight_; }

    /// 0 when the font lacks the character.
    std::uint32_t glyphOf(char32_t character) const;
    bool has(char32_t character) const { return glyphOf(character) != 0; }
    /// Replaces `glyphs` with those of a run of characters that all read in one direction, from left to right
    /// as they are drawn, with the joins, ligatures and marks that the script asks for. Once `glyphs` has
    /// grown to the length, this allocates nothing.
    void shape(std::u32string_view run, bool rightToLeft, std::vector<ShapedGlyph>& glyphs) const;
    /// The glyph at that font size in pixels, grown all round by `outline` pixels.
    GlyphPicture draw(std::uint32_t glyph, int pixelSize, int outline = 0) const;

    /// The fonts, in order, that draw the letters this one lacks; without them those show as its blank box.
    void setFallbacks(std::vector<const Font*> fallbacks) { fallbacks_ = std::move(fallbacks); }
    const std::vector<const Font*>& fallbacks() const { return fallbacks_; }

private:
    struct Library;

    std::unique_ptr<Library> library_;
    float ascent_ = 0.f;
    float capHeight_ = 0.f;
    std::vector<const Font*> fallbacks_;
    /// Pictures are drawn on more than one thread.
    mutable std::mutex drawing_;
};

/// Lets XML name a font.
bool parseValue(std::string_view name, const Font*& font);
/// The font of a label that names none.
const Font& defaultFont();
const Font& iconFont();
/// The character of the icon font with that name; 0 when there is none.
char32_t iconCharacter(std::string_view name);
/// The characters that stand for pictures in every text, written as Text's `marks` attribute.
const std::string& commonMarks();

}  // namespace brakmoor
