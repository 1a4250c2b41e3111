// A widget that is on or off, and the group in which only one is on.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

/// Holds the toggles below it. A tap cannot switch off the one that is on.
class ToggleGroup : public Component {};

class Toggle : public Widget {
public:
    Event<bool> changed;

    bool isOn() const { return on_; }
    /// A change is reported, after that of the toggle it switches off.
    void setOn(bool on) { change(on, true); }
    void setOnSilently(bool on) { change(on, false); }
    void click() override;

protected:
    void bind(Bindings& scene) override;
    void awake() override { showState(); }
    void update() override { showFeedback(); }

private:
    void change(bool on, bool report);
    void showState();

    bool on_ = false;
    /// Shown while it is on, and while it is off.
    Handle<Object> whenOn_;
    Handle<Object> whenOff_;
    Action onChange_;
    /// When it is switched on, and when it is tapped again in a group.
    Action onSelect_;
};

}  // namespace brakmoor
