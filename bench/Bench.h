// What the benchmarks share: the window, a fresh game in it, and the timing of frames against the floor.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "counting/Allocations.h"
#include "platform/base/Files.h"
#include "platform/window/Window.h"

namespace brakmoor {

inline constexpr float kStep = 1.f / 60.f;

/// The game on an empty data folder.
struct FreshGame {
    explicit FreshGame(bool hasGraphics);

    /// A drawn frame is waited for, as presenting one in the window is. Frames drawn ahead without that pile
    /// up the software rasteriser's work, and once it has had 64 batches of work under way at once, it
    /// finishes each batch before it starts the next for as long as the process lives: every later frame
    /// costs up to half again as much.
    void step(bool draw = false);
    /// Steps through the loader's wait as a player who has seen every lesson, and draws the first frame at
    /// home. In real time, the loader's frames are drawn as a player sees them.
    void goHome(bool inRealTime = false);
    /// Draws frames at the window's pace, and finished as a window's frames are, until `done`.
    void runInRealTime(const std::function<bool()>& done);

    TemporaryFolder folder;
    Game game;
};

/// Reports the first iteration's seconds apart, as `first s`: with the driver's shader cache pointed at an
/// empty folder, the only one that finds no shaders cached.
class FirstTime {
public:
    explicit FirstTime(benchmark::State& state) : state_(state) {}

    void begin() { start_ = std::chrono::steady_clock::now(); }
    void end() {
        if (state_.counters.contains("first s")) return;
        state_.counters["first s"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};

/// What `Bench::timeFrames` times.
struct TimedFrames {
    /// Draws the frame that is timed.
    std::function<void()> draw;
    /// Runs, untimed, before each timed frame.
    std::function<void()> between = [] {};
    /// The iterations fall into this many takes of the same frames, each begun afresh by `beginTake`.
    int takes = 1;
    std::function<void()> beginTake = [] {};
};

class Bench {
public:
    explicit Bench(bool offscreen);

    /// Times one frame an iteration, presenting included, and reports the median in floors and the 99th
    /// percentile over the median. The floor is measured just before, so that both see the same load. Each
    /// timed frame starts when the window would start it. Over several takes the 99th percentile is that of
    /// each frame's median over the takes, and a take that draws other triangles than the first is an error.
    void timeFrames(benchmark::State& state, const TimedFrames& frames);
    /// Draws and presents one textured, depth-tested layer over the whole window: the unit of all budgets.
    void timeFloor(benchmark::State& state);

    /// Draws and presents one frame, and waits for the rasteriser to finish it.
    double secondsFor(const std::function<void()>& drawFrame);
    /// Returns when the game's window would start the next drawn frame: a frame rate cap's period after the
    /// last one started, or at once if that one took longer.
    void awaitFrame();

private:
    Window window_;
    std::chrono::steady_clock::time_point lastFrame_;
};

/// Draws that many textured, depth-tested layers over the whole window, each after a clear; one is the floor.
std::function<void()> floorLayers(int count);

/// The value below which that share of the values lie.
double percentile(std::vector<double> values, double share);

/// Reports in milliseconds, with the processor time of all threads beside the time that passed.
benchmark::internal::Benchmark* addBenchmark(const std::string& name,
                                             std::function<void(benchmark::State&)> run);

void addRideBenchmarks(Bench& bench);
void addMenuBenchmarks(Bench& bench);
/// In processes of their own, so that they need no window of this one.
void addPathBenchmarks();

}  // namespace brakmoor
