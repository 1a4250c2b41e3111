/*
 * Times drawn frames and reports them against a floor, one plain layer over the window, so that
 * the results depend less on the machine. Timing goes through secondsFor, which presents and waits
 * for the rasteriser; timeFrames mixes it with untimed set-up, floors and pacing, then reduces the
 * times with percentile. A FreshGame must exist before floorLayers is called and outlive the
 * function it returns.
 */
#include "Bench.h"

#include <chrono>
#include <thread>
#include <utility>

#include "core/player/GameSnapshotData.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/render/Frame.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Stage.h"
#include "platform/scene/Scene.h"

namespace brakmoor {
namespace {

/// One floor is timed before every so many frames.
constexpr int kFramesAFloor = 2;
constexpr int kWarmUpFrames = 3;

}  // namespace

std::function<void()> floorLayers(int count) {
    Material layer("Unlit");
    layer.set("_MainTex", loadTexture("world/grain"));
    layer.set("_ViewProjection", Mat4(1.f));
    return [layer, square = Quad().mesh(), count] {
        bindWindow();
        for (int drawn = 0; drawn < count; ++drawn) {
            clearBound(kBlack);
            layer.apply();
            // With the identity as _ViewProjection, positions are already clip coordinates: a quad
            // of side 1, doubled, spans -1 to 1 and so the whole window.
            layer.place(composeMatrix(Vec3(0.f), kNoRotation, Vec3(2.f)));
            glFrontFace(GL_CW);
            square->draw();
        }
    };
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The index is cut down, not interpolated: 0.99 of 300 values gives 0.99 * 299 = 296.01, the
    // fourth largest, and 0.5 of an even count gives the lower middle one. There must be at least
    // one value. Sorting touches only the parameter's copy, so timeFrames keeps its times in frame
    // order.
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void FreshGame::step(bool draw) {
    game.runtime().frame(kStep, draw);
    if (draw) glFinish();
}

FreshGame::FreshGame(bool hasGraphics) : game({.dataFolder = folder.path()}, {.hasGraphics = hasGraphics}) {
    step();
}

/// Steps through the loader's wait as a player who has seen every lesson, and draws the first frame at home.
void FreshGame::goHome(bool inRealTime) {
    for (const SnapshotFlag& flag : kSnapshotFlags) {
        flag.stored.set(false);
    }
    DataController::playerName.set("Ann");
    DataController::lastSelectedCarModel.set("brawler_1000");
    if (inRealTime) {
        runInRealTime([] { return sceneName() == "mainmenu"; });
    } else {
        while (sceneName() != "mainmenu") {
            step();
        }
    }
    step();
    captureScreen();
}

void FreshGame::runInRealTime(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!done()) {
        const auto now = Clock::now();
        game.runtime().frame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), true);
        glFinish();
        // Counted from the frame's start, so drawing is part of the period: at a cap of 60, a 10
        // ms frame sleeps about 6.7 ms, and one over 16.7 ms not at all.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<float>(1.f / screen().frameRateCap)));
    }
}

Bench::Bench(bool offscreen) : window_({.title = kGameTitle, .offscreen = offscreen}) {}

double Bench::secondsFor(const std::function<void()>& drawFrame) {
    const auto start = std::chrono::steady_clock::now();
    drawFrame();
    window_.present();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Bench::awaitFrame() {
    const std::chrono::duration<double> period(1. / screen().frameRateCap);
    std::this_thread::sleep_until(lastFrame_ + std::chrono::duration_cast<std::chrono::nanoseconds>(period));
    // Read after the sleep, not advanced by a period, so a late frame does not shorten the wait
    // for the next.
    lastFrame_ = std::chrono::steady_clock::now();
}

void Bench::timeFloor(benchmark::State& state) {
    const FreshGame game(true);
    // Declared after the game so that it is destroyed first, while the game still exists.
    const std::function<void()> frame = floorLayers(1);
    secondsFor(frame);
    for ([[maybe_unused]] const auto iteration : state) {
        secondsFor(frame);
    }
}

namespace {

double p99OverMedian(const std::vector<double>& times) {
    return percentile(times, 0.99) / percentile(times, 0.5);
}

}  // namespace

void Bench::timeFrames(benchmark::State& state, const TimedFrames& frames) {
    std::function<void()> layer;
    const auto takes = static_cast<std::size_t>(frames.takes);
    // The iterations must be a multiple of the takes, and not zero: 900 in 3 takes make 300 frames
    // each, and a take begins when times holds 0, 300 or 600.
    const std::size_t framesATake = static_cast<std::size_t>(state.max_iterations) / takes;
    // The floor is taken between the frames, so that the machine is as fast for both.
    std::vector<double> floors;
    std::vector<double> times;
    std::vector<int> triangles;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        if (times.size() % framesATake == 0) {
            // What the layer holds belongs to the game that the take may replace.
            layer = nullptr;
            frames.beginTake();
            layer = floorLayers(1);
            for (int frame = 0; frame < kWarmUpFrames; ++frame) {
                secondsFor(layer);
                secondsFor(frames.draw);
            }
        }
        if (times.size() % kFramesAFloor == 0) {
            // The first layer after a frame pays for what that frame left behind.
            secondsFor(layer);
            floors.push_back(secondsFor(layer));
        }
        frames.between();
        // Last of the untimed work, so that the time this took counts towards the period.
        awaitFrame();
        state.ResumeTiming();
        times.push_back(secondsFor(frames.draw));
        triangles.push_back(stage().drawn.triangles);
    }
    if (state.error_occurred()) return;
    // A moment in which the machine is slow seldom falls on the same frame of two takes, while what makes a
    // frame of the game slow does so in every take.
    std::vector<double> medians(framesATake);
    double worstTake = 0.;
    for (std::size_t frame = 0; frame < framesATake; ++frame) {
        std::vector<double> ofFrame;
        for (std::size_t take = 0; take < takes; ++take) {
            // Both vectors lie take after take: with 300 frames a take, frame 5 of take 2 is at
            // 605, and its triangles must equal those at 5.
            const std::size_t index = take * framesATake + frame;
            if (triangles[index] != triangles[frame]) {
                state.SkipWithError("the takes drew different frames");
                return;
            }
            ofFrame.push_back(times[index]);
        }
        // Takes of 8, 9 and 30 ms give 9, so a stall in a single take is dropped.
        medians[frame] = percentile(ofFrame, 0.5);
    }
    for (std::size_t take = 0; take < takes; ++take) {
        const auto first = times.begin() + static_cast<std::ptrdiff_t>(take * framesATake);
        worstTake =
            std::max(worstTake, p99OverMedian({first, first + static_cast<std::ptrdiff_t>(framesATake)}));
    }
    state.counters["floors"] = percentile(times, 0.5) / percentile(floors, 0.5);
    state.counters["p99/median"] = p99OverMedian(medians);
    // With one take the medians are the times themselves, and this would only repeat p99/median.
    if (takes > 1) state.counters["worst take's p99/median"] = worstTake;
    state.counters["slowest/median"] = percentile(times, 1.0) / percentile(times, 0.5);
    state.counters["triangles"] = *std::ranges::max_element(triangles);
    state.counters["ms/floor"] = percentile(floors, 0.5) * 1000.;
}

benchmark::internal::Benchmark* addBenchmark(const std::string& name,
                                             std::function<void(benchmark::State&)> run) {
    return benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
}

}  // namespace brakmoor
