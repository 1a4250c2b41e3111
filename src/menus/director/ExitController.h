// Asks whether to quit, and shows the maker's other apps.
#pragma once

#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Button;
class Image;
class Text;

// One slot of the scene, filled with an app or switched off through its button's object.
struct ExitAppUI {
    Handle<Button> button;
    Handle<Text> name;
    Handle<Image> icon;

    void bind(Bindings& scene);
};

class ExitController : public Overlay {
public:
    ExitController() : Overlay(OverlayKind::Exit) {}

    void display() override;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;

private:
    void updateApps();
    void showApp(std::size_t index);

    Handle<Object> exitAppsContainer;
    // Pending picture loads hold references to the elements, so the vector must keep its size
    // after bind.
    std::vector<ExitAppUI> exitAppsUI;
};

}  // namespace brakmoor
