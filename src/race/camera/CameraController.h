// The camera of a race: four views of the bike, with its pull, sway, shake and the sweep at the start.
#pragma once

#include "core/Enums.h"
#include "platform/base/Curve.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

class Camera;
class CarController;

struct CameraSettings {
    CameraMode mode = CameraMode::HOOD;
    /// Vertical, in degrees.
    float fov = 60.f;
    /// What only this view shows; may be empty.
    Handle<Object> shows;

    void bind(Bindings& scene);
    /// From the rider's place rather than from behind.
    bool isOnBike() const { return mode == CameraMode::FRONT || mode == CameraMode::HOOD; }
};

/// The director enables it once the bike is ready.
class CameraController : public Component, public Singleton<CameraController> {
public:
    /// Metres.
    static constexpr float kFarClip = 400.f;

    CameraSettings currentCameraSettings;

    Camera& camera() const { return *cam_; }
    Object& GetSkybox() const { return *skyboxGO_; }
    /// Back to the bike, after a crash or for a new run.
    void resetCamera();
    /// For a hit at that speed.
    void shakeCamera(float carSpeed);

    void showLightning(bool shown) { lightning_->setActive(shown); }
    void showWaterDrops(bool shown) { waterDrops_->setActive(shown); }
    void showSnowDrops(bool shown) { snowDrops_->setActive(shown); }

private:
    struct Aim {
        Vec3 position{0.f};
        Vec3 angles{0.f};
    };

    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;
    /// Late, so that a bike that a contact or a delayed call has moved is followed in the same frame.
    void lateUpdate() override;
    int order() const override { return 10; }

    void changeCamera();
    void qualityChanged(int newQuality);
    void follow(const CarController& bike, float step);
    void drift(float step);
    void place(const CarController& bike, float step);
    Routine shake(float duration, float intensity);
    Routine sweepIn();

    Handle<Camera> cam_;
    Handle<Object> skyboxGO_;
    Handle<Object> waterDrops_;
    Handle<Object> snowDrops_;
    Handle<Object> lightning_;
    std::vector<CameraSettings> cameraSettings_;
    Curve starterAnimationCurve_;
    Curve cameraShakeCurveX_;

    Aim target_;
    Vec3 carPosition_{0.f};
    /// The bike's, in metres per second; the camera drifts on with it after a crash.
    float cameraSpeed_ = 0.f;
    /// From -1 (pulled back by nitro) to 0.5 (thrown forward by the brake).
    float acceleration_ = 0.f;
    Vec3 shakePosition_{0.f};
    float shakeAnimationTime_ = 0.f;
    float animationZOffset_ = 0.f;
    bool cameraAnimated_ = false;
    RoutineId cameraEnumerator_{};
    /// Its own, so that the view makes no difference to the traffic that is drawn.
    Random jitter_;
};

}  // namespace brakmoor
