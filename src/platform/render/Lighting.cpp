#include "platform/render/Lighting.h"

#include "platform/Process.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/TextureRecipe.h"
#include "platform/render/Camera.h"
#include "platform/render/Frame.h"
#include "platform/render/Stage.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr float kSunGlareRadius = 22.f;

TexturePtr reflectionOf(const LightSettings& light) {
    if (!screen().hasGraphics) return nullptr;
    const Color horizon = light.fog.enabled ? light.fog.color : lerp(light.skyLight, kWhite, 0.6f);
    const Color ground = light.groundLight * Color{0.5f, 0.5f, 0.5f};
    const Color glare = lerp(light.sunColor, kWhite, 0.6f);
    const SkyCube sky{light.skyLight, horizon, ground, {{light.sunDirection, kSunGlareRadius, glare}}};
    return std::make_shared<Texture>(sky.paint());
}

struct PlainDaylight {
    LightSettings settings;
    TexturePtr reflection = reflectionOf(settings);
};

/// One formula in the shaders serves all modes; the terms of the other modes are neutral.
Vec4 fogTerms(const Fog& fog) {
    if (!fog.enabled) return {0.f, 1.f, 0.f, 0.f};
    if (fog.mode == FogMode::Exponential) return {0.f, 1.f, fog.density, 0.f};
    if (fog.mode == FogMode::ExponentialSquared) return {0.f, 1.f, 0.f, fog.density};
    const float depth = std::max(fog.end - fog.start, 0.001f);
    return {-1.f / depth, fog.end / depth, 0.f, 0.f};
}

const SpotLight* nearestSpotLight(Vec3 eye) {
    const std::vector<SpotLight*>& lights = stage().spotLights;
    const auto distance = [&](const SpotLight* light) {
        return glm::distance(eye, light->object().position());
    };
    return lights.empty() ? nullptr : std::ranges::min(lights, {}, distance);
}

/// The scene in which lamps or a spot light last shone. From then on every pass of that scene is compiled for
/// lamps, dark where none shine, such as the garage's showroom and the studio that photographs the bikes:
/// they then draw with the programs of the road around them rather than with copies of their own.
struct LampsLit {
    int scene = -1;
};

bool lampsInThisScene(bool shiningNow) {
    // Above the lowest quality the ground and what stands on it read the ground's map anyway, and the lamps'
    // terms come to nothing where none shine, so every scene is compiled for them: a ride by day then draws
    // with the programs of the home screen under its lamps, which stay compiled for the way back, rather than
    // with a second set beside them.
    int& scene = state<LampsLit>().scene;
    if (shiningNow) scene = frameTime().scenesLoaded;
    return graphicsSettings().shaderQuality() > 0 || scene == frameTime().scenesLoaded;
}

void publish(const LightSettings& light, const SpotLight* spot) {
    Properties& globals = shaderGlobals();
    globals.set("_SunDirection", directionOf(light.sunDirection));
    globals.set("_SunColor", light.sunColor);
    globals.set("_SkyLight", light.skyLight);
    globals.set("_GroundLight", light.groundLight);
    globals.set("_FogColor", light.fog.color);
    globals.set("_Fog", fogTerms(light.fog));
    globals.set("_SpotColor", spot && graphicsSettings().pixelLightCount > 0 ? spot->color : kBlack);
    if (spot) {
        globals.set("_SpotPosition", spot->object().position());
        globals.set("_SpotDirection", spot->object().forward());
        globals.set("_SpotShape", Vec3(std::cos(spot->angle * 0.5f * kDegToRad), 1.f / spot->range, 0.f));
    }
    state<ShaderSwitches>() = {graphicsSettings().shaderQuality(), lampsInThisScene(spot || light.lamps)};
}

}  // namespace

void Lighting::bind(Bindings& scene) {
    scene.value("sunDirection", settings.sunDirection);
    scene.value("sunColor", settings.sunColor);
    scene.value("skyLight", settings.skyLight);
    scene.value("groundLight", settings.groundLight);
    scene.value("lamps", settings.lamps);
    settings.fog.enabled = scene.value("fogColor", settings.fog.color);
    scene.value("fogMode", settings.fog.mode);
    scene.value("fogDensity", settings.fog.density);
    scene.value("fogStart", settings.fog.start);
    scene.value("fogEnd", settings.fog.end);
    scene.value("reflection", reflection_);
}

const TexturePtr& Lighting::reflection() {
    if (!reflection_) reflection_ = reflectionOf(settings);
    return reflection_;
}

void Lighting::enter() {
    std::vector<Lighting*>& all = stage().lightings;
    if (!enabled() || object().get<Camera>() || std::ranges::count(all, this) > 0) return;
    all.push_back(this);
    shaderGlobals().set("_ReflectionTex", reflection());
    shaderGlobals().set("_TrafficReflectionTex", reflection());
}

void Lighting::onDisable() {
    std::erase(stage().lightings, this);
}

LightSettings& sceneLighting() {
    const std::vector<Lighting*>& all = stage().lightings;
    return all.empty() ? state<PlainDaylight>().settings : all.back()->settings;
}

void SpotLight::bind(Bindings& scene) {
    scene.value("color", color);
    scene.value("range", range);
    scene.value("angle", angle);
}

void SpotLight::onEnable() {
    stage().spotLights.push_back(this);
}

void SpotLight::onDisable() {
    std::erase(stage().spotLights, this);
}

LightingPass::LightingPass(Lighting* own, Vec3 eye) {
    Properties& globals = shaderGlobals();
    for (const char* cube : {"_ReflectionTex", "_TrafficReflectionTex"}) {
        if (!globals.texture(cube)) globals.set(cube, state<PlainDaylight>().reflection);
    }
    if (own) {
        sceneReflection_ = globals.texture("_ReflectionTex");
        globals.set("_ReflectionTex", own->reflection());
        // What its camera draws stands apart from the scene, far below it: the ground's shadows and pools of
        // lamp light there are not its own.
        sceneGroundMapScale_ = globals.vector("_GroundMapScale");
        globals.set("_GroundMapScale", 0.f);
    }
    publish(own ? own->settings : sceneLighting(), own ? nullptr : nearestSpotLight(eye));
}

LightingPass::~LightingPass() {
    if (sceneReflection_) shaderGlobals().set("_ReflectionTex", sceneReflection_);
    if (sceneGroundMapScale_) shaderGlobals().set("_GroundMapScale", *sceneGroundMapScale_);
    // The interface has no use for lamps, and should not be compiled a second time for them.
    state<ShaderSwitches>().lamps = false;
}

}  // namespace brakmoor
