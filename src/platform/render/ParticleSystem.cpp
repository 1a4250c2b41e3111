/*
 * Simulates particles on the processor and writes them as quads that face whichever camera asks.
 * In lateUpdate a playing system first emits what its rate owes; then the particles move, age and
 * die, and the bounds are rebuilt from the survivors. Drawing reads that list and writes the mesh
 * anew for each view. Positions are in the world or in the object's space, and spawning, gravity
 * and placement must agree on which. Without graphics nothing is emitted, so the rest runs on an
 * empty list.
 */
#include "platform/render/ParticleSystem.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr Vec2 kCorners[] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Counts up at each enabling, so that systems enabled one after another get different seeds.
struct ParticleSeeds {
    std::int32_t last = 0;
};

}  // namespace

void ParticleSystem::bind(Bindings& scene) {
    setMaterial(scene.node().get<MaterialPtr>("material"));
    scene.value("playOnAwake", playOnAwake);
    scene.value("duration", duration);
    scene.value("rate", rate);
    scene.value("burst", burst);
    scene.value("maxParticles", maxParticles);
    scene.value("worldSpace", worldSpace);
    scene.value("unscaledTime", unscaledTime);
    scene.value("area", area);
    scene.value("areaCenter", areaCenter);
    scene.value("startSpeed", startSpeed);
    scene.value("speedVariation", speedVariation);
    scene.value("spread", spread);
    scene.value("drift", drift);
    scene.value("gravity", gravity);
    scene.value("drag", drag);
    scene.value("lifetime", lifetime);
    scene.value("size", size);
    scene.value("growth", growth);
    scene.value("stretch", stretch);
    // An empty list would break colorAt, which subtracts one from the number of colours.
    if (scene.value("colors", colors) && colors.empty()) scene.node().fail("colors needs at least one");
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    random_.setSeed(++state<ParticleSeeds>().last);
    if (screen().hasGraphics) {
        particles_.reserve(maxParticles);
        vertices_.reserve(maxParticles * std::size(kCorners));
        indices_.reserve(maxParticles * std::size(kQuadIndices));
    }
    if (playOnAwake) begin();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    playing_ = false;
    particles_.clear();
    reach_ = {};
}

template <class Act>
void ParticleSystem::withThoseBelow(Act act) {
    object().forEach([&](Object& part) {
        if (ParticleSystem* system = part.get<ParticleSystem>()) act(*system);
    });
}

void ParticleSystem::play() {
    withThoseBelow([](ParticleSystem& system) { system.begin(); });
}

void ParticleSystem::stop() {
    withThoseBelow([](ParticleSystem& system) { system.playing_ = false; });
}

// Particles still under way stay and count towards maxParticles, so a restart may send less than
// the whole burst.
void ParticleSystem::begin() {
    playing_ = true;
    elapsed_ = 0.f;
    emit(burst);
}

void ParticleSystem::emit(int count) {
    if (!screen().hasGraphics) return;
    // With 190 of 200 alive, a count of 50 sends 10; the other 40 are dropped, not sent later. A
    // negative room sends none.
    for (int room = std::min(count, maxParticles - particleCount()); room > 0; --room) {
        particles_.push_back(spawn());
    }
}

ParticleSystem::Particle ParticleSystem::spawn() {
    Vec3 position;
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = areaCenter[axis] + area[axis] * random_.range(-0.5f, 0.5f);
    }
    // The square root spreads directions evenly over the cone, where a plain random value would
    // crowd them around its middle. A draw of 0.25 with a spread of 30 gives 15 degrees.
    const float aside = spread * kDegToRad * std::sqrt(random_.value());
    const float around = random_.range(0.f, 2.f * kPi);
    const Vec3 direction(Vec2(std::cos(around), std::sin(around)) * std::sin(aside), std::cos(aside));
    // A speed of 10 with a variation of 0.4 and a draw of 0.5 gives 8. The drift is in the
    // object's axes too, since the rotation below turns the sum.
    Vec3 velocity = direction * startSpeed * (1.f - speedVariation * random_.value()) + drift;
    if (worldSpace) {
        position = object().toWorld(position);
        velocity = object().rotation() * velocity;
    }
    const float startSize = random_.range(size.x, size.y);
    // Ageing is the inverse of the lifetime: 4 seconds give 0.25 per second. The lower bound keeps
    // a lifetime of 0 from dividing by zero.
    return {position, velocity, startSize, 0.f,
            1.f / std::max(random_.range(lifetime.x, lifetime.y), 0.001f)};
}

