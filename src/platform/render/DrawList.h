// What one camera sees, in the order that is cheapest and correct to draw.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace brakmoor {

class Camera;
class Renderer;

class DrawList {
public:
    /// Keeps the renderers on the camera's layers that are in its view and within their distances.
    void gather(const Camera& camera, const Mat4& viewProjection, Vec3 eye, float qualityBias);
    /// Tells each that it is about to be drawn. Other cameras may render meanwhile.
    void announce(Camera& camera) const;
    /// `eye` is the camera's place in the world; `mirrored` says that the picture is turned over.
    void draw(const Mat4& eye, bool mirrored, bool plain);
    /// Hands the shader warmer the state of each material's draw calls on the surface that is bound.
    void noteStates(bool mirrored) const;

private:
    struct Seen {
        Renderer* renderer;
        /// From the eye to the middle of its bounds, and to their nearest point.
        float distance;
        float nearest;
        bool underEye;
    };
    /// The ground is drawn first, but the road near the eye waits for what the eye looks over (the cockpit
    /// and the rider's arms), which hides much of it.
    enum class Step { Ground, LookedOver, NearGround, Rest };
    struct Call {
        Step step;
        int queue;
        float order;
        int sequence;
        Renderer* renderer;
        int section;
        float nearest;
    };

    void sortCalls();

    std::vector<Seen> seen_;
    std::vector<Call> calls_;
};

}  // namespace brakmoor
