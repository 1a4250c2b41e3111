// Takes pictures of bikes for the interface, on a transparent ground. Each builds a bike and draws it, so
// take them once for a screen, not every frame.
#pragma once

#include "core/catalogue/MultiPlayerCarData.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Camera;

class MultiPlayerRenderCamera : public Component {
public:
    /// The scene's studio, set up on first use.
    static MultiPlayerRenderCamera& instance();

    /// 600 x 570 pixels, in the snapshot's looks.
    TexturePtr getCarTexture(const MultiPlayerCarData& carData);
    /// 360 x 340 pixels, in the first looks of its lists.
    TexturePtr getCarTexture(std::string_view carModel);
    /// 360 x 340 pixels: a rival on the vehicle of that name.
    TexturePtr getRivalTexture(std::string_view vehicleName);

private:
    void bind(Bindings& scene) override;
    TexturePtr photographBike(const MultiPlayerCarData& carData, Size2 size);
    /// Removes the subject afterwards.
    TexturePtr photograph(Object& subject, Size2 size);

    Handle<Object> carPosTransform_;
    Handle<Object> rivalPos_;
    Handle<Camera> camOrtho_;
};

}  // namespace brakmoor
