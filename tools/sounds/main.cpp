// Writes every sound as a WAV file and prints its levels, for listening and for spectrograms.
#include <cmath>

#include <fmt/core.h>

#include "platform/audio/SoundRecipe.h"
#include "platform/base/Assets.h"
#include "platform/base/Files.h"

using namespace brakmoor;

namespace {

// Lowest byte first: 258 in two bytes is 2, then 1. Anything above byteCount bytes is dropped.
std::string littleEndian(std::size_t number, int byteCount) {
    std::string bytes;
    for (; byteCount > 0; --byteCount, number >>= 8) {
        bytes += static_cast<char>(number & 0xff);
    }
    return bytes;
}

std::string encodeWav(const Samples& samples) {
    const std::size_t frameSize = 2 * samples.channels;
    // Two bytes a sample, in the machine's own order, which is the one WAV wants on little-endian
    // machines.
    const std::string data(reinterpret_cast<const char*>(samples.values.data()), 2 * samples.values.size());
    const std::string format = littleEndian(1, 2) + littleEndian(samples.channels, 2) +
                               littleEndian(kSampleRate, 4) + littleEndian(kSampleRate * frameSize, 4) +
                               littleEndian(frameSize, 2) + littleEndian(16, 2);
    // The size counts the body alone, without name and size field. The outer chunk's body holds
    // the other two. Both have even lengths, so no padding byte is needed.
    const auto chunk = [](const std::string& name, const std::string& body) {
        return name + littleEndian(body.size(), 4) + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: brakmoor-sounds FOLDER\n");
        return EXIT_FAILURE;
    }
    const Assets assets(Assets::installedFolders());
    fmt::print("{:<26}{:>8}{:>9}{:>9}\n", "sound", "seconds", "peak dB", "RMS dB");
    for (const std::string& name : assets.list("sounds", ".xml")) {
        if (name.starts_with("parts/")) continue;
        const Samples samples = loadSound(assets, name);
        double peak = 0.0;
        double energy = 0.0;
        // Widened to double, so that neither the square nor the absolute value of -32768
        // overflows.
        for (const double value : samples.values) {
            peak = std::max(peak, std::abs(value));
            // Dividing inside the loop gives the mean square and spares an empty sound a division
            // by zero.
            energy += value * value / static_cast<double>(samples.values.size());
        }
        // Full scale, 32767, is 0 dB and half of it about -6 dB. Silence comes out as minus
        // infinity.
        const auto decibels = [](double value) { return 20.0 * std::log10(value / 32767.0); };
        fmt::print("{:<26}{:>8.2f}{:>9.1f}{:>9.1f}\n", name, samples.length(), decibels(peak),
                   decibels(std::sqrt(energy)));
        // The first file that cannot be written ends the run.
        if (!writeFile(std::filesystem::path(arguments[1]) / (name + ".wav"), encodeWav(samples)))
            return EXIT_FAILURE;
    }
}
