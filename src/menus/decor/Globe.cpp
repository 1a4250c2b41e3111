/*
 * Turns its own object a little each frame and keeps the marker images over their places. update
 * watches the yaw of each place and starts fade when a marker has to appear or vanish. The two
 * share the flags in the point: isAnimating keeps a second fade from starting while one runs.
 */
#include "menus/decor/Globe.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"

namespace brakmoor {
namespace {

// A full turn takes 360 / 40 = 9 seconds.
constexpr float kDegreesPerSecond = 40.f;
/// Between these yaws a point faces the viewer.
constexpr float kRisesAt = 110.f;
constexpr float kSetsAt = 230.f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kHiddenScale = 0.3f;
constexpr float kShownScale = 0.7f;

}  // namespace

void WorldPointData::bind(Bindings& scene) {
    scene.reference("place", place);
    scene.reference("image", image);
}

void Globe::bind(Bindings& scene) {
    scene.records("point", points);
}

void Globe::onEnable() {
    for (WorldPointData& point : points) {
        // A flag left set by an unfinished fade would keep update from starting another.
        point.isVisible = point.isAnimating = false;
        point.image->setAlpha(0.f);
    }
}

void Globe::update() {
    object().setLocalRotation(
        glm::normalize(object().localRotation() * angleAxis(kDegreesPerSecond * frameTime().delta, kUp)));
    for (WorldPointData& point : points) {
        const float yaw = point.place->euler().y;
        // A hidden point at yaw 150 turns visible, and a visible one at 231 turns hidden.
        const bool turns = point.isVisible ? yaw > kSetsAt : yaw > kRisesAt && yaw < kSetsAt;
        if (turns && !point.isAnimating) startRoutine(fade(point, !point.isVisible));
        point.image->object().setPosition({Vec2(point.place->position()), 1.f});
    }
}

// The routine holds the reference across frames, so points must not grow or shrink while it runs.
Routine Globe::fade(WorldPointData& point, bool visible) {
    // Set at the start, so isVisible names the state the fade is heading for.
    point.isVisible = visible;
    point.isAnimating = true;
    for (const Stopwatch watch; point.isAnimating;) {
        const float share = watch.share(kFadeSeconds);
        const float presence = visible ? share : 1.f - share;
        point.image->setAlpha(presence);
        // Halfway through, at presence 0.5, the scale is 0.5.
        point.image->object().setLocalScale(Vec3(lerp(kHiddenScale, kShownScale, presence)));
        point.isAnimating = share < 1.f;
        co_await nextFrame();
    }
}

}  // namespace brakmoor
