/*
 * Fills the drop-down with one row for each text in options and keeps the box's label in step with
 * value_. Choices arrive in optionSelected(), which alone calls the listener.
 */
#include "widgets/controls/SelectBox.h"

#include "platform/scene/Bindings.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {

void SelectBox::bind(Bindings& scene) {
    DropDown::bind(scene);
    scene.value("options", options);
    scene.value("localizationPrefix", localizationPrefix);
}

void SelectBox::write(Text& text, const std::string& option) const {
    localizationPrefix.empty() ? text.setText(option) : text.setTerm(localizationPrefix + '_' + option);
}

// Rows are made once, so later changes to options have no effect on them. The value bound from the
// scene gets its label here, without a call to the listener.
void SelectBox::Init() {
    if (!selectBoxOptions.empty()) return;
    for (const std::string& option : options) {
        write(*GetChild::Text(addRow(option), "label"), option);
        if (option == value_) write(*label, option);
    }
}

void SelectBox::optionSelected(const Option& option) {
    // exchange() stores the new value and yields the old one: from "a" to "b" goes on to the label
    // and listener, "b" again stops here.
    if (std::exchange(value_, option.value) == option.value) return;
    write(*label, value_);
    eventListener(value_);
}

}  // namespace brakmoor
