// A label. It shrinks to fit its rectangle, and follows the language while it shows a term.
#pragma once

#include <limits>

#include "platform/text/TextLayout.h"
#include "platform/ui/graphics/Graphic.h"

namespace brakmoor {

class Text : public Graphic {
public:
    enum class Side { Left, Center, Right };
    enum class Level { Top, Middle, Bottom };

    /// Only the first so many characters are drawn, each where it will stand in the whole text.
    std::size_t visibleCharacters = std::numeric_limits<std::size_t>::max();

    /// Cheap when the text is the same as before.
    void setText(std::string_view text);
    void setTerm(std::string_view term);
    const std::string& text() const { return text_; }
    const std::string& term() const { return term_; }

    /// The text as it is set in its rectangle.
    const TextLayout& layout();
    /// What a reader sees, without markup.
    std::string shownText();
    /// The x of the gap before that character, in the first line and the rectangle's space.
    float caretPosition(std::size_t index);

    void draw(Painter& painter, const Rect& rect) override;
    float preferredLength(int axis, float otherLength) override;
    bool shrinks() const override { return true; }

protected:
    void bind(Bindings& scene) override;
    void awake() override;
    void onEnable() override;

private:
    /// One of the coats that make up the letters: shadow, outline or face.
    struct Coat {
        Vec2 offset{0.f};
        float outline = 0.f;
        const Color* color = nullptr;
    };

    void replaceText(std::string_view text);
    void followLanguage();
    void fit(Vec2 box);
    float lineStart(const Rect& rect, const TextLayout::Line& line) const;
    void drawCoat(Painter& painter, const Rect& rect, const Coat& coat) const;

    std::string text_;
    std::string term_;
    TextStyle style_;
    Side side_ = Side::Center;
    Level level_ = Level::Middle;
    float outline_ = 0.f;
    Color outlineColor_ = kBlack;
    Vec2 shadow_{0.f};
    Color shadowColor_{0.f, 0.f, 0.f, 0.55f};

    TextLayout layout_;
    bool parsed_ = false;
    std::optional<Vec2> fittedTo_;
    /// The last answer of `preferredLength` along each axis, and the width it was for.
    Vec2 preferred_{kAuto};
    float measuredWidth_ = kAuto;
};

}  // namespace brakmoor
