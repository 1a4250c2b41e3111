/*
 * Keeps a list of particles that burst and a steady rate add to through emit. update moves and
 * ages them on real time and drops those that have reached life_, and draw turns each one left
 * into a fan of four corners.
 */
#include "platform/ui/graphics/Emitter.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/drawing/Sprite.h"

namespace brakmoor {
namespace {

/// Radians a second.
constexpr float kFastestSpin = 7.f;
// The last part of a life, over which opacity falls to zero.
constexpr float kFadingShare = 0.3f;

}  // namespace

void Emitter::bind(Bindings& scene) {
    Graphic::bind(scene);
    if (std::string name; scene.value("sprite", name)) {
        sprite_ = Sprite::find(name);
        if (!sprite_) scene.node().fail("there is no picture '" + name + "'");
    }
    scene.value("colors", colors_);
    scene.value("count", count_);
    scene.value("rate", rate_);
    scene.value("duration", duration_);
    scene.value("life", life_);
    scene.value("particleSize", particleSize_);
    scene.value("speed", speed_);
    scene.value("direction", direction_);
    scene.value("gravity", gravity_);
}

// Each time it is switched on, the old particles go and the time allowed by duration_ starts
// again.
void Emitter::onEnable() {
    Graphic::onEnable();
    particles_.clear();
    elapsed_ = 0.f;
}

void Emitter::burst() {
    for (int index = 0; index < count_; ++index) {
        emit();
    }
}

// Starts anywhere in the rectangle, with direction, speed, size, colour and spin each drawn on its
// own.
void Emitter::emit() {
    const Rect rect = rectTransform().rect();
    const auto within = [&](Vec2 range) { return random_.range(range.x, range.y); };
    const float direction = within(direction_) * kDegToRad;
    particles_.push_back({.position = rect.min + rect.size * Vec2{random_.value(), random_.value()},
                          .velocity = Vec2(std::cos(direction), std::sin(direction)) * within(speed_),
                          .color = random_.pick(colors_),
                          .size = within(particleSize_),
                          .turn = random_.range(0.f, 2 * kPi),
                          .spin = random_.range(-kFastestSpin, kFastestSpin)});
}

void Emitter::update() {
    const float step = frameTime().realDelta;
    elapsed_ += step;
    // Fractions carry over, so that a low rate works at short steps: 20 a second at 0.02 seconds
    // owes 0.4 a frame, and the first particle comes in the third. After duration_ nothing more is
    // added.
    for (owed_ += elapsed_ <= duration_ ? rate_ * step : 0.f; owed_ >= 1.f; owed_ -= 1.f) {
        emit();
    }
    for (Particle& particle : particles_) {
        // Velocity changes first, so the position already moves by the new one.
        particle.velocity.y -= gravity_ * step;
        particle.position += particle.velocity * step;
        particle.turn += particle.spin * step;
        particle.age += step;
    }
    std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= life_; });
}

void Emitter::draw(Painter& painter, const Rect&) {
    if (particles_.empty()) return;
    // One patch serves all particles, requested at their largest size.
    const Patch& patch = sprite_ ? painter.picture(*sprite_, Vec2(particleSize_.y)) : painter.white();
    for (const Particle& particle : particles_) {
        // It turns, and narrows as if it tumbled.
        const Vec2 up = Vec2(std::cos(particle.turn), std::sin(particle.turn)) * particle.size;
        // At right angles to up, clockwise. The cosine takes the width through zero to negative,
        // which mirrors the picture.
        const Vec2 right = Vec2(up.y, -up.x) * std::cos(particle.turn * 1.3f);
        // Full until 70 percent of the life has passed: with a life of 1, age 0.85 gives 0.15 /
        // 0.3 = 0.5.
        const float opacity = clamp01((1.f - particle.age / life_) / kFadingShare);
        const auto corner = [&](Vec2 share) {
            return Corner{particle.position + right * (share.x - 0.5f) + up * (share.y - 0.5f),
                          particle.color * color() * kWhite.withAlpha(opacity), share};
        };
        painter.fan(patch, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

}  // namespace brakmoor
