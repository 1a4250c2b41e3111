// The level of a race scene: sets its fog and lights, and lays out its road from the tile templates below it.
#pragma once

#include <vector>

#include "core/Enums.h"
#include "platform/base/Curve.h"
#include "platform/graphics/Material.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

class LevelTile;

struct WeatherData {
    /// The light this level is built for.
    WeatherType weatherType = WeatherType::Day;
    /// What traffic mirrors; without one, the scene's Lighting makes it from its colours.
    TexturePtr trafficReflection;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.015f;
    bool isLightsOpen = true;
};

/// The scene's Lighting must stand before it, so that it is awake when the level sets its fog.
class LevelController : public Component, public Singleton<LevelController> {
public:
    /// The tile templates, in the order that `nextTileTypes` counts in; once laid out, their copies too.
    std::vector<LevelTile*> getTiles() const;

    /// The road's height by the share of `levelLength` covered.
    Curve roadCurve;
    MaterialPtr roadMaterial;
    /// One cycle of road, in metres. What lies beyond it repeats the start.
    float levelLength = 0.f;
    WeatherData weatherData;

protected:
    void bind(Bindings& scene) override;
    void awake() override;
    void start() override;
    void update() override;

private:
    void applyWeather();
    void prepareTiles();
    /// Walks the templates once, laying road from `z` on, and returns where it ends.
    float layCycle(const std::vector<LevelTile*>& tiles, float z, bool secondPass);
    void placeCopy(const LevelTile& tile, float z);
    Routine driftFog();
};

}  // namespace brakmoor
