// The signal processing that sound recipes are made of.
#pragma once

#include <vector>

#include "platform/audio/SoundRecipe.h"
#include "platform/base/Math.h"

namespace brakmoor {

using Waveform = std::vector<float>;

inline int samplesIn(float seconds) {
    return roundToInt(seconds * kSampleRate);
}

/// A two-pole filter that stays stable while its frequency is swept.
class SweptFilter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    /// A `sharpness` of 0.7 is flat; more rings at the frequency.
    void tune(float hertz, float sharpness);
    Bands pass(float sample);

private:
    float gain_ = 0.f;
    float damping_ = 1.f;
    float first_ = 0.f;
    float second_ = 0.f;
};

/// The same noise from -1 to 1 for the same numbers, which lets a loop hear the same noise again.
float noiseAt(int seed, int index);

/// Rounds the peaks off; 0 changes nothing.
inline float overdrive(float sample, float drive) {
    return drive > 0.f ? std::tanh(sample * drive) / std::tanh(drive) : sample;
}

/// What a room makes of the signal, without the signal itself. A loop's tail runs into its start.
Waveform reverberate(const Waveform& dry, float decaySeconds, bool loop, int side);
/// The repeats of the signal at that distance, each `feedback` times the last.
Waveform echo(const Waveform& dry, float seconds, float feedback, bool loop);

}  // namespace brakmoor
