// A drop-down list of texts. It reports a choice only when it differs from the current one.
#pragma once

#include "widgets/controls/DropDown.h"

namespace brakmoor {

class SelectBox : public DropDown {
public:
    /// To be set before the box is first used.
    std::vector<std::string> options;

protected:
    void bind(Bindings& scene) override;
    void awake() override { Init(); }
    void Init() override;
    void optionSelected(const Option& option) override;

private:
    void write(Text& text, const std::string& option) const;

    /// With one, an option is shown as the term PREFIX_OPTION.
    std::string localizationPrefix;
};

}  // namespace brakmoor
