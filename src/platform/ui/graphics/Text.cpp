/*
 * Holds a string, or a term that it translates into one, and draws it in coats from a layout made
 * on demand. New text clears parsed_, and the next call of fit parses it again. Measuring and
 * drawing share the one layout_, so whoever reads it must first fit it to their own box. The term
 * is translated again on binding, on enabling and when the language changes.
 */
#include "platform/ui/graphics/Text.h"

#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/text/Utf8.h"
#include "platform/ui/drawing/Sprite.h"

namespace brakmoor {
namespace {

/// A blank or a direction control has nothing to draw.
bool shows(char32_t character) {
    return character != U' ' && !isDirectionControl(character);
}

std::vector<TextMark> readMarks(const Node& node) {
    std::vector<TextMark> marks;
    // The order of this list matters later, as a glyph's mark is an index into it.
    const std::string written = node.get("marks", std::string()) + ' ' + commonMarks();
    for (const std::string_view word : words(written)) {
        TextMark& mark = marks.emplace_back();
        // Pictures are looked up here because drawCoat dereferences the sprite of a mark without a
        // test.
        if (!parseValue(word, mark) || (!mark.picture.empty() && !Sprite::find(mark.picture))) {
            node.fail("'" + std::string(word) + "' is no mark");
        }
    }
    return marks;
}

}  // namespace

void Text::bind(Bindings& scene) {
    Graphic::bind(scene);
    const Node& node = scene.node();
    scene.value("font", style_.font);
    scene.value("fontSize", style_.size);
    scene.value("leastShare", style_.leastShare);
    scene.value("lineHeight", style_.lineHeight);
    scene.value("letterSpacing", style_.letterSpacing);
    scene.value("wrap", style_.wrap);
    scene.value("upper", style_.upper);
    scene.value("markup", style_.markup);
    // Outside text, such as a name, can be any length; a term is made to fit.
    style_.ellipsis = !style_.markup;
    // Read after the default above, which itself needs markup to have been read, so that an
    // explicit value wins.
    scene.value("ellipsis", style_.ellipsis);
    style_.marks = readMarks(node);
    scene.value("align", side_);
    scene.value("valign", level_);
    scene.value("outline", outline_);
    scene.value("outlineColor", outlineColor_);
    scene.value("shadow", shadow_);
    scene.value("shadowColor", shadowColor_);

    scene.value("text", text_);
    scene.value("term", term_);
    if (!term_.empty() && !hasTerm(term_)) node.fail("there is no term '" + term_ + "'");
    // Comes last, so a term replaces whatever "text" gave.
    followLanguage();
}

void Text::awake() {
    Graphic::awake();
    listenAlways(languageChanged(), &Text::followLanguage);
}

void Text::onEnable() {
    Graphic::onEnable();
    followLanguage();
}

void Text::followLanguage() {
    if (!term_.empty()) replaceText(translate(term_));
}

void Text::setText(std::string_view text) {
    // Otherwise the next change of language would put the term's translation back over this text.
    term_.clear();
    replaceText(text);
}

void Text::setTerm(std::string_view term) {
    term_ = term;
    if (term_.empty()) {
        replaceText({});
    } else {
        followLanguage();
    }
}

void Text::replaceText(std::string_view text) {
    // The parsed layout and the measured lengths stay valid, and no layout run is asked for.
    if (text == text_) return;
    text_ = text;
    parsed_ = false;
    contentChanged();
}

void Text::fit(Vec2 box) {
    // Freshly parsed text is fitted even if the box is the same, since fittedTo_ still describes
    // the old text.
    if (!parsed_) {
        if (!style_.font) style_.font = &defaultFont();
        layout_.setText(text_, style_);
        parsed_ = true;
        preferred_ = Vec2(kAuto);
    } else if (fittedTo_ == box) {
        return;
    }
    layout_.fit(box, style_);
    fittedTo_ = box;
}

float Text::preferredLength(int axis, float otherLength) {
    // Wrapped text takes the width that it is given and asks for a height to match.
    if (axis == 0 && style_.wrap) return kAuto;
    const float width = style_.wrap ? otherLength : INFINITY;
    // One fit answers for both axes. Unwrapped text is measured at an infinite width each time, so
    // asking for its height after its width costs nothing more.
    if (!parsed_ || preferred_[axis] == kAuto || width != measuredWidth_) {
        fit({width, INFINITY});
        preferred_ = layout_.extent();
        measuredWidth_ = width;
    }
    return preferred_[axis];
}

const TextLayout& Text::layout() {
    fit(rectTransform().size());
    return layout_;
}

std::string Text::shownText() {
    std::u32string shown = layout().characters();
    std::erase_if(shown, isDirectionControl);
    return encodeUtf8(shown);
}

float Text::lineStart(const Rect& rect, const TextLayout::Line& line) const {
    // The side counts as 0, 1 or 2 halves of the free room, so the order of the enum matters. Line
    // widths are in font sizes: a width of 5 at size 20 is 100, which in a rectangle of 200 starts
    // at 0, 50 or 100.
    return rect.min.x + (rect.size.x - line.width * layout_.fontSize()) * 0.5f * static_cast<float>(side_);
}

float Text::caretPosition(std::size_t index) {
    // Calling layout() first also brings layout_ up to date for the line below.
    const TextLayout::Line& line = layout().lines().front();
    return lineStart(rectTransform().rect(), line) + layout_.caretOffset(index) * layout_.fontSize();
}

void Text::draw(Painter& painter, const Rect& rect) {
    if (text_.empty() || color().a <= 0.f) return;
    fit(rect.size);
    // The shadow is widened by the outline, so it matches the outlined letters. Back to front, the
    // face comes last; its null colour makes drawCoat use the text's own colours and draw the
    // marks.
    if (shadow_ != Vec2(0.f)) drawCoat(painter, rect, {shadow_, outline_, &shadowColor_});
    if (outline_ > 0.f) drawCoat(painter, rect, {Vec2(0.f), outline_, &outlineColor_});
    drawCoat(painter, rect, {});
}

void Text::drawCoat(Painter& painter, const Rect& rect, const Coat& coat) const {
    const float size = layout_.fontSize();
    const float lineHeight = style_.lineHeight * size;
    // Outline and shadow fade with the text: at an alpha of 0.5, a shadow of 0.55 is drawn at
    // 0.275.
    const Color fade = kWhite.withAlpha(color().a);
    const float above = (rect.size.y - layout_.extent().y) * 0.5f * static_cast<float>(level_);
    // Capitals and marks are centred on the middle of their line.
    float middle = rect.max().y - above - lineHeight / 2 + coat.offset.y;
    for (const TextLayout::Line& line : layout_.lines()) {
        // The baseline lies half a capital below the middle. Just the pen is snapped, not
        // `middle`, so rounding does not add up from line to line.
        Vec2 pen(lineStart(rect, line) + coat.offset.x,
                 painter.snappedHeight(middle - style_.font->capHeight() * size / 2));
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const TextLayout::Glyph& glyph = layout_.glyphs()[index];
            // A hidden character draws nothing but still moves the pen below, which keeps the
            // others in place.
            if (glyph.character >= visibleCharacters) {
            } else if (glyph.mark >= 0 && !coat.color) {
                const Vec2 extent(TextLayout::kMarkSize * size);
                const Vec2 centre(pen.x + glyph.advance * size / 2, middle);
                const Sprite& sprite = *Sprite::find(style_.marks[glyph.mark].picture);
                painter.quad(painter.picture(sprite, extent), {centre - extent * 0.5f, extent}, fade);
            } else if (glyph.mark < 0 && shows(layout_.characters()[glyph.character])) {
                const Patch& patch = painter.glyph(*glyph.font, glyph.glyph, size, coat.outline);
                const Color tint = coat.color    ? *coat.color * fade
                                   : glyph.color ? *glyph.color * fade
                                                 : color();
                const Vec2 corner = pen + (glyph.offset + patch.box.min) * size;
                painter.quad(patch, {corner, patch.box.size * size}, tint);
            }
            pen.x += glyph.advance * size;
        }
        middle -= lineHeight;
    }
}

}  // namespace brakmoor
