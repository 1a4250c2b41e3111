/*
 * Keeps a state, shows the object that belongs to it, and switches off the rest of its group when
 * switched on. Taps and calls from code meet in `change`, which returns early if the state stays.
 */
#include "platform/ui/widgets/Toggle.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {

void Toggle::bind(Bindings& scene) {
    Widget::bind(scene);
    scene.value("on", on_);
    scene.optionalReference("whenOn", whenOn_);
    scene.optionalReference("whenOff", whenOff_);
    bindAction(scene, "onChange", onChange_);
    bindAction(scene, "onSelect", onSelect_);
}

void Toggle::click() {
    // A chosen member of a group stays chosen when tapped again, and says so.
    if (on_ && object().getInParents<ToggleGroup>()) {
        onSelect_(true);
    } else {
        setOn(!on_);
    }
}

void Toggle::change(bool on, bool report) {
    if (std::exchange(on_, on) == on) return;
    showState();
    const ToggleGroup* group = object().getInParents<ToggleGroup>();
    if (on && group) {
        for (Toggle* other : group->object().getAllInChildren<Toggle>()) {
            // A toggle whose nearest group is another one, nested in this, is left alone. Those
            // switched off here do not search the group again.
            if (other != this && other->object().getInParents<ToggleGroup>() == group)
                other->change(false, report);
        }
    }
    if (!report) return;
    onChange_(on);
    if (on) onSelect_(on);
    changed.raise(on);
}

void Toggle::showState() {
    if (whenOn_) whenOn_->setActive(on_);
    if (whenOff_) whenOff_->setActive(!on_);
}

}  // namespace brakmoor
