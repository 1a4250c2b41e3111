/*
 * Edits the player's name and country in working copies and stores them through applyChanges.
 * Opening fills the copies and the widgets from the stored data, the change handlers update the
 * copies, and OK writes them back. Every way out goes through hide, which makes sure that a name
 * is stored and, if the guide is due, starts it.
 */
#include "menus/profile/ProfileEditorController.h"

#include "core/catalogue/CountryData.h"
#include "core/player/DataController.h"
#include "core/settings/SyncedData.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/widgets/InputField.h"
#include "widgets/controls/CountrySelectBox.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/Funnel.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

/// The stored one, or else the server's guess; empty when that is no country.
std::string proposedCountry() {
    // The stored code wins over the server's, but an unknown stored code gives an empty result and
    // does not fall back to the guess.
    const std::string stored = DataController::playerCountry();
    const std::string code = stored.empty() ? syncedData().countryCode : stored;
    return getCountryFromCode(code) ? code : "";
}

/// For a new player.
std::string offeredName() {
    return "Rider " + std::to_string(rng().range(1000, 100000));
}

}  // namespace

void ProfileEditorController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.reference("nameInput", nameInput);
    scene.reference("countrySelectBox", countrySelectBox);
    scene.handler("nameChanged", &ProfileEditorController::nameChanged);
    scene.handler("countryChanged", &ProfileEditorController::countryChanged);
    scene.handler("buttonOkClicked", &ProfileEditorController::buttonOkClicked);
    scene.handler("buttonCancelClicked", &ProfileEditorController::buttonCancelClicked);
}

void ProfileEditorController::start() {
    // Stores the proposal at once, so the server's guess becomes the player's country even if the
    // editor is never opened.
    DataController::playerCountry.set(proposedCountry());
}

Routine ProfileEditorController::open() {
    co_await endOfFrame();
    Overlay::display();
    updateValues();
}

void ProfileEditorController::updateValues() {
    const std::string stored = DataController::playerName();
    // Kept, so that an emptied field stores the name that the player saw in it.
    offeredName_ = stored.empty() ? offeredName() : stored;
    // Set here as well as in the field, so that OK without any typing stores the name on show.
    enteredName = offeredName_;
    selectedCountry = proposedCountry();
    nameInput->setText(enteredName);
    countrySelectBox->setValue(selectedCountry);
    // Only a player without a stored name is put straight into the field.
    if (DataController::playerName().empty()) nameInput->focus();
}

void ProfileEditorController::applyChanges() {
    // Without a name the menu would take this for the first run again, after every race.
    if (offeredName_.empty()) offeredName_ = offeredName();
    // enteredName is trimmed on each change, so a field of nothing but spaces counts as empty and
    // takes the offered name.
    DataController::playerName.set(enteredName.empty() ? offeredName_ : enteredName);
    DataController::playerCountry.set(selectedCountry);
}

void ProfileEditorController::buttonOkClicked() {
    playClick();
    applyChanges();
    hide();
}

void ProfileEditorController::buttonCancelClicked() {
    playClick();
    // Once a name is stored, the edits are dropped: nothing is written, and the next opening
    // overwrites the copies.
    hide();
}

void ProfileEditorController::hide() {
    // Closing without a stored name, even by Cancel, applies the working copies. After OK the name
    // is already there, so nothing is applied twice.
    if (DataController::playerName().empty()) applyChanges();
    Overlay::hide();
    countrySelectBox->close();
    if (!DataController::shouldDisplayTrainerForScenario()) return;
    reachFunnelStep(FunnelStep::Landing_CharacterShown);
    TrainerController::display(TrainingTypes::Scenario, nullptr, 60.f, true, 0.f);
}

}  // namespace brakmoor
