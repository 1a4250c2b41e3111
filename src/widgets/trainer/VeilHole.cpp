#include "widgets/trainer/VeilHole.h"

#include "platform/animation/Stopwatch.h"

namespace brakmoor {

Routine closeVeilIn(MaterialPtr veil, Vec2 screenPoint, float radius, float duration) {
    constexpr float kWideOpen = 2.f;
    const Vec2 size = screen().size;
    veil->set("_Center", Vec4(screenPoint.x, screenPoint.y + (size.x - size.y) / 2, 0.f, 0.f) / size.x);
    for (const Stopwatch watch; watch.elapsed() < duration;) {
        veil->set("_Radius", sinLerp(kWideOpen, radius, watch.share(duration)));
        co_await nextFrame();
    }
    veil->set("_Radius", radius);
}

}  // namespace brakmoor
