/*
 * Shows, hides, turns and sounds the parts of one vehicle on behalf of its owner. Setup comes
 * after binding: it collects renderers and audio sources and puts every light in its starting
 * state. The weather decides once, in setup, whether the lights are on, and the tail light and the
 * oncoming flares follow that choice later. Many parts are optional and are passed over when
 * absent, but the body is used unchecked.
 */
#include "race/traffic/VehicleLooks.h"

#include "core/AppState.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"
#include "race/director/RunSetup.h"

namespace brakmoor {
namespace {

constexpr float kBlinkerDuration = 0.15f;
constexpr float kLeastStopLightTime = 1.f;
/// Values of the material's "_StopLight".
constexpr float kBraking = 1.f;
constexpr float kTailLight = -0.4f;

// An absent optional part is simply skipped, so callers need not test for it.
void show(const Handle<Object>& part, bool shown) {
    if (part) part->setActive(shown);
}

bool isNight() {
    return appState().currentWeatherType == WeatherType::Night;
}

}  // namespace

void VehicleLooks::bind(Bindings& scene) {
    scene.reference("body", bodyContainer_);
    scene.optionalReference("shadowTransform", shadowTransform_);
    scene.optionalReference("blinkerLeft", blinkerLeft_);
    scene.optionalReference("blinkerRight", blinkerRight_);
    scene.optionalReference("sirenLights", sirenLights_);
    scene.optionalReference("farLights", farLights_);
    scene.optionalReference("farFlares", farFlares_);
    scene.references("tireTransforms", tireTransforms_);
    scene.references("stopLights", stopLights_);
}

void VehicleLooks::setup(Object& root) {
    // Cleared first, so that a second setup does not list the renderers twice.
    renderers_.clear();
    for (Renderer* renderer : root.getAllInChildren<Renderer>()) {
        renderers_.emplace_back(renderer);
    }
    engineAudio_ = root.get<AudioSource>();
    sirenAudio_ = sirenLights_ ? sirenLights_->getInChildren<AudioSource>() : nullptr;
    // Lights go on after dark, and in rain or snow, when they are all that shows of distant traffic.
    lightState_ =
        appState().currentWeatherType != WeatherType::Day || precipitationOfRun() != Precipitation::None;
    // Rain by day turns on the tail light and the oncoming flares, but not these lights, which are
    // for night only.
    show(farLights_, isNight());
    show(farFlares_, false);
    showSiren(false);
    flash(Signal::Off);
    // Calls showStops directly, because switchStops may ignore the request when the state is
    // unchanged or the minimum time has not passed. It reads lightState_, which must be set by
    // now.
    showStops(false);
}

void VehicleLooks::face(bool isSameDirection) {
    // The shadow is mirrored so that it falls to the same side whichever way the vehicle points.
    if (shadowTransform_) {
        const Vec3 scale = shadowTransform_->localScale();
        // Only the sign of x is set, so calling this twice for the same direction does not flip
        // the shadow back.
        shadowTransform_->setLocalScale(
            {std::copysign(scale.x, isSameDirection ? 1.f : -1.f), scale.y, scale.z});
    }
    show(farFlares_, !isSameDirection && lightState_);
}

void VehicleLooks::flash(Signal signal, float since) {
    // One cycle lasts 0.3 s and its first half is lit. Counted from 10 s, the light is on at 10.1,
    // off at 10.2 and on again from 10.3.
    const bool lit =
        signal != Signal::Off && wrap(frameTime().now - since, 2.f * kBlinkerDuration) < kBlinkerDuration;
    // Hazard passes both tests, so both sides flash together.
    show(blinkerLeft_, lit && signal != Signal::Right);
    show(blinkerRight_, lit && signal != Signal::Left);
}

void VehicleLooks::switchStops(bool isOn) {
    // A request to switch off within the first second is dropped, not remembered, so the caller
    // has to repeat it.
    if (isOn == stopLightState_ || (!isOn && frameTime().now - stopLightTime_ <= kLeastStopLightTime)) return;
    if (isOn) stopLightTime_ = frameTime().now;
    showStops(isOn);
}

void VehicleLooks::showStops(bool isOn) {
    stopLightState_ = isOn;
    for (const Handle<Object>& light : stopLights_) {
        const bool isTailLight = light == stopLights_.front();
        // After braking, the first lamp stays active if the lights are on and only changes its
        // material value; the others go out.
        light->setActive(isOn || (isTailLight && lightState_));
        Renderer* lamp = isTailLight ? light->getInChildren<Renderer>() : nullptr;
        if (lamp) lamp->material().set("_StopLight", isOn ? kBraking : kTailLight);
    }
}

void VehicleLooks::showSiren(bool shown) {
    show(sirenLights_, shown);
}

void VehicleLooks::showRenderers(bool shown) {
    for (const Handle<Renderer>& renderer : renderers_) {
        renderer->setEnabled(shown);
    }
}

void VehicleLooks::setVolume(float volume) {
    if (engineAudio_) engineAudio_->volume = volume;
    if (sirenAudio_) sirenAudio_->volume = volume;
}

void VehicleLooks::setEnginePitch(float pitch) {
    if (engineAudio_) engineAudio_->pitch = pitch;
}

void VehicleLooks::spinTires(float degrees) {
    const Renderer* first =
        tireTransforms_.empty() ? nullptr : tireTransforms_.front()->getInChildren<Renderer>();
    // The first wheel stands for all: if it cannot be seen, none are turned.
    if (!first || !first->isVisible()) return;
    const Quat turn = angleAxis(degrees, kRight);
    for (const Handle<Object>& tire : tireTransforms_) {
        // Normalizing keeps rounding errors from building up over many small turns.
        tire->setLocalRotation(glm::normalize(tire->localRotation() * turn));
    }
}

void VehicleLooks::raiseBody(float height) {
    const Vec3 place = bodyContainer_->localPosition();
    bodyContainer_->setLocalPosition({place.x, height, place.z});
}

void VehicleLooks::tiltBody(float pitch, float roll, float blend) {
    // Blend is the share of the way covered in one call: 0 changes nothing, 1 arrives at once, and
    // repeated calls with 0.1 close in gradually.
    bodyContainer_->setLocalRotation(
        lerp(bodyContainer_->localRotation(), fromEuler({pitch, 0.f, roll}), blend));
}

void VehicleLooks::levelBody() {
    bodyContainer_->setLocalRotation(kNoRotation);
}

}  // namespace brakmoor
