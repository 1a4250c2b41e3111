// The person on a bike: shifts into the lean, folds forward with speed, and loses the head for the views from
// the saddle. Hands and feet follow the bike by inverse kinematics.
#pragma once

#include <vector>

#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class BipedIK;
class CarController;

class RiderController : public Component {
public:
    /// Ties the rider to the bike's named points and puts on the suit of its record. Throws LoadError for a
    /// bike that lacks one of the points.
    void mount(CarController& bike);

    /// Hides only the head, the helmet and the eyes.
    void HideRider(bool hide);
    /// For blinking; a hidden head stays hidden.
    void ToggleRenderers();

    /// For the developer's preview: the rider follows the lean of the bike's body, not its steering.
    bool editMode = false;
    Handle<Object> riderPelvis;
    Handle<Object> leftHand;
    Handle<Object> rightHand;

private:
    void bind(Bindings& scene) override;
    void update() override;
    /// After the bike.
    int order() const override { return 1; }

    void rig(Object& bike);
    void sitOnSaddle();
    void foldSpine(float step);

    Handle<BipedIK> solvers_;
    std::vector<Handle<Object>> renderers_;
    MaterialPtr bodyMaterial_;
    MaterialPtr helmetMaterial_;

    Handle<CarController> carController_;
    Handle<Object> pelvisPivot_;
    Handle<Object> spinePivot_;
    Vec3 spineBasePos_{0.f};
    /// The smoothed steering.
    float dirFactor_ = 0.f;
    bool isVisible_ = true;
};

}  // namespace brakmoor
