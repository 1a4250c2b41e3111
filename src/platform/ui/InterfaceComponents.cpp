/*
 * Binds the element names used in layouts to their component classes, each with the names of the
 * kinds it builds on. Every name listed in braces is itself added on an earlier line.
 */
#include "platform/ui/InterfaceComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/text/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/effects/Appear.h"
#include "platform/ui/effects/Pulse.h"
#include "platform/ui/effects/Typewriter.h"
#include "platform/ui/graphics/Emitter.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/PointerArea.h"
#include "platform/ui/widgets/ScrollView.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"

namespace brakmoor {

void registerInterfaceComponents(ComponentRegistry& registry) {
    registry.add<RectTransform>("Rect");
    registry.add<Canvas>("Canvas", {"Rect"});

    // The Image class goes by the name "Panel"; "Image" is only one of its aliases, alongside the
    // names for rows, columns and grids.
    registry.add<Image>("Panel", {"Rect"});
    for (const char* name : {"Image", "Icon", "Row", "Column", "Grid"}) {
        registry.alias(name, {"Panel"});
    }
    registry.add<Text>("Text", {"Rect"});
    // Names no "Rect", being a mesh in the 3D scene.
    registry.add<TextMesh>("TextMesh");
    registry.add<Emitter>("Emitter", {"Rect"});

    registry.add<Button>("Button", {"Panel"});
    registry.add<Toggle>("Toggle", {"Panel"});
    registry.add<ToggleGroup>("ToggleGroup");
    registry.add<Slider>("Slider", {"Panel"});
    registry.add<ScrollView>("ScrollView", {"Panel"});
    registry.add<InputField>("InputField", {"Panel"});
    registry.add<PointerArea>("PointerArea", {"Panel"});

    registry.add<Appear>("Appear", {"Rect"});
    registry.add<Pulse>("Pulse", {"Rect"});
    // Builds on "Text", where the other two effects need only a "Rect".
    registry.add<Typewriter>("Typewriter", {"Text"});
}

}  // namespace brakmoor
