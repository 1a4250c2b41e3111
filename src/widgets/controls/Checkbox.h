// An ON/OFF switch with a sliding knob.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

class Text;

class Checkbox : public Widget {
public:
    bool isChecked() const { return isChecked_; }
    /// A change is reported.
    void setChecked(bool value);
    void updateTogglePosition();
    void click() override { setChecked(!isChecked_); }

protected:
    void bind(Bindings& scene) override;
    void awake() override { updateTogglePosition(); }
    void update() override { showFeedback(); }

private:
    Handle<Object> toggleTransform;
    Handle<Object> activeTransform;
    Handle<Text> toggleLabel;
    bool isChecked_ = false;
    Action eventListener;
};

}  // namespace brakmoor
