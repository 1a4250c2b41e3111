// Tells the player that a bike has been lent for some hours.
#pragma once

#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Image;
class Text;

class FreeCarPopupController : public Overlay {
public:
    FreeCarPopupController() : Overlay(OverlayKind::FreeBike) {}

private:
    void bind(Bindings& scene) override;
    void onEnable() override;

    void announce(const std::string& carModel, int hours);

    Handle<Text> messageLabel;
    Handle<Image> carTexture;
};

}  // namespace brakmoor
