// Poses a figure each frame: first the back, then the head, then arms and legs.
#pragma once

#include "platform/animation/InverseKinematics.h"
#include "platform/scene/Component.h"

namespace brakmoor {

/// Its bones are the descendants spine, neck, and left/right UpperArm, Forearm, Hand, Thigh, Shin and Foot.
/// XML: elbows and knees, the direction in which those of the right side bend.
class BipedIK : public Component {
public:
    /// Poses the figure now, without waiting for the frame's end.
    void solve();

    SpineSolver spine;
    LookAtSolver lookAt;
    LimbSolver leftHand;
    LimbSolver rightHand;
    LimbSolver leftFoot;
    LimbSolver rightFoot;

protected:
    void bind(Bindings& scene) override;
    void pose() override { solve(); }
};

}  // namespace brakmoor
