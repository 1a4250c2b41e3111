#include "race/level/Overcast.h"

#include "platform/graphics/Properties.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr float kSunThroughCloud = 0.3f;
/// The share of the sun's light that the cloud spreads over the sky.
constexpr float kSunScattered = 0.22f;
constexpr float kGreying = 0.55f;
/// Cool, since a sunset greyed evenly turns to mud.
constexpr Vec3 kCloudTint{0.9f, 0.93f, 1.17f};
constexpr float kHorizonClearness = 0.35f;

Color colorOf(Vec3 rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

Vec3 greyed(Vec3 rgb) {
    return lerp(rgb, kCloudTint * ((rgb.r + rgb.g + rgb.b) / 3.f), kGreying);
}

}  // namespace

void Overcast::bind(Bindings& scene) {
    scene.value("brightness", brightness);
}

void Overcast::start() {
    LightSettings& light = sceneLighting();
    const Vec3 sun = light.sunColor.rgb();
    // A night is dark enough as it is.
    const float dimming = lerp(1.f, brightness, light.fog.color.r * 1.5f);
    light.sunColor = colorOf(sun * kSunThroughCloud);
    light.skyLight = colorOf((light.skyLight.rgb() + greyed(sun) * kSunScattered) * lerp(dimming, 1.f, 0.5f));
    light.fog.color = colorOf(greyed(light.fog.color.rgb()) * dimming);
    shaderGlobals().set("_HorizonClearness", kHorizonClearness);
}

}  // namespace brakmoor
