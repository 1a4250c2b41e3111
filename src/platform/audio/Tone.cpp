/*
 * Synthesizes a layer's signal from the settings that the constructor reads once. `oscillate`
 * makes the raw wave, `filter` drives, filters and swells it in place, and `note` adds an envelope
 * on top. A drone skips the envelope and passes a period instead, which makes time, noise and
 * pitch repeat so that its end meets its start. The methods leave the object unchanged, so one
 * Tone can play many notes.
 */
#include "platform/audio/Tone.h"

namespace brakmoor {
namespace {

// Tuning costs a curve lookup and a tangent, so a filter holds its frequency for this many
// samples, about 0.36 milliseconds.
constexpr int kSamplesPerTuning = 16;

/// One number, or the keys of a curve over the note's seconds.
std::optional<Curve> readCurve(const Node& node, std::string_view name) {
    if (!node.has(name)) return std::nullopt;
    float level = 0.f;
    // A lone number becomes a curve with one key, which has the same value at any time.
    return parseValue(node.get(name), level) ? Curve({{0.f, level}}) : node.get<Curve>(name);
}

float secondsAt(int index, int period) {
    return static_cast<float>(period > 0 ? index % period : index) / kSampleRate;
}

float sineOf(double turns) {
    // Whole turns are dropped while the phase is still a double; as a float, a long sound's phase
    // would lose its fine steps.
    return std::sin(2.f * kPi * static_cast<float>(turns - std::floor(turns)));
}

/// A saw whose jump is spread over two samples, which keeps its overtones from folding back as whistles.
float smoothSaw(float phase, float step) {
    float value = 2.f * phase - 1.f;
    // `step` is the phase gained per sample. The corrections bring both ends of the jump to 0: at
    // phase 0 the value is -1 + 1. A step of 0 enters neither branch, so nothing is divided by it.
    if (phase < step) value += std::pow(1.f - phase / step, 2.f);
    if (phase > 1.f - step) value -= std::pow(1.f - (1.f - phase) / step, 2.f);
    return value;
}

}  // namespace

Tone::Tone(const Node& node)
    : pitch_(readCurve(node, "pitch").value_or(Curve({{0.f, 1.f}}))),
      swell_(readCurve(node, "swell").value_or(Curve({{0.f, 1.f}}))),
      modulation_(readCurve(node, "fm").value_or(Curve())),
      lowpass_(readCurve(node, "lowpass")),
      highpass_(readCurve(node, "highpass")),
      bandpass_(readCurve(node, "bandpass")) {
    node.read("wave", wave_);
    node.read("q", sharpness_);
    node.read("fmRatio", modulatorRatio_);
    node.read("vibrato", vibrato_);
    node.read("tremolo", tremolo_);
    node.read("voices", voices_);
    node.read("detune", detune_);
    node.read("drive", drive_);
    node.read("attack", attack_);
    node.read("decay", decay_);
    node.read("sustain", sustain_);
    node.read("release", release_);
    // Each of the three ends up in a divisor: q when a filter is tuned, the voices in their share,
    // the release in the envelope.
    if (sharpness_ <= 0.f || voices_ < 1 || release_ <= 0.f) node.fail("needs q, voices and release above 0");
}

float Tone::frequencyAt(float time) const {
    // The result multiplies the `hertz` of `oscillate`, so the pitch curve is a factor for named
    // notes and a frequency in hertz where that is 1. A vibrato depth of 0.01 sways it by one
    // percent.
    return pitch_(time) * (vibrato_.y == 0.f ? 1.f : 1.f + vibrato_.y * sineOf(vibrato_.x * time));
}

float Tone::shape(double phase, float step, float time) const {
    const auto within = static_cast<float>(phase - std::floor(phase));
    switch (wave_) {
        case Wave::Triangle:
            // The shift by a quarter turn starts the triangle at 0 and rising, like the sine.
            return 1.f - 4.f * std::abs(wrap(within + 0.25f, 1.f) - 0.5f);
        case Wave::Saw:
            return smoothSaw(within, step);
        case Wave::Square:
            // Two saws half a turn apart cancel their slopes and leave the jumps: at phase 0.25 it
            // is 0.5 + 0.5 = 1, at 0.75 it is -1.
            return smoothSaw(wrap(within + 0.5f, 1.f), step) - smoothSaw(within, step);
        default:
            // The modulation curve is in radians and is divided down to turns. Without "fm" it is
            // 0 and a plain sine remains.
            return sineOf(phase + modulation_(time) * sineOf(phase * modulatorRatio_) / (2.f * kPi));
    }
}

Waveform Tone::oscillate(float hertz, int sampleCount, int period, int seed) const {
    Waveform signal(sampleCount);
    if (wave_ == Wave::Noise || wave_ == Wave::Crackle) {
        for (int index = 0; index < sampleCount; ++index) {
            const int place = period > 0 ? index % period : index;
            // A crackle is single clicks, as many a second as its pitch says.
            const bool sounds = wave_ == Wave::Noise || std::abs(noiseAt(~seed, place)) * kSampleRate <
                                                            hertz * frequencyAt(secondsAt(index, period));
            signal[index] = sounds ? noiseAt(seed, place) : 0.f;
        }
        return signal;
    }

    Waveform steps(sampleCount);
    double turnsInPeriod = 0.0;
    for (int index = 0; index < sampleCount; ++index) {
        steps[index] = hertz * frequencyAt(secondsAt(index, period)) / kSampleRate;
        if (index < period) turnsInPeriod += steps[index];
    }
    // Voices out of step add up by power, so four voices get half the level each.
    const float share = 1.f / std::sqrt(static_cast<float>(voices_));
    for (int voice = 0; voice < voices_; ++voice) {
        double bend = 1.0 + detune_ * (voice - (voices_ - 1) * 0.5);
        // Rounds each voice to whole turns per period, so that it meets itself at the seam. At 110
        // turns, a bend of 0.994 asks for 109.34 and becomes 109 / 110.
        if (period > 0) bend = std::round(turnsInPeriod * bend) / turnsInPeriod;
        // Several voices start scattered so that they do not peak together; a single one starts at
        // 0.
        double phase = voices_ > 1 ? std::abs(noiseAt(seed, voice)) : 0.0;
        for (int index = 0; index < sampleCount; ++index) {
            signal[index] += shape(phase, steps[index], secondsAt(index, period)) * share;
            phase += steps[index] * bend;
        }
    }
    return signal;
}

void Tone::filter(Waveform& signal, int period) const {
    const auto sweep = [&](const std::optional<Curve>& hertz, float SweptFilter::Bands::*band) {
        if (!hertz) return;
        // Each band has a filter of its own, starting from rest; those present work in series.
        SweptFilter stage;
        for (int index = 0; index < std::ssize(signal); ++index) {
            if (index % kSamplesPerTuning == 0) stage.tune((*hertz)(secondsAt(index, period)), sharpness_);
            signal[index] = stage.pass(signal[index]).*band;
        }
    };
    // Driven before the filters, so that they also shape the overtones this adds.
    for (float& sample : signal) {
        sample = overdrive(sample, drive_);
    }
    sweep(lowpass_, &SweptFilter::Bands::low);
    sweep(highpass_, &SweptFilter::Bands::high);
    sweep(bandpass_, &SweptFilter::Bands::band);
    for (int index = 0; index < std::ssize(signal); ++index) {
        const float time = secondsAt(index, period);
        // Tremolo only lowers the level: a depth of 0.4 moves it between 0.6 and 1.
        signal[index] *= swell_(time) * (1.f - tremolo_.y * (0.5f + 0.5f * sineOf(tremolo_.x * time)));
    }
}

Waveform Tone::note(float hertz, float held, int seed) const {
    Waveform signal = oscillate(hertz, samplesIn(held + release_), 0, seed);
    filter(signal, 0);
    for (int index = 0; index < std::ssize(signal); ++index) {
        const float time = secondsAt(index, 0);
        const float rise = attack_ > 0.f ? std::min(time / attack_, 1.f) : 1.f;
        // After `decay_` seconds, about 37 percent of the way down to the sustain level is left.
        // Without a decay the level stays at 1 and the sustain is not used.
        const float fall = decay_ > 0.f ? lerp(sustain_, 1.f, std::exp((attack_ - time) / decay_)) : 1.f;
        // Stays 1 while the note is held; squared below, it is down to a quarter halfway through
        // the release.
        const float end = 1.f - clamp01((time - held) / release_);
        signal[index] *= rise * fall * end * end;
    }
    return signal;
}

Waveform Tone::drone(int sampleCount, int seed) const {
    // The first round only brings the filters into the state that the loop's end leaves them in.
    Waveform signal = oscillate(1.f, 2 * sampleCount, sampleCount, seed);
    filter(signal, sampleCount);
    signal.erase(signal.begin(), signal.begin() + sampleCount);
    return signal;
}

}  // namespace brakmoor
