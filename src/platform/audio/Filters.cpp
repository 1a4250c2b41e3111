/*
 * Makes new sample buffers out of others, and filters single streams sample by sample. Both
 * effects hand `processed` a small step whose state sits in delay lines. A reverberation adds up
 * parallel combs and sends the sum through diffusers in series, while an echo is one delay line
 * with feedback. A SweptFilter carries its state from call to call, so it takes one object per
 * signal, tuned before samples pass.
 */
#include "platform/audio/Filters.h"

namespace brakmoor {
namespace {

// Lengths in samples without common factors, so that the reflections do not line up.
constexpr int kCombLengths[] = {1123, 1201, 1289, 1361, 1427, 1499, 1567, 1621};
constexpr int kDiffuserLengths[] = {557, 443, 347, 227};
constexpr int kStereoSpread = 26;
constexpr float kWallDamping = 0.35f;
constexpr float kRoomGain = 0.12f;

/// Sends the signal through `process`; a loop goes round twice, so that its start hears its end.
template <class Process>
Waveform processed(const Waveform& input, bool loop, Process process) {
    Waveform output(input.size());
    for (int round = loop ? 2 : 1; round > 0; --round) {
        for (std::size_t index = 0; index < input.size(); ++index) {
            // The second round overwrites the first, but `process` keeps its state, so the output
            // begins with the tail of the loop's end.
            output[index] = process(input[index]);
        }
    }
    return output;
}

// A ring in which `at` marks both the oldest sample and the place of the next push, so `oldest`
// has to be read before `push`.
struct DelayLine {
    explicit DelayLine(int length) : samples(std::max(length, 1)) {}

    float oldest() const { return samples[at]; }
    void push(float sample) {
        // Ever smaller numbers are slow to work with long before they reach zero.
        samples[at] = std::abs(sample) < 1e-12f ? 0.f : sample;
        if (++at == samples.size()) at = 0;
    }

    Waveform samples;
    std::size_t at = 0;
};

}  // namespace

void SweptFilter::tune(float hertz, float sharpness) {
    // The clamp leaves about 9 Hz to 20.7 kHz, short of half the sample rate, where the tangent
    // would run off to infinity.
    gain_ = std::tan(kPi * std::clamp(hertz / kSampleRate, 0.0002f, 0.47f));
    damping_ = 1.f / sharpness;
}

SweptFilter::Bands SweptFilter::pass(float sample) {
    const float band = (first_ + gain_ * (sample - second_)) / (1.f + gain_ * (gain_ + damping_));
    const float low = second_ + gain_ * band;
    first_ = 2.f * band - first_;
    second_ = 2.f * low - second_;
    // The three bands add up to the sample again.
    return {low, band * damping_, sample - damping_ * band - low};
}

float noiseAt(int seed, int index) {
    std::uint32_t bits = static_cast<std::uint32_t>(index) + static_cast<std::uint32_t>(seed) * 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // The upper 24 bits fit a float exactly: 0 becomes -1, and the largest stays just below 1.
    return static_cast<float>((bits ^ bits >> 16) >> 8) * 0x1p-23f - 1.f;
}

Waveform reverberate(const Waveform& dry, float decaySeconds, bool loop, int side) {
    Waveform wet(dry.size());
    for (const int length : kCombLengths) {
        DelayLine line(length + side * kStereoSpread);
        // The signal falls to a thousandth in `decaySeconds`, whatever the length: 1123 samples at
        // 1.2 seconds give about 0.864 a pass.
        const float feedback = std::pow(0.001f, static_cast<float>(length) / kSampleRate / decaySeconds);
        float dulled = 0.f;
        const Waveform reflected = processed(dry, loop, [&](float sample) {
            const float returning = line.oldest();
            dulled = lerp(returning, dulled, kWallDamping);
            line.push(sample + dulled * feedback);
            return returning * kRoomGain;
        });
        std::ranges::transform(wet, reflected, wet.begin(), std::plus());
    }
    for (const int length : kDiffuserLengths) {
        DelayLine line(length + side * kStereoSpread);
        wet = processed(wet, loop, [&](float sample) {
            const float stored = sample + line.oldest() * 0.5f;
            // Feeding forward and back by the same half smears the signal in time but leaves the
            // strength of its frequencies alone.
            const float diffused = line.oldest() - stored * 0.5f;
            line.push(stored);
            return diffused;
        });
    }
    return wet;
}

Waveform echo(const Waveform& dry, float seconds, float feedback, bool loop) {
    DelayLine line(samplesIn(seconds));
    return processed(dry, loop, [&](float sample) {
        const float returning = line.oldest();
        line.push(sample + returning * feedback);
        return returning;
    });
}

}  // namespace brakmoor
