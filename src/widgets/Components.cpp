/*
 * Pairs the widget component types with the string names under which a ComponentRegistry knows
 * them, some with a list of further names. The names are plain text, so the compiler notices a
 * renamed class but not a name that has stopped matching. A further widget joins by its include
 * and one add call in the single function here.
 */
#include "widgets/Components.h"

#include "platform/scene/ComponentRegistry.h"
#include "widgets/bikes/BikeLooks.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"
#include "widgets/controls/Checkbox.h"
#include "widgets/controls/Clickable.h"
#include "widgets/controls/CountrySelectBox.h"
#include "widgets/controls/SelectBox.h"
#include "widgets/controls/SliderColor.h"
#include "widgets/controls/ToggleSelection.h"
#include "widgets/overlays/LoadingController.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/settings/SettingsController.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/topbar/SharedMenusController.h"
#include "widgets/trainer/TrainerController.h"
#include "widgets/trainer/VeilHole.h"

namespace brakmoor {

void registerWidgetComponents(ComponentRegistry& registry) {
    // BikeLooks::bind looks for a Model on its own object and fails without it, so the name
    // "Model" listed here and that lookup belong together.
    registry.add<BikeLooks>("BikeLooks", {"Model"});
    registry.add<MultiPlayerRenderCamera>("MultiPlayerRenderCamera");

    registry.add<Checkbox>("Checkbox", {"Panel"});
    // Clickable has no source file of its own: its awake, in the header, sets a flag on its
    // rectangle.
    registry.add<Clickable>("Clickable", {"Rect"});
    registry.add<CountrySelectBox>("CountrySelectBox", {"Panel"});
    registry.add<SelectBox>("SelectBox", {"Panel"});
    registry.add<SliderColor>("SliderColor", {"Slider"});
    registry.add<ToggleSelection>("ToggleSelection");
    registry.add<LoadingController>("LoadingController");
    registry.add<PopupController>("PopupController");
    registry.add<SettingsController>("SettingsController");
    registry.add<MenuSoundController>("MenuSoundController");
    registry.add<SharedMenusController>("SharedMenusController");
    registry.add<TrainerController>("TrainerController");
    registry.add<VeilHole>("VeilHole");
}

}  // namespace brakmoor
