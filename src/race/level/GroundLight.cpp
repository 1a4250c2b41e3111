#include "race/level/GroundLight.h"

#include <bit>

#include "platform/Process.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Bindings.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {
namespace {

constexpr float kMapWidth = 96.f;
constexpr float kPixelsPerMetre = 4.f;
/// The longest shadow that still falls across the seam where the map repeats.
constexpr float kLongestShadow = 150.f;
constexpr Color kOpenGround{0.25f, 0.25f, 0.25f, 1.f};
/// A place's scenery is drawn three times over into its map: handed to the driver in runs of this many draws,
/// it is not all held by the driver at once while the scene loads.
constexpr int kDrawsPerFlush = 64;

/// The map of the last scene that had one, which the next paints anew when it is the same size: the driver
/// keeps a texture until the batches of work that used it are recycled, so a new map would stand beside the
/// old one while the next scene loads.
struct KeptGroundMap {
    std::shared_ptr<RenderTarget> map;
};

class MapPainter {
public:
    MapPainter(Object& scenery, float length)
        : renderers_(scenery.getAllInChildren<MeshRenderer>()), length_(length) {
        const auto hidden = [](const MeshRenderer* renderer) {
            const bool coarse = renderer->detailRange.from > 0.f;
            return coarse || !renderer->isRunning() || !renderer->mesh();
        };
        std::erase_if(renderers_, hidden);
    }

    /// Draws every section that has one of those materials with the shader.
    void paint(std::string_view shader, std::initializer_list<std::string_view> materials) const {
        const Material brush(shader);
        brush.apply();
        for (const MeshRenderer* renderer : renderers_) {
            for (int section = 0; section < renderer->materialCount(); ++section) {
                if (std::ranges::count(materials, renderer->sharedMaterial(section)->name) > 0) {
                    draw(brush, *renderer, section);
                }
            }
        }
    }

private:
    void draw(const Material& brush, const MeshRenderer& renderer, int section) const {
        const float z = renderer.object().position().z;
        if (z < 0.f || z >= length_) return;
        for (const float shift : {-length_, 0.f, length_}) {
            if (z + shift < -kLongestShadow || z + shift > length_ + kLongestShadow) continue;
            brush.place(composeMatrix(kForward * shift, kNoRotation, Vec3(1.f)) *
                        renderer.object().worldMatrix());
            renderer.mesh()->draw(section);
            if (++drawn_ % kDrawsPerFlush == 0) flushDrawn();
        }
    }

    std::vector<MeshRenderer*> renderers_;
    float length_;
    mutable int drawn_ = 0;
};

constexpr std::string_view kCover = "GroundCover";
constexpr std::string_view kShadow = "GroundShadow";
constexpr std::string_view kPool = "GroundPool";

Material blurOf(const RenderTarget& sharp) {
    Material blur("GroundSoften");
    blur.set("_MainTex", sharp.texture());
    return blur;
}

/// Has the driver compile the four shaders together, before the first is drawn.
void compileAhead(const RenderTarget& sharp, const RenderTarget& soft) {
    ShaderWarmer& warmer = shaderWarmer();
    sharp.bind();
    for (const std::string_view brush : {kCover, kShadow, kPool}) {
        Material(brush).apply();
        warmer.note();
    }
    soft.bind();
    blurOf(sharp).apply();
    warmer.note();
    warmer.flush();
}

TexturePtr softened(const RenderTarget& sharp, const RenderTarget& soft) {
    soft.bind();
    blurOf(sharp).apply();
    Quad().mesh()->draw();
    bindWindow();
    soft.texture()->refreshMipmaps();
    return soft.texture();
}

}  // namespace

void GroundLight::bind(Bindings& scene) {
    scene.value("length", length);
}

void GroundLight::start() {
    if (!screen().hasGraphics) return;
    Properties& globals = shaderGlobals();
    globals.set("_GroundMapScale", scale());
    globals.set("_SunDirection", directionOf(sceneLighting().sunDirection));

    // Its length in pixels is a power of two, as it is for the longest places at the largest size, so that
    // every scene's map is of one kind and the shaders that sample it have one program for all scenes.
    Size2 size = glm::clamp(Size2(Vec2(kMapWidth, length) * kPixelsPerMetre), 1, kLargestPictureSide);
    size.y = static_cast<int>(std::bit_ceil(static_cast<unsigned>(size.y)));
    const RenderTarget sharp(size, Sampling{.repeat = true});
    std::shared_ptr<RenderTarget>& kept = state<KeptGroundMap>().map;
    if (kept && kept->size() == size) map_ = std::move(kept);
    kept.reset();
    if (!map_) map_ = std::make_shared<RenderTarget>(size, Sampling{.repeat = true, .mipmaps = true});
    const RenderTarget& soft = *map_;
    compileAhead(sharp, soft);
    sharp.clear(kOpenGround);
    const MapPainter painter(object(), length);
    painter.paint(kCover, {"scenery", "facade"});
    painter.paint(kShadow, {"scenery", "facade", "trim"});
    painter.paint(kPool, {"pool"});
    globals.set("_GroundMap", softened(sharp, soft));
}

Vec3 GroundLight::scale() const {
    return {1.f / kMapWidth, 1.f / length, 0.f};
}

void GroundLight::onEnable() {
    if (map_) shaderGlobals().set("_GroundMapScale", scale());
}

void GroundLight::onDisable() {
    // The map stays bound, so that what samples it keeps its programs; at a scale of zero it is not read.
    shaderGlobals().set("_GroundMapScale", 0.f);
}

void GroundLight::onDestroy() {
    shaderGlobals().set("_GroundMapScale", 0.f);
    shaderGlobals().set("_GroundMap", TexturePtr());
    if (map_) state<KeptGroundMap>().map = std::move(map_);
}

}  // namespace brakmoor
