// A drop-down list of the countries with their flags. It reports every choice, as a country code.
#pragma once

#include "widgets/controls/DropDown.h"

namespace brakmoor {

class Image;

class CountrySelectBox : public DropDown {
protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void Init() override;
    void optionSelected(const Option& option) override;

private:
    void sortRows();

    Handle<Image> flag;
};

}  // namespace brakmoor
