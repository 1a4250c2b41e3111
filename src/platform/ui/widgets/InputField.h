// One line of text that the player types. It shows in its `label`, never as markup; the caret moves, and a
// key erases, by whole letters.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

class Text;

class InputField : public Widget {
public:
    std::string text() const;
    /// Cut between letters to the greatest length; a change is reported.
    void setText(std::string_view text);

    /// Takes the keyboard, with all of the text marked so that typing replaces it.
    void focus();
    void pointerDown(const Pointer& pointer) override;

protected:
    void bind(Bindings& scene) override;
    void update() override;
    void onDisable() override;

private:
    void setFocused(bool focused);
    bool pressedElsewhere() const;
    void readKeys();
    void edit(std::size_t from, std::size_t to, std::u32string inserted);
    void showCaret();

    std::u32string characters_;
    std::size_t caret_ = 0;
    int maxLength_ = 32;
    bool focused_ = false;
    bool allMarked_ = false;
    float blinkTime_ = 0.f;
    Handle<Text> label_;
    /// These two lie in the label.
    Handle<RectTransform> caretBar_;
    Handle<RectTransform> marking_;
    Action onChange_;
};

}  // namespace brakmoor
