// Small pictures that fly out of a rectangle and fade: a burst of coins, a rain of confetti.
#pragma once

#include "platform/base/Random.h"
#include "platform/ui/graphics/Graphic.h"

namespace brakmoor {

/// Runs on real time, and with a generator of its own so that it never shifts the game's draws.
class Emitter : public Graphic {
public:
    /// Sends out `count` at once.
    void burst();
    std::size_t particleCount() const { return particles_.size(); }

    void draw(Painter& painter, const Rect& rect) override;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;

private:
    struct Particle {
        Vec2 position{0.f};
        Vec2 velocity{0.f};
        Color color;
        float size = 0.f;
        float turn = 0.f;
        float spin = 0.f;
        float age = 0.f;
    };

    void emit();

    const Sprite* sprite_ = nullptr;
    std::vector<Color> colors_{kWhite};
    int count_ = 12;
    /// Per second, for `duration_` seconds after it is switched on.
    float rate_ = 0.f;
    float duration_ = INFINITY;
    float life_ = 1.f;
    // Least and most. Directions are degrees anticlockwise from the right.
    Vec2 particleSize_{16.f, 24.f};
    Vec2 speed_{120.f, 260.f};
    Vec2 direction_{0.f, 360.f};
    float gravity_ = 500.f;

    Random random_;
    float elapsed_ = 0.f;
    float owed_ = 0.f;
    std::vector<Particle> particles_;
};

}  // namespace brakmoor
