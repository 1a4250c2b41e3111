/*
 * Renders a sound recipe into 16-bit samples and converts them to and from the baked bytes. Mix
 * sizes its buses from the recipe, adds the layers to them one by one, then runs the room and echo
 * buses through their effects into the sides, and at last scales the result to its peak. That
 * order matters, since the effects need the finished buses and the peak has to include the
 * effects. Positions in a recipe count in beats and become samples when a signal is added.
 */
#include "platform/audio/SoundRecipe.h"

#include <array>
#include <cstring>

#include "platform/audio/EngineLoop.h"
#include "platform/audio/Tone.h"
#include "platform/bake/Bake.h"

namespace brakmoor {
namespace {

constexpr float kLongestSound = 180.f;
constexpr float kEndFade = 0.01f;
constexpr float kEchoFeedback = 0.35f;
constexpr float kSoftHit = 0.5f;

/// "A4", "F#2" or "Bb3" in hertz; "x" and "o" are hits at the tone's own pitch.
float noteFrequency(const Node& node, std::string_view name) {
    if (name == "x" || name == "o") return 1.f;
    // The place of a letter in this string is its distance from C in semitones; the blanks stand
    // for the raised notes.
    constexpr std::string_view kScale = "C D EF G A B";
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    int octave = 0;
    if (name.size() < 2 || !contains(kScale, name.substr(0, 1)) ||
        !parseValue(name.substr(1 + std::abs(accidental)), octave)) {
        node.fail("knows no note \"" + std::string(name) + "\"");
    }
    // Semitones from A4, whose letter is at 9. "Bb3" gives 11 - 1 - 12 - 9 = -11, which is about
    // 233.1 Hz.
    const int fromA4 = static_cast<int>(kScale.find(name[0])) + accidental + 12 * (octave - 4) - 9;
    return 440.f * std::exp2(fromA4 / 12.f);
}

class Mix {
public:
    explicit Mix(const Node& recipe)
        : recipe_(recipe),
          beat_(60.f / recipe.get("tempo", 60.f)),
          loop_(recipe.get("loop", false)),
          channels_(recipe.get("stereo", false) ? 2 : 1) {
        const float length = recipe.get<float>("length") * beat_;
        // Written as a negation so that a length that is not a number fails too. The lower bound
        // also keeps the sample count above zero, which `add` divides by.
        if (!(length > kEndFade && length <= kLongestSound)) recipe.fail("is too short or too long");
        sampleCount_ = samplesIn(length);
        // The right side is sized even for one channel, because `add` writes to both.
        for (Waveform* bus : {&sides_[0], &sides_[1], &toRoom_, &toEcho_}) {
            bus->resize(sampleCount_);
        }
    }

    Samples render() {
        for (const Node& layer : recipe_.children) {
            if (layer.tag == "tone") {
                addTone(layer);
            } else if (layer.tag == "drone") {
                // The running seed gives layers and notes different noise, yet the same recipe
                // renders the same samples again.
                add(sendsOf(layer), Tone(layer).drone(sampleCount_, ++seed_), 0.f);
            } else if (layer.tag == "engine") {
                add(sendsOf(layer), engineLoop(layer, sampleCount_), 0.f);
            } else {
                layer.fail("is no part of a sound");
            }
            // Has to come after the branch above, which reads what it needs from the layer.
            layer.rejectUnread();
        }
        addEffects();
        return master();
    }

private:
    /// How much of a layer goes left, right, to the room and to the echo.
    Vec4 sendsOf(const Node& layer) const {
        // With one channel the pan becomes 0 and the left side gets the plain gain. With two, the
        // squares of both sides add up to the same power anywhere from -1 to 1: a pan of 0.5 gives
        // 0.71 and 1.22.
        const float pan = layer.get("pan", 0.f) * static_cast<float>(channels_ - 1);
        return layer.get("gain", 1.f) * Vec4(std::sqrt(1.f - pan), std::sqrt(1.f + pan),
                                             layer.get("reverb", 0.f), layer.get("echo", 0.f));
    }

    void add(Vec4 sends, const Waveform& signal, float atBeat) {
        const int start = std::max(samplesIn(atBeat * beat_), 0);
        // A loop lets a signal run past the end and wraps it to the start, as often as needed;
        // otherwise the rest is cut off. In a loop of 44100 samples, a signal from 44000 on puts
        // its sample 200 at place 100.
        for (int index = 0; index < std::ssize(signal) && (loop_ || start + index < sampleCount_); ++index) {
            const int place = (start + index) % sampleCount_;
            const Vec4 parts = sends * signal[index];
            sides_[0][place] += parts.x;
            sides_[1][place] += parts.y;
            toRoom_[place] += parts.z;
            toEcho_[place] += parts.w;
        }
    }

