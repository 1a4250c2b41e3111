#include "platform/audio/EngineLoop.h"

namespace brakmoor {
namespace {

constexpr float kRumbleCutoff = 35.f;
constexpr int kStrengthSeed = 11;
constexpr int kTimingSeed = 12;
constexpr int kIntakeSeed = 13;

/// The pressure in the exhaust: a sharp rise and a slower fall at each firing.
Waveform firingPulses(const Node& node, int sampleCount) {
    const float length = static_cast<float>(sampleCount) / kSampleRate;
    const int cycles = std::max(roundToInt(node.get<float>("cycles") * length), 1);
    // Each firing is its place in the cycle (0..1) and its strength; uneven ones give an engine its beat.
    const auto firings = node.get<std::vector<Vec2>>("firings");
    const float roughness = node.get("roughness", 0.1f);
    const float width = node.get("pulse", 0.001f) * kSampleRate;

    Waveform pulses(sampleCount);
    int count = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (const Vec2 firing : firings) {
            const float strength = firing.y * (1.f + roughness * noiseAt(kStrengthSeed, ++count));
            const float place = cycle + 1.f + firing.x + 0.04f * roughness * noiseAt(kTimingSeed, count);
            const float start = place / cycles * sampleCount;
            for (int index = static_cast<int>(start) + 1; index < start + 12.f * width; ++index) {
                const float age = (index - start) / width;
                pulses[index % sampleCount] += strength * age * std::exp(1.f - age);
            }
        }
    }
    return pulses;
}

}  // namespace

Waveform engineLoop(const Node& node, int sampleCount) {
    const Waveform pulses = firingPulses(node, sampleCount);
    // Frequency, sharpness and gain of each resonance of the exhaust, and of the intake's noise.
    const auto pipes = node.get<std::vector<Vec3>>("pipes");
    const Vec3 intake = node.get("intake", Vec3(1500.f, 1.f, 0.f));
    const float drive = node.get("drive", 0.f);

    std::vector<SweptFilter> resonators(pipes.size());
    for (std::size_t pipe = 0; pipe < pipes.size(); ++pipe) {
        resonators[pipe].tune(pipes[pipe].x, pipes[pipe].y);
    }
    SweptFilter airbox;
    airbox.tune(intake.x, intake.y);
    SweptFilter muffler;
    muffler.tune(node.get("lowpass", 6000.f), 0.7f);
    SweptFilter rumble;
    rumble.tune(kRumbleCutoff, 0.7f);

    Waveform loop(sampleCount);
    // Twice round, so that the start hears what still rings at the end.
    for (int step = 0; step < 2 * sampleCount; ++step) {
        const int index = step % sampleCount;
        float sample = airbox.pass(noiseAt(kIntakeSeed, index) * (0.25f + pulses[index])).band * intake.z;
        for (std::size_t pipe = 0; pipe < pipes.size(); ++pipe) {
            sample += resonators[pipe].pass(pulses[index]).band * pipes[pipe].z;
        }
        loop[index] = rumble.pass(muffler.pass(overdrive(sample, drive)).low).high;
    }
    return loop;
}

}  // namespace brakmoor
