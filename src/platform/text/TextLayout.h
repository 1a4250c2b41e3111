// Sets a text in lines: colour markup, inline marks, wrapping and shrinking to fit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"

namespace brakmoor {

/// A character that stands for a picture, or for nothing when `picture` is empty.
struct TextMark {
    char32_t character = 0;
    std::string picture;
};

/// "C:coin" or "N:".
bool parseValue(std::string_view text, TextMark& mark);

struct TextStyle {
    const Font* font = nullptr;
    float size = 24.f;
    /// The text shrinks down to this share of its size to fit its box.
    float leastShare = 0.55f;
    /// These two are shares of the size.
    float lineHeight = 1.2f;
    float letterSpacing = 0.f;
    bool wrap = false;
    bool upper = false;
    /// Reads <color=#rrggbb>…</color>, "<<" as one "<", and the marks.
    bool markup = true;
    std::vector<TextMark> marks;
};

/// Makes outside text, such as a player's name, safe to put into a text with markup.
std::string escapeMarkup(std::string_view text);

class TextLayout {
public:
    struct Glyph {
        char32_t character = 0;
        /// As a share of the size.
        float advance = 0.f;
        std::optional<Color> color;
        /// Index into the style's marks, or -1.
        int mark = -1;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// As a share of the size.
        float width = 0.f;
    };

    /// The width of a mark's picture, and the room it takes, as shares of the size.
    static constexpr float kMarkSize = 1.0f;
    static constexpr float kMarkAdvance = 1.2f;

    void setText(std::string_view text, const TextStyle& style);
    /// Breaks the lines at the largest size that fits the box; either side of it may be infinite.
    void fit(Vec2 box, const TextStyle& style);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    float fontSize() const { return fontSize_; }
    Vec2 extent() const { return extent_; }
    /// Too large for the box even at the least size.
    bool overflows() const { return overflows_; }

private:
    void breakLines(float widest);

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    float fontSize_ = 0.f;
    Vec2 extent_{0.f};
    bool overflows_ = false;
};

}  // namespace brakmoor
