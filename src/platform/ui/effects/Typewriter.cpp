/*
 * Gives the label its whole text at once and reveals it by raising visibleCharacters, letter by
 * letter in update or all together in skip. typing_ is set by type and cleared at the end, so that
 * a line completes once.
 */
#include "platform/ui/effects/Typewriter.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Letters.h"
#include "platform/text/Utf8.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {

void Typewriter::bind(Bindings& scene) {
    scene.value("lettersPerSecond", lettersPerSecond_);
    scene.action("onLetter", onLetter_);
    scene.action("onComplete", onComplete_);
}

Text& Typewriter::label() const {
    return *object().get<Text>();
}

void Typewriter::type(std::string_view text) {
    label().setText(text);
    label().visibleCharacters = 0;
    owed_ = 0.f;
    typing_ = true;
}

void Typewriter::clear() {
    type({});
    typing_ = false;
}

void Typewriter::skip() {
    // Cleared before onComplete_ runs, so that the action can start the next line with type.
    if (!std::exchange(typing_, false)) return;
    label().visibleCharacters = label().layout().characters().size();
    onComplete_();
}

void Typewriter::update() {
    if (!typing_) return;
    Text& text = label();
    // The fraction carries over: at 45 letters a second, 0.1 seconds owe 4.5, so 4 appear and 0.5
    // stays. typing_ is tested each time because onLetter_ may end the line.
    for (owed_ += frameTime().realDelta * lettersPerSecond_; typing_ && owed_ >= 1.f; owed_ -= 1.f) {
        const std::u32string& characters = text.layout().characters();
        if (text.visibleCharacters >= characters.size()) return skip();
        const std::size_t letter = text.visibleCharacters;
        text.visibleCharacters = nextLetter(characters, letter);
        onLetter_(
            encodeUtf8(std::u32string_view(characters).substr(letter, text.visibleCharacters - letter)));
    }
}

}  // namespace brakmoor
