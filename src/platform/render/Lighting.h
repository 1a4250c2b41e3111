// The light of a scene: sun, sky, fog, street lamps and one spot light, as shaders/include/lighting.glsl sees
// it.
#pragma once

#include <optional>

#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace brakmoor {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.5f, 0.5f, 0.5f, 1.f};
    /// Per metre, for the two exponential modes.
    float density = 0.01f;
    /// In metres, for the linear mode.
    float start = 0.f;
    float end = 300.f;
};

/// Colours may exceed 1.
struct LightSettings {
    /// Towards the sun or moon.
    Vec3 sunDirection{-0.45f, 0.75f, -0.5f};
    Color sunColor{0.72f, 0.66f, 0.56f};
    Color skyLight{0.5f, 0.56f, 0.66f};
    Color groundLight{0.34f, 0.32f, 0.3f};
    /// Street lamps are on: shaders get LAMPS even without a spot light.
    bool lamps = false;
    Fog fog;
};

/// The one enabled last lights the scene, and sets the globals "_ReflectionTex" and "_TrafficReflectionTex".
/// One on a camera's object lights only what that camera draws. XML: the fields of LightSettings, fogColor
/// (which switches fog on), fogMode, fogDensity, fogStart, fogEnd, and reflection (a cube texture).
class Lighting : public Component {
public:
    /// Made from the colours of the light unless the XML names one.
    const TexturePtr& reflection();

    LightSettings settings;

protected:
    void bind(Bindings& scene) override;
    void awake() override { enter(); }
    void onEnable() override { enter(); }
    void onDisable() override;
    void onDestroy() override { onDisable(); }

private:
    void enter();

    TexturePtr reflection_;
};

/// Those of the Lighting in charge, or plain daylight.
LightSettings& sceneLighting();

/// A cone of light along its object's z axis. Of those enabled, the one nearest to the camera shines.
class SpotLight : public Component {
public:
    Color color{1.f, 0.95f, 0.8f};
    /// In metres.
    float range = 60.f;
    /// The cone's whole width, in degrees.
    float angle = 50.f;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;
};

/// Hands the light to the shaders for as long as one camera draws.
class LightingPass {
public:
    /// `own` may be null.
    LightingPass(Lighting* own, Vec3 eye);
    ~LightingPass();
    LightingPass(const LightingPass&) = delete;
    LightingPass& operator=(const LightingPass&) = delete;

private:
    TexturePtr sceneReflection_;
    std::optional<Vec4> sceneGroundMapScale_;
};

}  // namespace brakmoor
