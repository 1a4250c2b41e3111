/*
 * Turns a marked-up text into glyphs placed in lines, in two stages. setText() strips the markup,
 * cuts the characters into runs and shapes these into pieces, between which a line may break;
 * fit() chooses a size, breaks the pieces into lines and puts them in the order in which they
 * stand. It must follow setText(), with the same style, before the glyphs, lines or caret are
 * read. Widths are shares of the font size, so a smaller size only needs new line breaks, while
 * cutting the text short shapes it again.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/text/FontChoice.h"
#include "platform/text/Letters.h"
#include "platform/text/ReadingOrder.h"
#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

constexpr std::string_view kColorStart = "<color=";
constexpr std::string_view kColorEnd = "</color>";
constexpr float kShrinkStep = 0.96f;
/// Units by which a text may exceed its box, so that rounding never shrinks one that was measured to fit.
constexpr float kSlack = 0.25f;
constexpr std::size_t kFewGlyphs = 16;
constexpr char32_t kEllipsis = U'…';

/// Moves past a colour tag at `index` and applies it; false when there is none.
bool readColorTag(std::string_view text, std::size_t& index, std::optional<Color>& color) {
    const std::string_view rest = text.substr(index);
    if (rest.starts_with(kColorEnd)) {
        // Tags do not nest: the end tag goes back to no colour, not to the colour before.
        color.reset();
        index += kColorEnd.size();
        return true;
    }
    if (!rest.starts_with(kColorStart)) return false;
    const std::size_t close = rest.find('>');
    Color parsed;
    // In "<color=#ff0000>" the '>' is at 14, the value is the 7 characters before it, and the
    // index moves on by 15. A value that does not parse leaves the index alone, so the tag is
    // shown as text.
    if (close == rest.npos || !parseValue(rest.substr(0, close).substr(kColorStart.size()), parsed)) {
        return false;
    }
    color = parsed;
    index += close + 1;
    return true;
}

}  // namespace

bool parseValue(std::string_view text, TextMark& mark) {
    if (text.empty()) return false;
    std::size_t index = 0;
    mark.character = nextCharacter(text, index);
    if (!text.substr(index).starts_with(':')) return false;
    mark.picture = text.substr(index + 1);
    return true;
}

std::string escapeMarkup(std::string_view text) {
    return replaceAll(std::string(text), "<", "<<");
}

std::string isolate(std::string_view text) {
    // First strong isolate and pop directional isolate: the text reads in the direction of its first letter.
    return "\u2068" + std::string(text) + "\u2069";
}

void TextLayout::setText(std::string_view text, const TextStyle& style) {
    source_.clear();
    colors_.clear();
    marks_.clear();
    if (source_.capacity() < text.size()) makeRoom(std::max<std::size_t>(2 * text.size(), kFewGlyphs));
    std::optional<Color> color;
    const auto add = [&](char32_t character, int mark) {
        source_ += character;
        colors_.push_back(color);
        marks_.push_back(mark);
    };
    for (std::size_t index = 0; index < text.size();) {
        if (style.markup && text.substr(index).starts_with("<<")) {
            // Skips the first '<' only; the second is then read as a character without being tried
            // as a tag, so "<<color=" shows "<color=".
            ++index;
        } else if (style.markup && readColorTag(text, index, color)) {
            continue;
        }
        const char32_t character = nextCharacter(text, index);
        // Marks are matched before upper-casing. One with an empty picture adds nothing, so its
        // character disappears from the text.
        const auto mark = std::ranges::find(style.marks, character, &TextMark::character);
        if (!style.markup || mark == style.marks.end()) {
            const bool doubleS = style.upper && character == U'ß';
            const char32_t shown = doubleS ? U'S' : style.upper ? upperCase(character) : character;
            for (int copy = 0; copy < 1 + doubleS; ++copy) {
                add(shown, -1);
            }
        } else if (!mark->picture.empty()) {
            add(character, static_cast<int>(mark - style.marks.begin()));
        }
    }
    setCharacters(source_.size(), style);
}

void TextLayout::makeRoom(std::size_t characters) {
    for (auto* list : {&source_, &characters_}) {
        list->reserve(characters + 1);
    }
    colors_.reserve(characters);
    marks_.reserve(characters);
    levels_.reserve(characters);
    pieces_.reserve(characters);
    pieceLines_.reserve(characters);
    lines_.reserve(characters);
    order_.reserve(characters);
    lineLevels_.reserve(characters);
    for (auto* list : {&shaped_, &glyphs_}) {
        list->reserve(characters);
    }
    run_.reserve(characters);
}

void TextLayout::setCharacters(std::size_t kept, const TextStyle& style) {
    kept_ = kept;
    characters_.assign(source_, 0, kept);
    if (kept < source_.size()) characters_ += kEllipsis;
    shape(style);
}

void TextLayout::shape(const TextStyle& style) {
    pieces_.clear();
    shaped_.clear();
    std::vector<signed char>& levels = levels_;
    readLevels(characters_, levels);
    const bool simple =
        std::ranges::all_of(characters_, [](char32_t character) { return isPlainLatin(character); });
    std::vector<std::size_t> starts;
    if (!simple) starts = letterStarts(characters_);

    // Letters next to each other that one font sets in one direction and colour are shaped together.
    Run run;
    bool open = false;
    const auto close = [&] {
        if (open) addRun(run, style);
        open = false;
    };
    const std::size_t letters = simple ? characters_.size() : starts.size() - 1;
    for (std::size_t letter = 0; letter < letters; ++letter) {
        const std::size_t first = simple ? letter : starts[letter];
        const std::size_t last = simple ? letter + 1 : starts[letter + 1];
        const char32_t character = characters_[first];
        if (character == U'\n' || markOf(first) >= 0) {
            close();
            addRun({first, last, 0, nullptr, false}, style);
            continue;
        }
        const bool sameAround = open && levels[first] == run.level && colorOf(first) == colorOf(run.first);
        // A blank goes with the letters before it when their font has one.
        if (sameAround && character == U' ' && !run.replaced && run.font->has(character)) {
            run.last = last;
            continue;
        }
        bool replaced = false;
        const Font* font =
            fontFor(*style.font, std::u32string_view(characters_).substr(first, last - first), replaced);
        // A replaced letter never shares a run, because the whole run shows as a single
        // replacement character; two such letters in a row must give two.
        if (sameAround && font == run.font && !replaced && !run.replaced) {
            run.last = last;
            continue;
        }
        close();
        run = {first, last, levels[first], font, replaced};
        open = true;
    }
    close();
}

int TextLayout::markOf(std::size_t character) const {
    return character < kept_ ? marks_[character] : -1;
}

// After a cut to 5 characters, the ellipsis at 5 takes colour 4. With nothing kept it takes colour
// 0, that of the first character. The text must not be empty.
const std::optional<Color>& TextLayout::colorOf(std::size_t character) const {
    return colors_[std::min(character, kept_ - std::min<std::size_t>(kept_, 1))];
}

void TextLayout::addRun(const Run& run, const TextStyle& style) {
    const std::size_t glyphBegin = shaped_.size();
    const std::optional<Color>& color = colorOf(run.first);
    const bool rightToLeft = run.level % 2 == 1;
    if (const int mark = markOf(run.first); mark >= 0) {
        shaped_.push_back({nullptr, 0, run.first, kMarkAdvance, Vec2(0.f), color, mark});
    } else if (run.font) {
        const std::u32string_view characters =
            run.replaced ? std::u32string_view(&kReplacementCharacter, 1)
                         : std::u32string_view(characters_).substr(run.first, run.last - run.first);
        run.font->shape(characters, rightToLeft, run_);
        // Extra space would tear joined letters apart, and a glyph without an advance, such as a
        // combining mark, must stay on its base.
        const bool spaced = style.letterSpacing != 0.f && std::ranges::none_of(characters, joins);
        for (const ShapedGlyph& shaped : run_) {
            const float spacing = spaced && shaped.advance > 0.f ? style.letterSpacing : 0.f;
            shaped_.push_back({run.font, shaped.glyph, run.first + (run.replaced ? 0 : shaped.cluster),
                               shaped.advance + spacing, shaped.offset, color, -1, rightToLeft});
        }
    }
    const std::size_t glyphEnd = shaped_.size();

    // Lines break at blanks, so each blank is a piece of its own, and so is each stretch between them.
    const std::size_t firstPiece = pieces_.size();
    for (std::size_t at = run.first; at < run.last;) {
        const bool blank = characters_[at] == U' ';
        std::size_t end = at + 1;
        while (!blank && end < run.last && characters_[end] != U' ') {
            ++end;
        }
        // The glyph range starts out reversed, from the run's end to its begin, so that min and
        // max below can narrow it to the piece's own glyphs.
        pieces_.push_back({at, end, run.level, glyphEnd, glyphBegin, 0.f, blank, characters_[at] == U'\n'});
        at = end;
    }
    // The shaper keeps the clusters in order, forwards or backwards, so each piece's glyphs lie together.
    std::size_t piece = firstPiece;
    // Walks the glyphs in reading order, backwards for a right-to-left run, so the piece index
    // only moves forward. In "ab cd" the pieces start at 0, 2 and 3, and a glyph for character 3
    // moves on to the third.
    for (std::size_t step = 0; step < glyphEnd - glyphBegin; ++step) {
        const std::size_t index = rightToLeft ? glyphEnd - 1 - step : glyphBegin + step;
        while (piece + 1 < pieces_.size() && shaped_[index].character >= pieces_[piece + 1].first) {
            ++piece;
        }
        Piece& holder = pieces_[piece];
        holder.glyphBegin = std::min(holder.glyphBegin, index);
        holder.glyphEnd = std::max(holder.glyphEnd, index + 1);
        holder.width += shaped_[index].advance;
    }
    for (std::size_t index = firstPiece; index < pieces_.size(); ++index) {
        // A piece that got no glyph may still have its reversed range; making both ends equal lets
        // arrange() insert nothing for it.
        if (pieces_[index].glyphBegin > pieces_[index].glyphEnd)
            pieces_[index].glyphBegin = pieces_[index].glyphEnd;
    }
}

// Take pieces of width 1, 0.3 (a blank) and 1 against a widest of 2: at the third, 1.3 + 1 is too
// much, so the line ends as it stood at the blank, with width 1, and the next begins after it. A
// word with no blank before it in its line stays whole and may stick out.
void TextLayout::breakLines(float widest) {
    pieceLines_.clear();
    PieceLine line;
    // The line as it stood at its latest blank.
    std::optional<PieceLine> atBlank;
    for (std::size_t index = 0; index < pieces_.size(); ++index) {
        const Piece& piece = pieces_[index];
        if (piece.blank) atBlank = line;
        if (piece.lineBreak || (atBlank && line.width + piece.width > widest)) {
            pieceLines_.push_back(piece.lineBreak ? line : *atBlank);
            // Goes back to the blank, or stays at the line break; the loop's increment then skips
            // it, so it belongs to no line.
            index = pieceLines_.back().end;
            line = {index + 1, index + 1};
            atBlank.reset();
        } else {
            line.end = index + 1;
            line.width += piece.width;
        }
    }
    // Added even when empty, so there is at least one line, and a text that ends in a line break
    // has an empty last one.
    pieceLines_.push_back(line);
}

void TextLayout::arrange() {
    glyphs_.clear();
    lines_.clear();
    std::vector<std::size_t>& order = order_;
    std::vector<int>& levels = lineLevels_;
    for (const PieceLine& pieceLine : pieceLines_) {
        Line line{glyphs_.size(), 0, 0, 0, pieceLine.width};
        line.first = pieceLine.begin < pieces_.size() ? pieces_[pieceLine.begin].first : characters_.size();
        line.last = pieceLine.end > pieceLine.begin ? pieces_[pieceLine.end - 1].last : line.first;
        order.clear();
        levels.clear();
        for (std::size_t index = pieceLine.begin; index < pieceLine.end; ++index) {
            order.push_back(index);
            levels.push_back(pieces_[index].level);
        }
        // Blanks that end a line take the paragraph's direction.
        for (std::size_t index = levels.size(); index > 0 && pieces_[order[index - 1]].blank; --index) {
            levels[index - 1] = 0;
        }
        // orderForReading() must not get an empty list. Glyphs within a piece already stand left
        // to right, so only whole pieces move.
        if (!levels.empty() && std::ranges::max(levels) > 0) orderForReading(order, levels);
        for (const std::size_t index : order) {
            const Piece& piece = pieces_[index];
            glyphs_.insert(glyphs_.end(), shaped_.begin() + static_cast<std::ptrdiff_t>(piece.glyphBegin),
                           shaped_.begin() + static_cast<std::ptrdiff_t>(piece.glyphEnd));
        }
        line.end = glyphs_.size();
        lines_.push_back(line);
    }
}

void TextLayout::measure(Vec2 box, const TextStyle& style) {
    const float leastSize = style.size * style.leastShare;
    // The size is clamped to the least one, so the last try is made at exactly that size, and its
    // result stands even if it overflows.
    for (fontSize_ = style.size;; fontSize_ = std::max(fontSize_ * kShrinkStep, leastSize)) {
        breakLines(style.wrap ? (box.x + kSlack) / fontSize_ : INFINITY);
        const float widest = std::ranges::max(pieceLines_, {}, &PieceLine::width).width;
        extent_ = Vec2(widest, static_cast<float>(pieceLines_.size()) * style.lineHeight) * fontSize_;
        // The room above the first line and below the last need not fit.
        const float inkHeight = extent_.y - (style.lineHeight - 1.f) * fontSize_;
        overflows_ = extent_.x > box.x + kSlack || inkHeight > box.y + kSlack;
        if (!overflows_ || fontSize_ <= leastSize) return;
    }
}

void TextLayout::fit(Vec2 box, const TextStyle& style) {
    // An earlier call may have cut the text for a narrower box; the new box is measured against
    // the whole text.
    if (shortened()) setCharacters(source_.size(), style);
    measure(box, style);
    if (overflows_ && style.ellipsis && !style.wrap && pieceLines_.size() == 1 && std::isfinite(box.x))
        shorten((box.x + kSlack) / fontSize_, style);
    arrange();
}

void TextLayout::shorten(float widest, const TextStyle& style) {
    const std::vector<std::size_t> starts = letterStarts(source_);
    const auto keptOf = [&](std::size_t letters) {
        std::size_t kept = starts[letters];
        // Drops blanks before the cut: "to be" cut after 3 letters becomes "to…".
        while (kept > 0 && source_[kept - 1] == U' ') {
            --kept;
        }
        return kept;
    };
    // The most letters that fit with the ellipsis; a cut may change the shape of the letter before it.
    std::size_t fewest = 0;
    std::size_t most = starts.size() - 2;
    while (fewest < most) {
        // Rounds up: with 3 and 4 left it tries 4, whereas 3 could succeed again and again without
        // narrowing the range.
        const std::size_t letters = (fewest + most + 1) / 2;
        setCharacters(keptOf(letters), style);
        breakLines(INFINITY);
        if (pieceLines_.front().width <= widest) {
            fewest = letters;
        } else {
            most = letters - 1;
        }
    }
    // The last try may have been too wide, so the best cut is set again. The loop never tries zero
    // letters, so the ellipsis alone may still be too wide, which is why the overflow is worked
    // out anew.
    setCharacters(keptOf(fewest), style);
    breakLines(INFINITY);
    extent_.x = pieceLines_.front().width * fontSize_;
    overflows_ = pieceLines_.front().width > widest;
}

float TextLayout::caretOffset(std::size_t character) const {
    const auto holds = std::ranges::find_if(
        lines_, [&](const Line& line) { return character >= line.first && character <= line.last; });
    const Line& line = holds == lines_.end() ? lines_.front() : *holds;
    // At the end of a line the caret takes the far edge of the last character. After a wrap, the
    // index of the dropped blank counts as that end: "ab cd" in two lines gives them 0 to 2 and 3
    // to 5.
    const bool atEnd = character >= line.last && line.last > line.first;
    const std::size_t target = atEnd ? line.last - 1 : character;
    // The letter that holds the target is drawn by the glyphs of the greatest cluster at or before it.
    std::optional<std::size_t> cluster;
    for (std::size_t index = line.begin; index < line.end; ++index) {
        const std::size_t first = glyphs_[index].character;
        if (first <= target && (!cluster || first > *cluster)) cluster = first;
    }
    if (!cluster) return 0.f;
    float pen = 0.f;
    float left = INFINITY;
    float right = -INFINITY;
    bool rightToLeft = false;
    for (std::size_t index = line.begin; index < line.end; ++index) {
        const Glyph& glyph = glyphs_[index];
        if (glyph.character == *cluster) {
            left = std::min(left, pen);
            right = std::max(right, pen + glyph.advance);
            rightToLeft = glyph.rightToLeft;
        }
        pen += glyph.advance;
    }
    // The caret before a left-to-right letter is at its left edge, before a right-to-left one at
    // its right edge; at the end of the line the two swap. With three left-to-right advances of
    // 0.5, character 2 gives 1.0 and the end gives 1.5.
    return rightToLeft != atEnd ? right : left;
}

}  // namespace brakmoor
