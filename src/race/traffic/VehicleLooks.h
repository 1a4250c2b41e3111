// The visible and audible parts of a vehicle: body, wheels, lights, siren and engine.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class AudioSource;
class Renderer;

class VehicleLooks {
public:
    enum class Signal { Off, Left, Right, Hazard };

    void bind(Bindings& scene);
    /// Sets the lights for the time of day.
    void setup(Object& root);
    void face(bool isSameDirection);

    /// Flashes, counted from that moment on the game clock.
    void flash(Signal signal, float since = 0.f);
    /// Once on, the brake light stays on for a second at least.
    void switchStops(bool isOn);
    void showSiren(bool shown);
    void showRenderers(bool shown);
    void setVolume(float volume);
    void setEnginePitch(float pitch);

    void spinTires(float degrees);
    void raiseBody(float height);
    /// Eases the body towards a pitch and a roll, in degrees.
    void tiltBody(float pitch, float roll, float blend);
    void levelBody();

private:
    void showStops(bool isOn);

    Handle<Object> bodyContainer_;
    Handle<Object> shadowTransform_;
    Handle<Object> blinkerLeft_;
    Handle<Object> blinkerRight_;
    Handle<Object> sirenLights_;
    Handle<Object> farLights_;
    Handle<Object> farFlares_;
    std::vector<Handle<Object>> tireTransforms_;
    /// The first is also the tail light after dark.
    std::vector<Handle<Object>> stopLights_;
    std::vector<Handle<Renderer>> renderers_;
    Handle<AudioSource> engineAudio_;
    Handle<AudioSource> sirenAudio_;
    bool lightState_ = true;
    bool stopLightState_ = true;
    float stopLightTime_ = 0.f;
};

}  // namespace brakmoor
