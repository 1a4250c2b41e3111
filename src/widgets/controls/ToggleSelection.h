// Shows a marker while a toggle is on; bind the toggle's onChange to "select".
#pragma once

#include "platform/scene/Bindings.h"

namespace brakmoor {

class ToggleSelection : public Component {
public:
    void select(bool isOn) {
        selection->setActive(isOn);
        if (defaultIcon) defaultIcon->setActive(!isOn);
    }

protected:
    void bind(Bindings& scene) override {
        scene.reference("selection", selection);
        scene.optionalReference("defaultIcon", defaultIcon);
        scene.handler("select", &ToggleSelection::select);
    }

private:
    Handle<Object> selection;
    Handle<Object> defaultIcon;
};

}  // namespace brakmoor
