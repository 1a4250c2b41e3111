/*
 * Edits text held as code points, so that the caret and ranges are plain indices, and hands it to
 * the label as UTF-8. Typing, erasing, caret keys and setting from code all go through one edit,
 * which filters, cuts, places the caret and reports. Each frame first decides whether focus is
 * lost, then reads the keys, then places the caret and marking.
 */
#include "platform/ui/widgets/InputField.h"

#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Letters.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {

void InputField::bind(Bindings& scene) {
    Widget::bind(scene);
    scene.value("maxLength", maxLength_);
    scene.reference("label", label_);
    scene.reference("caret", caretBar_);
    scene.reference("marking", marking_);
    bindAction(scene, "onChange", onChange_);
}

std::string InputField::text() const {
    return encodeUtf8(characters_);
}

void InputField::setText(std::string_view text) {
    edit(0, characters_.size(), decodeUtf8(text));
}

// Replaces the characters from `from` up to, but without, `to`. The old ones go first, which makes
// room: with 30 of 32 in use, replacing 5 leaves 25, so at most 7 come in.
void InputField::edit(std::size_t from, std::size_t to, std::u32string inserted) {
    const std::u32string before = characters_;
    std::erase_if(inserted, [](char32_t character) { return character < U' '; });
    characters_.erase(from, to - from);
    const auto longest = static_cast<std::size_t>(maxLength_);
    // The inner minimum keeps the unsigned difference from wrapping round.
    inserted.resize(cutBetweenLetters(inserted, longest - std::min(longest, characters_.size())).size());
    characters_.insert(from, inserted);
    caret_ = from + inserted.size();
    allMarked_ = false;
    blinkTime_ = 0.f;
    label_->setText(text());
    if (characters_ != before) onChange_(text());
}

void InputField::focus() {
    setFocused(true);
    allMarked_ = true;
    caret_ = characters_.size();
}

void InputField::setFocused(bool focused) {
    // The shared flag is written only when the focus changes, so disabling an unfocused field does
    // not take the keyboard from another.
    if (std::exchange(focused_, focused) != focused) input().wantsText = focused;
    blinkTime_ = 0.f;
}

void InputField::onDisable() {
    Widget::onDisable();
    setFocused(false);
}

void InputField::pointerDown(const Pointer& pointer) {
    // The first press only takes focus and marks everything; a later one places the caret.
    if (!focused_) return focus();
    const float x = label_->rectTransform().toLocal(pointer.position).x;
    allMarked_ = false;
    // The nearest gap between letters; in a right-to-left word the gaps run from right to left.
    float nearest = INFINITY;
    for (const std::size_t gap : letterStarts(characters_)) {
        const float distance = std::abs(label_->caretPosition(gap) - x);
        if (distance < nearest) {
            nearest = distance;
            caret_ = gap;
        }
    }
}

bool InputField::pressedElsewhere() const {
    return std::ranges::any_of(input().pointerEvents(), [&](const PointerEvent& event) {
        return event.phase == PointerPhase::Down &&
               !rectTransform().worldRect().contains(event.position / interfaceScale());
    });
}

void InputField::update() {
    // Focus goes before the keys are read, so nothing typed in that frame gets in.
    if (focused_ && (pressedElsewhere() || input().wentDown(Key::Return))) setFocused(false);
    if (focused_) readKeys();
    showCaret();
}

void InputField::readKeys() {
    const Input& keys = input();
    const auto replace = [&](std::size_t from, std::size_t to, std::string_view typed) {
        // With everything marked, the given range is ignored: Backspace then erases the whole
        // text.
        allMarked_ ? edit(0, characters_.size(), decodeUtf8(typed)) : edit(from, to, decodeUtf8(typed));
    };
    const auto moveTo = [&](std::size_t place) {
        allMarked_ = false;
        // An empty edit restarts the blink and reports nothing, as the text stays equal.
        edit(place, place, {});
    };
    const auto previous = [&] { return previousLetter(characters_, caret_); };
    const auto next = [&] { return nextLetter(characters_, caret_); };

    if (!keys.typedText().empty()) replace(caret_, caret_, keys.typedText());
    if (keys.repeated(Key::Backspace)) replace(previous(), caret_, {});
    if (keys.repeated(Key::Delete)) replace(caret_, next(), {});
    if (keys.repeated(Key::Left)) moveTo(previous());
    if (keys.repeated(Key::Right)) moveTo(next());
    if (keys.wentDown(Key::Home)) moveTo(0);
    if (keys.wentDown(Key::End)) moveTo(characters_.size());
}

void InputField::showCaret() {
    blinkTime_ += frameTime().realDelta;
    // Lit for the first 0.6 of each second, hence at once after an edit resets the time.
    caretBar_->opacity = focused_ && wrap(blinkTime_, 1.f) < 0.6f ? 1.f : 0.f;
    marking_->opacity = focused_ && allMarked_ ? 1.f : 0.f;
    if (!focused_) return;
    const float left = label_->rectTransform().rect().min.x;
    caretBar_->setAnchoredPosition({label_->caretPosition(caret_) - left, 0.f});
    marking_->setAnchoredPosition({label_->caretPosition(0) - left, 0.f});
    marking_->setWidth(label_->caretPosition(characters_.size()) - label_->caretPosition(0));
}

}  // namespace brakmoor