    void addTone(const Node& layer) {
        const Tone tone(layer);
        const Vec4 sends = sendsOf(layer);
        // The steps are views into this string, so it has to outlive them.
        const std::string notes = layer.get("notes", std::string("x"));
        std::vector<std::string_view> steps = words(notes);
        std::erase(steps, "|");
        // In beats. A layer without notes is a single hit that lasts the whole sound.
        const float step = layer.get("step", layer.has("notes") ? 0.25f : recipe_.get<float>("length"));
        const float gate = layer.get("gate", 1.f);
        const float transpose = std::exp2(layer.get("transpose", 0.f) / 12.f);
        const int rounds = layer.get("rounds", 1);

        for (const float start : layer.get("at", std::vector<float>{0.f})) {
            for (std::size_t count = 0; count < steps.size() * rounds; ++count) {
                const std::size_t place = count % steps.size();
                if (steps[place] == "." || steps[place] == "-") continue;
                const auto next = std::find_if(steps.begin() + place + 1, steps.end(),
                                               [](auto mark) { return mark != "-"; });
                // Each "-" that follows lengthens the note by a step, and the gate scales just the
                // last one. "C4 - - E4" at a step of 0.25, a gate of 1 and a tempo of 120 holds C4
                // for 3 * 0.25 * 0.5 = 0.375 seconds. Ties stop at the end of the pattern, even
                // when another round follows.
                const float held = (next - steps.begin() - place - 1 + gate) * step * beat_;
                for (const std::string_view name : split(steps[place], '+')) {
                    const Waveform note = tone.note(noteFrequency(layer, name) * transpose, held, ++seed_);
                    add(sends * (name == "o" ? kSoftHit : 1.f), note, start + count * step);
                }
            }
        }
    }

    void addEffects() {
        const float echoTime = recipe_.get("echoTime", 0.75f) * beat_;
        for (int side = 0; side < channels_; ++side) {
            const Waveform room = reverberate(toRoom_, recipe_.get("room", 1.2f), loop_, side);
            // The sides echo at different distances, which makes a lead wide.
            const Waveform repeats = echo(toEcho_, echoTime * (1.f + side / 3.f), kEchoFeedback, loop_);
            for (int index = 0; index < sampleCount_; ++index) {
                sides_[side][index] += room[index] + repeats[index];
            }
        }
    }

    Samples master() const {
        // Above zero, so that silence is not divided by zero. Both sides share one peak, which
        // keeps their balance.
        float peak = 1e-6f;
        for (int side = 0; side < channels_; ++side) {
            for (const float sample : sides_[side]) {
                peak = std::max(peak, std::abs(sample));
            }
        }
        // Decibels, capped at 0 so that the largest sample still fits 16 bits; -6 leaves a peak of
        // about 16422.
        const float level = std::pow(10.f, std::min(recipe_.get("level", -6.f), 0.f) / 20.f);
        const float squeeze = recipe_.get("squeeze", 0.f);
        Samples samples{channels_};
        samples.values.reserve(sampleCount_ * channels_);
        for (int index = 0; index < sampleCount_; ++index) {
            // Reaches exactly 0 at the last sample, which avoids a click. A loop must not fade, or
            // its seam would be heard.
            const float fade = loop_ ? 1.f : clamp01((sampleCount_ - 1 - index) / (kEndFade * kSampleRate));
            for (int side = 0; side < channels_; ++side) {
                const float sample = overdrive(sides_[side][index] / peak, squeeze) * level * fade;
                samples.values.push_back(static_cast<std::int16_t>(std::lround(sample * 32767.f)));
            }
        }
        return samples;
    }

    const Node& recipe_;
    /// Seconds; without a tempo a beat is a second.
    float beat_;
    bool loop_;
    int channels_;
    int sampleCount_ = 0;
    int seed_ = 0;
    std::array<Waveform, 2> sides_;
    Waveform toRoom_;
    Waveform toEcho_;
};

/// A byte for the number of channels, then the samples.
std::string bakeSound(const Assets&, const Node& recipe) {
    const Samples samples = Mix(recipe).render();
    std::string bytes(1, static_cast<char>(samples.channels));
    // The samples go out in the machine's own byte order, as `loadSound` expects them.
    return bytes.append(reinterpret_cast<const char*>(samples.values.data()),
                        samples.values.size() * sizeof(std::int16_t));
}

}  // namespace

const RecipeKind kSoundRecipes{.folder = "sounds", .rootTag = "Sound", .make = bakeSound};

Samples loadSound(const Assets& assets, std::string_view name) {
    const std::string bytes = loadBaked(assets, kSoundRecipes, name);
    Samples samples{bytes.at(0), std::vector<std::int16_t>((bytes.size() - 1) / sizeof(std::int16_t))};
    // Copied rather than cast, since the samples start at an odd offset behind the channel byte.
    std::memcpy(samples.values.data(), bytes.data() + 1, samples.values.size() * sizeof(std::int16_t));
    return samples;
}

}  // namespace brakmoor
