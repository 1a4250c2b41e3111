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
    /// The same, as pixels, for a photograph that waits through a race for the result panel: deflated, it
    /// holds a tenth of what a texture of it holds in the driver.
    Bitmap getCarPicture(const MultiPlayerCarData& carData);
    /// As the interface shows a photograph.
    static TexturePtr textureOf(const Bitmap& photograph);
    /// A texture of what getCarPicture took and was deflated; where nothing was, one taken now.
    TexturePtr getCarTexture(const MultiPlayerCarData& carData, const DeflatedBitmap& kept);
    /// 360 x 340 pixels, in the first looks of its lists.
    TexturePtr getCarTexture(std::string_view carModel);
    /// 360 x 340 pixels: a rival on the vehicle of that name.
    TexturePtr getRivalTexture(std::string_view vehicleName);

private:
    void bind(Bindings& scene) override;
    Bitmap photographBike(const MultiPlayerCarData& carData, Size2 size);
    /// Removes the subject afterwards.
    Bitmap photograph(Object& subject, Size2 size);

    Handle<Object> carPosTransform_;
    Handle<Object> rivalPos_;
    Handle<Camera> camOrtho_;
};

}  // namespace brakmoor
