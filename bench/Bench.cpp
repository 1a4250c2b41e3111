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
            layer.place(composeMatrix(Vec3(0.f), kNoRotation, Vec3(2.f)));
            glFrontFace(GL_CW);
            square->draw();
        }
    };
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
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
    lastFrame_ = std::chrono::steady_clock::now();
}

void Bench::timeFloor(benchmark::State& state) {
    const FreshGame game(true);
    const std::function<void()> frame = floorLayers(1);
    secondsFor(frame);
    for ([[maybe_unused]] const auto iteration : state) {
        secondsFor(frame);
    }
}

void Bench::timeFrames(benchmark::State& state, const std::function<void()>& drawFrame,
                       const std::function<void()>& betweenFrames) {
    const std::function<void()> layer = floorLayers(1);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        secondsFor(layer);
        secondsFor(drawFrame);
    }
    // The floor is taken between the frames, so that the machine is as fast for both.
    std::vector<double> floors;
    std::vector<double> times;
    int mostTriangles = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        if (times.size() % kFramesAFloor == 0) {
            // The first layer after a frame pays for what that frame left behind.
            secondsFor(layer);
            floors.push_back(secondsFor(layer));
        }
        betweenFrames();
        awaitFrame();
        state.ResumeTiming();
        times.push_back(secondsFor(drawFrame));
        mostTriangles = std::max(mostTriangles, stage().drawn.triangles);
    }
    state.counters["floors"] = percentile(times, 0.5) / percentile(floors, 0.5);
    state.counters["p99/median"] = percentile(times, 0.99) / percentile(times, 0.5);
    state.counters["slowest/median"] = percentile(times, 1.0) / percentile(times, 0.5);
    state.counters["triangles"] = mostTriangles;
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
