/*
 * Photographs a bike or rival by building it at a fixed place in the studio, capturing it with the
 * studio's camera and destroying it again. Bikes pass through photographBike, which dresses and
 * scales them, and rivals are loaded directly; both end in photograph, which returns pixels.
 * textureOf turns these into a texture, so a caller can also keep the pixels and make the texture
 * later.
 */
#include "widgets/bikes/MultiPlayerRenderCamera.h"

#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {
namespace {

constexpr Size2 kLargePicture{600, 570};
constexpr Size2 kSmallPicture{360, 340};
/// In metres; every bike is scaled to it, so that it fills the picture.
constexpr float kFramedLength = 2.f;
// Names are compared exactly, capitals included, so both spellings of the stop light are needed.
constexpr std::string_view kLights[] = {"headlight", "stoplight", "stopLights"};

}  // namespace

MultiPlayerRenderCamera& MultiPlayerRenderCamera::instance() {
    auto* studio = findComponent<MultiPlayerRenderCamera>();
    // A studio already in the scene is used again. Otherwise the template is instantiated, and it
    // must carry this component, as the result is dereferenced unchecked.
    return studio ? *studio : *instantiate("General/BikePhoto").get<MultiPlayerRenderCamera>();
}

void MultiPlayerRenderCamera::bind(Bindings& scene) {
    scene.reference("carPosTransform", carPosTransform_);
    scene.reference("rivalPos", rivalPos_);
    scene.reference("camOrtho", camOrtho_);
}

TexturePtr MultiPlayerRenderCamera::textureOf(const Bitmap& photograph) {
    return std::make_shared<Texture>(photograph, Sampling{.mipmaps = true});
}

TexturePtr MultiPlayerRenderCamera::getCarTexture(const MultiPlayerCarData& carData) {
    return textureOf(getCarPicture(carData));
}

Bitmap MultiPlayerRenderCamera::getCarPicture(const MultiPlayerCarData& carData) {
    return photographBike(carData, kLargePicture);
}

TexturePtr MultiPlayerRenderCamera::getCarTexture(const MultiPlayerCarData& carData,
                                                  const DeflatedBitmap& kept) {
    // A width of 0 marks a picture that was never taken.
    return kept.size.x > 0 ? textureOf(kept.inflated()) : getCarTexture(carData);
}

TexturePtr MultiPlayerRenderCamera::getCarTexture(std::string_view carModel) {
    return textureOf(photographBike({.CarModel = std::string(carModel)}, kSmallPicture));
}

TexturePtr MultiPlayerRenderCamera::getRivalTexture(std::string_view vehicleName) {
    Object& rival = Object::create("rival", rivalPos_.get());
    rival.add<Model>().load("rivals/" + std::string(vehicleName));
    // The finer and coarser versions would otherwise be drawn over each other. Both parts must
    // exist in a rival's model, since find's result is used unchecked.
    for (const char* coarser : {"lod1", "lod2"}) {
        rival.find(coarser)->setActive(false);
    }
    return textureOf(photograph(rival, kSmallPicture));
}

Bitmap MultiPlayerRenderCamera::photographBike(const MultiPlayerCarData& carData, Size2 size) {
    // A snapshot comes from the network, so its model id goes through the catalogue before it names a file.
    const CarData& record = getCarWithModel(carData.CarModel);
    Object& bike = instantiate("Cars/" + record.model, carPosTransform_.get());
    bike.get<BikeLooks>()->dress(record, carData.ColorID, carData.DecalID, carData.TireID);
    // A record with a size.y of 2.5 is scaled by 2 / 2.5 = 0.8. The size must not be 0.
    bike.setLocalScale(Vec3(kFramedLength / record.size.y));
    return photograph(bike, size);
}

Bitmap MultiPlayerRenderCamera::photograph(Object& subject, Size2 size) {
    subject.forEach([&](Object& part) {
        // The whole subject moves to the studio's own layer, and its lights go out before the
        // capture.
        part.layer = object().layer;
        if (std::ranges::count(kLights, part.name) > 0) part.setActive(false);
    });
    Bitmap picture = camOrtho_->capture(size);
    // The bitmap holds the pixels by now, so the subject can go; left standing, it would get into
    // later pictures.
    subject.destroy();
    return picture;
}

}  // namespace brakmoor
