// Types a text letter by letter into the label on its object.
#pragma once

#include "platform/scene/Action.h"

namespace brakmoor {

class Text;

class Typewriter : public Component {
public:
    void type(std::string_view text);
    bool isTyping() const { return typing_; }
    /// Shows the rest at once.
    void skip();
    /// Empties the label without reporting the line as complete.
    void clear();

protected:
    void bind(Bindings& scene) override;
    void update() override;

private:
    Text& label() const;

    float lettersPerSecond_ = 45.f;
    /// Gets the letter.
    Action onLetter_;
    Action onComplete_;
    bool typing_ = false;
    float owed_ = 0.f;
};

}  // namespace brakmoor
