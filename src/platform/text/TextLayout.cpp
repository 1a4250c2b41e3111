#include "platform/text/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

constexpr std::string_view kColorStart = "<color=";
constexpr std::string_view kColorEnd = "</color>";
constexpr float kShrinkStep = 0.96f;
/// Units by which a text may exceed its box, so that rounding never shrinks one that was measured to fit.
constexpr float kSlack = 0.25f;
constexpr std::size_t kFewGlyphs = 16;
constexpr std::size_t kFewLines = 2;

/// Moves past a colour tag at `index` and applies it; false when there is none.
bool readColorTag(std::string_view text, std::size_t& index, std::optional<Color>& color) {
    const std::string_view rest = text.substr(index);
    if (rest.starts_with(kColorEnd)) {
        color.reset();
        index += kColorEnd.size();
        return true;
    }
    if (!rest.starts_with(kColorStart)) return false;
    const std::size_t close = rest.find('>');
    Color parsed;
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

void TextLayout::setText(std::string_view text, const TextStyle& style) {
    glyphs_.clear();
    // With room to spare, so that a number that keeps changing, as a score does, allocates only once.
    if (glyphs_.capacity() < text.size()) glyphs_.reserve(std::max<std::size_t>(2 * text.size(), kFewGlyphs));
    std::optional<Color> color;
    for (std::size_t index = 0; index < text.size();) {
        if (style.markup && text.substr(index).starts_with("<<")) {
            ++index;
        } else if (style.markup && readColorTag(text, index, color)) {
            continue;
        }
        const char32_t character = nextCharacter(text, index);
        const auto mark = std::ranges::find(style.marks, character, &TextMark::character);
        if (!style.markup || mark == style.marks.end()) {
            const bool doubleS = style.upper && character == U'ß';
            const char32_t shown = doubleS ? U'S' : style.upper ? upperCase(character) : character;
            glyphs_.insert(glyphs_.end(), doubleS ? 2 : 1,
                           {shown, style.font->advance(shown) + style.letterSpacing, color});
        } else if (!mark->picture.empty()) {
            glyphs_.push_back({character, kMarkAdvance, color, static_cast<int>(mark - style.marks.begin())});
        }
    }
}

void TextLayout::breakLines(float widest) {
    lines_.clear();
    lines_.reserve(kFewLines);
    Line line;
    // The line as it stood at its latest blank.
    std::optional<Line> atBlank;
    for (std::size_t index = 0; index < glyphs_.size(); ++index) {
        const Glyph& glyph = glyphs_[index];
        if (glyph.character == U' ') atBlank = line;
        const bool forced = glyph.character == U'\n';
        if (forced || (atBlank && line.width + glyph.advance > widest)) {
            lines_.push_back(forced ? line : *atBlank);
            index = lines_.back().end;
            line = {index + 1, index + 1};
            atBlank.reset();
        } else {
            line.end = index + 1;
            line.width += glyph.advance;
        }
    }
    lines_.push_back(line);
}

void TextLayout::fit(Vec2 box, const TextStyle& style) {
    const float leastSize = style.size * style.leastShare;
    for (fontSize_ = style.size;; fontSize_ = std::max(fontSize_ * kShrinkStep, leastSize)) {
        breakLines(style.wrap ? (box.x + kSlack) / fontSize_ : INFINITY);
        const float widest = std::ranges::max(lines_, {}, &Line::width).width;
        extent_ = Vec2(widest, static_cast<float>(lines_.size()) * style.lineHeight) * fontSize_;
        // The room above the first line and below the last need not fit.
        const float inkHeight = extent_.y - (style.lineHeight - 1.f) * fontSize_;
        overflows_ = extent_.x > box.x + kSlack || inkHeight > box.y + kSlack;
        if (!overflows_ || fontSize_ <= leastSize) return;
    }
}

}  // namespace brakmoor
