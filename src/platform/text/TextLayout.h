// Sets a text in lines: colour markup, inline marks, fallback fonts, shaping, reading order, wrapping and
// shrinking to fit.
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
    /// A line that is too long at the least size is cut between whole letters and ends in "…".
    bool ellipsis = false;
    std::vector<TextMark> marks;
};

/// Makes outside text, such as a player's name, safe to put into a text with markup.
std::string escapeMarkup(std::string_view text);
/// Keeps outside text, such as a name, in a reading order of its own within a longer text, so that a
/// right-to-left name takes neither the words nor the numbers around it along.
std::string isolate(std::string_view text);

class TextLayout {
public:
    struct Glyph {
        /// The style's font or one of its fallbacks; null for a mark.
        const Font* font = nullptr;
        std::uint32_t glyph = 0;
        /// The first character that it stands for, in `characters()`.
        std::size_t character = 0;
        /// As shares of the size.
        float advance = 0.f;
        /// From the pen, with y up, as shares of the size.
        Vec2 offset{0.f};
        std::optional<Color> color;
        /// Index into the style's marks, or -1.
        int mark = -1;
        bool rightToLeft = false;
    };
    struct Line {
        /// Glyphs, in the order in which they stand from left to right.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Characters, in reading order.
        std::size_t first = 0;
        std::size_t last = 0;
        /// As a share of the size.
        float width = 0.f;
    };

    /// The width of a mark's picture, and the room it takes, as shares of the size.
    static constexpr float kMarkSize = 1.0f;
    static constexpr float kMarkAdvance = 1.2f;

    void setText(std::string_view text, const TextStyle& style);
    /// Breaks the lines at the largest size that fits the box; either side of it may be infinite.
    void fit(Vec2 box, const TextStyle& style);

    /// What a reader sees, without markup, in reading order; shortened as it is shown.
    const std::u32string& characters() const { return characters_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    float fontSize() const { return fontSize_; }
    Vec2 extent() const { return extent_; }
    /// Too large for the box even at the least size.
    bool overflows() const { return overflows_; }
    /// Cut short, and ending in "…".
    bool shortened() const { return kept_ < source_.size(); }
    /// Where the gap before that character stands in its line, as a share of the size from the line's start.
    float caretOffset(std::size_t character) const;

private:
    /// Letters next to each other that one font sets in one direction, in one colour; a line break and a mark
    /// are runs of their own.
    struct Run {
        std::size_t first = 0;
        std::size_t last = 0;
        int level = 0;
        const Font* font = nullptr;
        /// Shows as one replacement character.
        bool replaced = false;
    };
    /// Part of a run between blanks, or a blank.
    struct Piece {
        std::size_t first = 0;
        std::size_t last = 0;
        int level = 0;
        /// Into `shaped_`, in drawing order.
        std::size_t glyphBegin = 0;
        std::size_t glyphEnd = 0;
        float width = 0.f;
        bool blank = false;
        bool lineBreak = false;
    };
    struct PieceLine {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.f;
    };

    /// For a text of that many characters and to spare, so that one that keeps changing, as a score does,
    /// allocates only once.
    void makeRoom(std::size_t characters);
    /// Shows the first `kept` characters of the text, and an ellipsis when those are not all.
    void setCharacters(std::size_t kept, const TextStyle& style);
    void shape(const TextStyle& style);
    /// Shapes the run and adds its pieces.
    void addRun(const Run& run, const TextStyle& style);
    /// Those of the text; the ellipsis has no mark and the colour of the letter before it.
    int markOf(std::size_t character) const;
    const std::optional<Color>& colorOf(std::size_t character) const;
    void breakLines(float widest);
    /// Puts the pieces of each line in the order in which they stand.
    void arrange();
    void measure(Vec2 box, const TextStyle& style);
    void shorten(float widest, const TextStyle& style);

    /// The whole text, and the colour and mark of each of its characters.
    std::u32string source_;
    std::vector<std::optional<Color>> colors_;
    std::vector<int> marks_;
    std::u32string characters_;
    std::size_t kept_ = 0;
    std::vector<Piece> pieces_;
    std::vector<Glyph> shaped_;
    std::vector<PieceLine> pieceLines_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    // Kept between settings, so that a text that keeps changing allocates nothing.
    std::vector<signed char> levels_;
    std::vector<ShapedGlyph> run_;
    std::vector<std::size_t> order_;
    std::vector<int> lineLevels_;
    float fontSize_ = 0.f;
    Vec2 extent_{0.f};
    bool overflows_ = false;
};

}  // namespace brakmoor
