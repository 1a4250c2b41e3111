// One instrument of a sound recipe: oscillators through filters and an envelope.
#pragma once

#include <optional>

#include "platform/audio/Filters.h"
#include "platform/base/Curve.h"
#include "platform/markup/Node.h"

namespace brakmoor {

class Tone {
public:
    explicit Tone(const Node& node);

    /// One note, held for that many seconds and then released. `hertz` multiplies the pitch curve.
    Waveform note(float hertz, float held, int seed) const;
    /// A stretch without envelope whose end runs into its start.
    Waveform drone(int sampleCount, int seed) const;

private:
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

    /// With a `period`, time starts again after that many samples and every pitch is bent to fit it.
    Waveform oscillate(float hertz, int sampleCount, int period, int seed) const;
    float frequencyAt(float time) const;
    float shape(double phase, float step, float time) const;
    void filter(Waveform& signal, int period) const;

    Wave wave_ = Wave::Sine;
    Curve pitch_;
    Curve swell_;
    Curve modulation_;
    std::optional<Curve> lowpass_;
    std::optional<Curve> highpass_;
    std::optional<Curve> bandpass_;
    float sharpness_ = 0.7f;
    float modulatorRatio_ = 1.f;
    /// Rate in hertz and depth.
    Vec2 vibrato_{0.f};
    Vec2 tremolo_{0.f};
    int voices_ = 1;
    float detune_ = 0.006f;
    float drive_ = 0.f;
    float attack_ = 0.002f;
    float decay_ = 0.f;
    float sustain_ = 0.f;
    float release_ = 0.02f;
};

}  // namespace brakmoor
