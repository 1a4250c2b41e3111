// The garage's picture screen: frames the bike with a caption, and shares a screenshot of it.
#pragma once

#include <vector>

#include "platform/scene/Scene.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class InputField;

class ShareController : public Overlay, public Singleton<ShareController> {
public:
    ShareController() : Overlay(OverlayKind::Share) {}

    void buttonPictureClicked() { display(); }
    void buttonPictureCloseClicked() { backKeyPressed(); }
    void buttonPictureShareClicked();

    /// It takes the place of the garage's controls and of the top bar.
    void display() override;
    void hide() override;

protected:
    void bind(Bindings& scene) override;

private:
    Routine shareScreenshot();
    void setOpen(bool open);
    void setPosing(bool posing);

    std::vector<Handle<Object>> hideObjects;
    Handle<Object> androidBadge;
    Handle<Object> iosBadge;
    Handle<InputField> text;
    /// The prompt as it was last put into the field, in the language of that time.
    std::string prompt_;
    bool isProcessingScreenshot = false;
};

}  // namespace brakmoor
