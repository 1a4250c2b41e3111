// The visible parts of a bike and how they move and light up.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class ExhaustController;
class ParticleSystem;
class Renderer;
class RiderController;

struct BikeBody {
    Handle<Object> bodyTransform;
    Handle<Object> steeringTransform;
    Handle<Object> shadowGameTransform;
    /// Carries the camera, and tilts against a wheelie so that the road stays in view.
    Handle<Object> pivotOrbit;
    Handle<Object> camPivot;
    Handle<Object> headPivot;
    Handle<Object> stoplight;
    // These three may be absent.
    Handle<Object> headlight;
    Handle<Object> mirrors;
    Handle<Object> dashboardTransform;
    std::vector<Handle<Object>> tires;
    std::vector<Handle<Object>> muzzleContainers;
    Handle<RiderController> riderController;
    /// The radius that the wheels are taken to have, in metres.
    float originalTireHeight = 0.287f;

    void bindBody(Bindings& scene);
    /// For a race: collects what blinks and gives every exhaust its flash and flame.
    void prepareBody(Object& root);

    /// `lean` is degrees at full lock; `pitch` is 1 for a full wheelie.
    void poseBody(float steering, float speed, float lean, float pitch, float step);
    void tiltOrbit(float pitch, float step);
    void spinWheels(float metres);
    /// Degrees; positive to the left.
    float leanAngle() const { return signedAngle(bodyTransform->localEuler().z); }

    void showRenderers(bool shown);
    void playMuzzle();
    void turnExhaustOn();
    void turnExhaustOff();
    void SetLights(bool state);
    void SetMirrors(bool state);
    /// For the views from the saddle: hides the head and shows the dashboard.
    void hideRider(bool hide);

private:
    std::vector<Handle<Renderer>> renderers_;
    std::vector<Handle<ParticleSystem>> muzzleParticleSystems_;
    std::vector<Handle<ExhaustController>> exhaustControllers_;
    /// The rake of the steering, which stays while the bar turns.
    Vec3 steeringRest_{0.f};
};

}  // namespace brakmoor
