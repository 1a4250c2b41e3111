// The path that a player takes through the game, again and again, played by the scripted player in a window
// of its own process: the peak of that process's memory, as the player's game reaches it.
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Bench.h"

extern char** environ;

namespace brakmoor {
namespace {

/// Ten changes of scene each, so a hundred in all.
constexpr int kRounds = 10;

const std::filesystem::path kPath = BRAKMOOR_BENCH_FOLDER "/player_path.drive";
const std::filesystem::path kVeteran = BRAKMOOR_BENCH_FOLDER "/../tests/journeys/steps/veteran.drive";

std::filesystem::path driver() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brakmoor-drive";
}

/// Runs the scripted player on that folder, and returns the peak of its memory in megabytes, or a negative
/// number if it failed.
double peakMegabytesOf(const std::vector<std::string>& options) {
    std::vector<std::string> words{driver().string()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return -1.;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.;
    return static_cast<double>(usage.ru_maxrss) / 1024.;
}

/// A veteran who has every place open, at that quality, on a folder of the player's own, played that many
/// times along the path in a window, in a process that starts at the home screen as the game does.
double peakAlongThePath(int quality, int rounds) {
    const TemporaryFolder folder;
    const std::filesystem::path seed = folder.path() / "seed.drive";
    const std::filesystem::path path = folder.path() / "path.drive";
    std::ofstream(seed) << fmt::format(
        "include {}\ngiven playerLevel 30\ngiven coins 100000\ngiven qualityLevel {}\nwait 1\n",
        kVeteran.string(), quality);
    std::ofstream script(path);
    for (int round = 0; round < rounds; ++round) {
        script << "include " << kPath.string() << '\n';
    }
    script.close();
    const std::string data = (folder.path() / "data").string();
    if (peakMegabytesOf({"--data-dir", data, seed.string()}) < 0.) return -1.;
    return peakMegabytesOf({"--data-dir", data, "--window", "--size", "1280x720", path.string()});
}

void measurePath(benchmark::State& state, int quality) {
    for ([[maybe_unused]] const auto iteration : state) {
        const double first = peakAlongThePath(quality, 1);
        const double all = peakAlongThePath(quality, kRounds);
        if (first < 0. || all < 0.) {
            state.SkipWithError("the scripted player stopped on the way");
            return;
        }
        state.counters["first round's peak MB"] = first;
        state.counters["peak MB"] = all;
        state.counters["growth MB"] = all - first;
    }
}

}  // namespace

void addPathBenchmarks() {
    for (const int quality : {2, 3}) {
        addBenchmark(fmt::format("path/quality{}", quality), [quality](benchmark::State& state) {
            measurePath(state, quality);
        })->Iterations(1);
    }
}

}  // namespace brakmoor
