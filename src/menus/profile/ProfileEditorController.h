// Where the player chooses a name and a country. On the first run it hands over to the guide.
#pragma once

#include "platform/base/Strings.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class CountrySelectBox;
class InputField;

class ProfileEditorController : public Overlay {
public:
    ProfileEditorController() : Overlay(OverlayKind::Profile) {}

    /// At the end of the frame.
    void display() override { startRoutine(open()); }
    void hide() override;

protected:
    void bind(Bindings& scene) override;
    void start() override;

private:
    Routine open();
    void updateValues();
    void applyChanges();
    void nameChanged(const std::string& newValue) { enteredName = trimmed(newValue); }
    void countryChanged(const std::string& newValue) { selectedCountry = newValue; }
    void buttonOkClicked();
    void buttonCancelClicked();

    Handle<InputField> nameInput;
    Handle<CountrySelectBox> countrySelectBox;
    std::string selectedCountry;
    std::string enteredName;
    /// What the field held when it opened: the stored name, or one made up for a new player. An emptied field
    /// takes it.
    std::string offeredName_;
};

}  // namespace brakmoor
