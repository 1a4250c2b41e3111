// Sends out small sprites that face the camera: sparks, flames, rain, snow.
#pragma once

#include <vector>

#include "platform/base/Random.h"
#include "platform/render/Renderer.h"

namespace brakmoor {

/// The fields are also its XML attributes, with `material`. Pairs are the ends of a random range.
/// Particles are only simulated where there are graphics, and never draw on the game's shared generator.
class ParticleSystem : public Renderer {
public:
    /// Starts from the beginning, with the burst. Particle systems below it do the same in both calls.
    void play();
    /// Sends no more; those under way live on.
    void stop();
    /// Sends that many now.
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    bool playOnAwake = true;
    /// Seconds from `play` until it stops by itself; 0 never does.
    float duration = 0.f;
    /// Particles per second.
    float rate = 0.f;
    int burst = 0;
    int maxParticles = 200;
    /// Particles stay behind in the world instead of moving with the object.
    bool worldSpace = false;
    bool unscaledTime = false;

    /// The size and the middle of the box in which they start.
    Vec3 area{0.f};
    Vec3 areaCenter{0.f};
    /// Metres per second along the object's z axis, turned aside by up to `spread` degrees.
    float startSpeed = 0.f;
    /// The share of the start speed that each may lose at random.
    float speedVariation = 0.f;
    float spread = 0.f;
    /// Added to each one's start velocity.
    Vec3 drift{0.f};
    /// Metres per second squared, downwards.
    float gravity = 0.f;
    /// The share of its velocity that each loses per second.
    float drag = 0.f;
    Vec2 lifetime{1.f};
    Vec2 size{0.1f};
    /// The size at the end of its life, as a multiple of that at the start.
    float growth = 1.f;
    /// Draws each as a streak that covers this many seconds of its way.
    float stretch = 0.f;
    /// Spread evenly over its life.
    std::vector<Color> colors{kWhite};

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    /// After whatever moves the emitter.
    int order() const override { return 100; }

    Bounds localBounds() const override { return reach_; }
    const Mesh& meshSeenFrom(const Mat4& eye, bool plain) override;
    Mat4 placement() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        /// From 0 at its start to 1 at its end, and how much of that passes in a second.
        float age;
        float ageing;
    };

    template <class Act>
    void withThoseBelow(Act act);
    void begin();
    Particle spawn();
    void advance(float step);
    Color colorAt(float age) const;

    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Mesh mesh_;
    Bounds reach_;
    Random random_;
    float elapsed_ = 0.f;
    float owed_ = 0.f;
    bool playing_ = false;
};

}  // namespace brakmoor
