/*
 * Gathers a figure's bones into its solvers, then runs them in a fixed order. The spine and
 * look-at solvers share the same two objects, and the spine solver resets its bone's rotation, so
 * running it second would wipe out the twist the look-at solver gives the body.
 */
#include "platform/animation/BipedIK.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

using BoneNames = std::array<const char*, 3>;

void bindLimbs(Bindings& scene, LimbSolver& left, LimbSolver& right, const BoneNames& names,
               const char* bend) {
    for (LimbSolver* limb : {&left, &right}) {
        std::array<Handle<Object>, 3> bones;
        for (std::size_t index = 0; index < bones.size(); ++index) {
            scene.reference((limb == &left ? "left" : "right") + std::string(names[index]), bones[index]);
        }
        limb->setBones(*bones[0], *bones[1], *bones[2]);
        scene.value(bend, limb->bendHint);
    }
    // Both sides read the same hint, which holds for the right limb; the left mirrors it, so (1,
    // 0, -1) becomes (-1, 0, -1).
    left.bendHint.x = -left.bendHint.x;
}

}  // namespace

void BipedIK::bind(Bindings& scene) {
    scene.reference("spine", spine.bone);
    scene.reference("neck", spine.tip);
    lookAt.body = spine.bone;
    lookAt.head = spine.tip;
    bindLimbs(scene, leftHand, rightHand, {"UpperArm", "Forearm", "Hand"}, "elbows");
    bindLimbs(scene, leftFoot, rightFoot, {"Thigh", "Shin", "Foot"}, "knees");
}

void BipedIK::solve() {
    spine.solve();
    lookAt.solve();
    for (const LimbSolver* limb : {&leftHand, &rightHand, &leftFoot, &rightFoot}) {
        limb->solve(object());
    }
}

}  // namespace brakmoor
