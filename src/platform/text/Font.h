// The typefaces that assets/ui/fonts.xml names: their measures, and pictures of their characters.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/graphics/Bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's name.

namespace brakmoor {

/// White, with the shape in the opacity and a clear rim.
struct GlyphPicture {
    Bitmap bitmap;
    /// From the pen on the baseline to the top left corner, in pixels with y up.
    Vec2 offset{0.f};

    /// `pen` is in pixels from the top left corner; what falls outside is lost.
    void stampOn(Bitmap& target, Size2 pen) const;
};

class Font {
public:
    /// Throws LoadError.
    explicit Font(const std::string& assetName);

    /// As a share of the font size. The same at every window size, and so is every line break.
    float advance(char32_t character) const;
    float ascent() const { return ascent_; }
    float capHeight() const { return capHeight_; }

    /// The character at that font size in pixels, grown all round by `outline` pixels.
    GlyphPicture draw(char32_t character, int pixelSize, int outline = 0) const;

    /// Measures and draws the characters that this font lacks; without one they show as its blank box.
    void setFallback(const Font* fallback) { fallback_ = fallback; }

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    static Face open(const std::string& assetName);

    Face measuring_;
    Face drawing_;
    float ascent_ = 0.f;
    float capHeight_ = 0.f;
    mutable std::unordered_map<char32_t, float> advances_;
    const Font* fallback_ = nullptr;

    /// This font, or the fallback where that has the character and this one has not.
    const Font& drawer(char32_t character) const;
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