void ParticleSystem::lateUpdate() {
    if (!playing_ && reach_.empty() && particles_.empty()) return;
    const float step = unscaledTime ? frameTime().realDelta : frameTime().delta;
    if (playing_) {
        elapsed_ += step;
        // Carries fractions from frame to frame: a rate of 30 at steps of 0.02 s owes 0.6, then
        // 1.2, which sends one and keeps 0.2.
        owed_ += rate * step;
        emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
        playing_ = duration <= 0.f || elapsed_ < duration;
    }
    advance(step);
}

void ParticleSystem::advance(float step) {
    // Particles in the object's space need the world's down turned back into it; the conjugate of
    // a unit quaternion is its inverse.
    const Vec3 down = worldSpace ? -kUp : glm::conjugate(object().rotation()) * -kUp;
    const Vec3 fall = down * (gravity * step);
    // A drag of 2 over a step of 0.6 s would give -0.2 and reverse the particle; the clamp stops
    // it at 0.
    const float kept = clamp01(1.f - drag * step);
    reach_ = {};
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * step;
        particle.age += particle.ageing * step;
    }
    // Must precede drawing: an age above 1 would take colorAt past the end of its list.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1.f; });
    if (particles_.empty()) return;
    for (const Particle& particle : particles_) {
        reach_.include(particle.position);
    }
    // The reach so far covers only the particles' middles. A largest size of 0.2, growth 3,
    // stretch 0.1 and speed 10 widen it by 0.6 + 1 = 1.6 on every side.
    const float margin = size.y * std::max(growth, 1.f) + stretch * std::abs(startSpeed);
    reach_ = {reach_.min - margin, reach_.max + margin};
}

Mat4 ParticleSystem::placement() const {
    return worldSpace ? Mat4(1.f) : object().worldMatrix();
}

Color ParticleSystem::colorAt(float age) const {
    // With three colours an age of 0.75 gives 1.5: halfway between the second and the third.
    const float position = age * static_cast<float>(colors.size() - 1);
    const std::size_t index = static_cast<std::size_t>(position);
    return lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
                position - static_cast<float>(index));
}

// The mesh returned is the system's only one and is overwritten by the next call, so it must be
// drawn before another view asks.
const Mesh& ParticleSystem::meshSeenFrom(const Mat4& eye, bool /*plain*/) {
    const Mat4 localEye = glm::inverse(placement()) * eye;
    const Vec3 right = directionOf(localEye[0], kRight);
    const Vec3 up = directionOf(localEye[1], kUp);
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : particles_) {
        const float width = particle.size * lerp(1.f, growth, particle.age);
        Vec3 across = right * width;
        Vec3 along = up * width;
        if (stretch > 0.f) {
            // Square to both the velocity and the line of sight, so that a streak turns its broad
            // side to the camera.
            across =
                directionOf(glm::cross(particle.velocity, particle.position - Vec3(localEye[3])), right) *
                width;
            along = particle.velocity * stretch + directionOf(particle.velocity, up) * width;
        }
        const Pixel color = Pixel::from(colorAt(particle.age));
        for (const std::uint32_t index : kQuadIndices) {
            // The corners are added after the indices, so the third particle's start at 8.
            indices_.push_back(index + vertices_.size());
        }
        for (const Vec2 corner : kCorners) {
            const Vec3 position = particle.position + across * (corner.x - 0.5f) + along * (0.5f - corner.y);
            vertices_.push_back({position, kUp, corner, {color.r, color.g, color.b, color.a}});
        }
    }
    mesh_.update(vertices_, indices_);
    return mesh_;
}

}  // namespace brakmoor
