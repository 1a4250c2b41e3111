// The autopilot rides through dense traffic: what a frame costs, drawn or only simulated, and a scene's load.
#include <chrono>
#include <optional>

#include <fmt/core.h>
#include <sys/resource.h>

#include "Bench.h"
#include "autopilot/Autopilot.h"
#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Gl.h"
#include "platform/render/Frame.h"
#include "platform/scene/Scene.h"
#include "race/bike/CarController.h"
#include "race/director/RunScore.h"
#include "race/director/RunSetup.h"
#include "race/director/RunState.h"
#include "race/director/Stunts.h"

namespace brakmoor {
namespace {

constexpr int kDrawnFrames = 300;
/// A ride draws the same frames each time, and is ridden this many times, so that each frame's time is the
/// median of as many.
constexpr int kTakes = 3;
/// Between two timed frames, so that a run sees every tile of the level: all but the last are only simulated.
/// The last is drawn untimed, since a player's window draws every frame, and the mirrors and the wet road
/// show the picture that the frame before drew.
constexpr int kSkippedFrames = 4;
constexpr int kCountDownFrames = 300;
constexpr int kSimulatedFrames = 20000;
constexpr int kLoads = 100;
constexpr int kFirstRaces = 3;
constexpr std::chrono::seconds kHomeSeconds{2};
/// Drawn frames of a ride in which the firsts are watched for, and those that each first may slow.
constexpr int kWatchedFrames = 900;
constexpr int kFramesAfterAFirst = 5;
constexpr float kTrafficRate = 0.9f;
constexpr int kSteadyLayers = 4;

struct Conditions {
    LevelType place = LevelType::Village;
    WeatherType light = WeatherType::Night;
    /// "open", "rain" or "snow".
    std::string weather = "open";
    CameraMode view = CameraMode::HOOD;
    int quality = 2;

    std::string name() const {
        return lowerCase(fmt::format("{}_{}/{}/{}/quality{}", enumName(place), enumName(light), weather,
                                     enumName(view), quality));
    }
};

/// A custom free ride that no crash ends.
class Ride {
public:
    Ride(const Conditions& conditions, bool hasGraphics) : game_(hasGraphics) {
        choose(conditions);
        load();
        for (int frame = 0; frame < kCountDownFrames; ++frame) {
            step();
        }
    }

    void load() {
        loadScene(appState().raceSceneName());
        game_.step();
        game_.step(screen().hasGraphics);
    }
    void prepareStep() {
        runState().carController->hasExtraLife = true;
        autopilot_.pressKeys();
    }
    void finishStep(bool draw) { game_.step(draw); }
    void step() {
        prepareStep();
        finishStep(false);
    }

    static void learnLessons() {
        DataController::shouldDisplayTutorialForControls.set(false);
        DataController::shouldDisplayTutorialForHighSpeed.set(false);
        DataController::shouldDisplayTutorialForFrontLift.set(false);
        DataController::shouldDisplayTutorialForNitro.set(false);
    }

    static void choose(const Conditions& conditions) {
        learnLessons();
        DataController::lastSelectedCarModel.set("kawasaki_ninja_zx10r");
        DataController::controlMode.set(ControlMode::JOYSTICK);
        DataController::cameraMode.set(conditions.view);
        DataController::qualityLevel.set(conditions.quality);
        graphicsSettings().qualityLevel = conditions.quality;
        DataController::selectedGameType.set(GameType::Customizable);
        DataController::customizableModeTrafficRate.set(kTrafficRate);
        DataController::customizableModeWeatherMode.set(conditions.weather);
        DataController::selectedLaneType.set(LaneType::Twoway);
        DataController::selectedLevel.set(conditions.place);
        DataController::setSelectedWeatherForLevel(conditions.place, conditions.light);
        appState().setCurrentLevelType(conditions.place);
        appState().currentWeatherType = conditions.light;
    }

private:
    FreshGame game_;
    Autopilot autopilot_{{.skill = 0.9f}};
};

/// Rides on up to the frame that is timed, and drawn, next.
void rideOn(Ride& ride, Bench& bench) {
    for (int frame = 1; frame < kSkippedFrames; ++frame) {
        ride.step();
    }
    ride.prepareStep();
    bench.awaitFrame();
    ride.finishStep(true);
    ride.prepareStep();
}

void timeDrawnRide(benchmark::State& state, Bench& bench, const Conditions& conditions) {
    std::optional<Ride> ride;
    const auto checkRide = [&] {
        if (ride && Autopilot::isRunOver()) state.SkipWithError("the run ended early");
    };
    bench.timeFrames(state, {.draw = [&] { ride->finishStep(true); },
                             .between = [&] { rideOn(*ride, bench); },
                             .takes = kTakes,
                             .beginTake =
                                 [&] {
                                     checkRide();
                                     ride.reset();
                                     ride.emplace(conditions, true);
                                 }});
    checkRide();
}

/// The same work in every timed frame, four layers, between the frames of a ride at quality 1: the spread
/// that the machine alone gives frames as long as a ride's.
void timeSteadyFrames(benchmark::State& state, Bench& bench) {
    std::optional<Ride> ride;
    std::function<void()> layers;
    bench.timeFrames(state, {.draw = [&] { layers(); },
                             .between =
                                 [&] {
                                     rideOn(*ride, bench);
                                     ride->finishStep(false);
                                 },
                             .takes = kTakes,
                             .beginTake =
                                 [&] {
                                     layers = nullptr;
                                     ride.reset();
                                     ride.emplace(Conditions{.quality = 1}, true);
                                     layers = floorLayers(kSteadyLayers);
                                 }});
}

void timeSimulation(benchmark::State& state) {
    Ride ride({}, false);
    int framesThatAllocate = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ride.prepareStep();
        const std::size_t before = allocationsSoFar();
        ride.finishStep(false);
        framesThatAllocate += allocationsSoFar() > before;
    }
    state.counters["times real time"] = {kStep, benchmark::Counter::kIsIterationInvariantRate};
    state.counters["frames that allocate"] = {static_cast<double>(framesThatAllocate),
                                              benchmark::Counter::kAvgIterations};
    if (Autopilot::isRunOver()) state.SkipWithError("the run ended early");
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.;
}

void timeLoading(benchmark::State& state) {
    Ride ride({}, true);
    ride.load();
    const double before = peakMegabytes();
    for ([[maybe_unused]] const auto iteration : state) {
        ride.load();
    }
    state.counters["peak MB"] = peakMegabytes();
    state.counters["growth MB"] = peakMegabytes() - before;
}

/// The first race of the career after a launch at that quality, through the loader and the home screen, shown
/// as long as a player looks at it before choosing the race, up to the race's first drawn frame.
void timeFirstRace(benchmark::State& state, int quality) {
    std::unique_ptr<FreshGame> game;
    FirstTime first(state);
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        game.reset();
        game = std::make_unique<FreshGame>(true);
        DataController::qualityLevel.set(quality);
        graphicsSettings().qualityLevel = quality;
        game->goHome();
        const auto leave = std::chrono::steady_clock::now() + kHomeSeconds;
        game->runInRealTime([&] { return std::chrono::steady_clock::now() >= leave; });
        Ride::learnLessons();
        selectCurrentRace();
        state.ResumeTiming();
        first.begin();
        loadScene(appState().raceSceneName());
        game->step();
        game->step(true);
        glFinish();
        first.end();
    }
}

/// The slowest frame around the first close pass (whose score floats up), nitro and crash of a drawn ride,
/// over the median frame, after the home screen has shown as long as a player looks at it. The autopilot
/// rides into the traffic at the end, should nothing else crash it.
void timeFirsts(benchmark::State& state, Bench& bench) {
    FreshGame game(true);
    game.goHome();
    const auto leave = std::chrono::steady_clock::now() + kHomeSeconds;
    game.runInRealTime([&] { return std::chrono::steady_clock::now() >= leave; });
    Ride::choose({});
    loadScene(appState().raceSceneName());
    game.step();
    game.step(true);
    Autopilot rider({.skill = 0.9f});
    Autopilot crasher({.skill = 0.9f, .crash = true});
    struct First {
        const char* name;
        std::function<bool()> happened;
        int frame = -1;
    };
    First firsts[] = {{"pass", [] { return runScore().finalNearPassCount > 0; }},
                      {"nitro", [] { return stunts().isNitroActive; }},
                      {"crash", [] { return runState().crashCount > 0; }}};
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        const int frame = static_cast<int>(times.size());
        runState().carController->hasExtraLife = true;
        (frame < kWatchedFrames - 2 * kFramesAfterAFirst ? rider : crasher).pressKeys();
        bench.awaitFrame();
        state.ResumeTiming();
        times.push_back(bench.secondsFor([&] { game.step(true); }));
        for (First& first : firsts) {
            if (first.frame < 0 && first.happened()) first.frame = frame;
        }
    }
    std::vector<double> steady(times.begin() + kCountDownFrames, times.end());
    const double median = percentile(steady, 0.5);
    for (const First& first : firsts) {
        if (first.frame < 0) {
            state.SkipWithError((std::string("no first ") + first.name).c_str());
            return;
        }
        const auto from = times.begin() + first.frame;
        const double slowest = *std::max_element(from, std::min(from + kFramesAfterAFirst + 1, times.end()));
        state.counters[std::string("first ") + first.name + "/median"] = slowest / median;
    }
}

std::vector<Conditions> allConditions() {
    std::vector<Conditions> kinds;
    for (const LevelType place :
         {LevelType::Village, LevelType::Desert, LevelType::Winter, LevelType::City}) {
        for (const WeatherType light : enumValues<WeatherType>()) {
            kinds.push_back({place, light});
        }
    }
    kinds.push_back({LevelType::Winter, WeatherType::Day, "snow"});
    kinds.push_back({LevelType::Winter, WeatherType::Night, "rain"});
    kinds.push_back({LevelType::City, WeatherType::Night, "rain"});
    for (const CameraMode view : {CameraMode::TOP, CameraMode::BACK, CameraMode::FRONT}) {
        kinds.push_back({.view = view});
    }
    return kinds;
}

}  // namespace

void addRideBenchmarks(Bench& bench) {
    // First, since the peak of memory is that of the whole process.
    addBenchmark("load", timeLoading)->Iterations(kLoads);
    for (int quality = 0; quality <= 3; ++quality) {
        addBenchmark(fmt::format("first_race/quality{}", quality), [quality](benchmark::State& state) {
            timeFirstRace(state, quality);
        })->Iterations(kFirstRaces);
    }
    addBenchmark("firsts", [&bench](benchmark::State& state) {
        timeFirsts(state, bench);
    })->Iterations(kCountDownFrames + kWatchedFrames);
    addBenchmark("simulation", timeSimulation)->Iterations(kSimulatedFrames)->Unit(benchmark::kMicrosecond);
    addBenchmark("steady", [&bench](benchmark::State& state) {
        timeSteadyFrames(state, bench);
    })->Iterations(kDrawnFrames * kTakes);
    for (Conditions conditions : allConditions()) {
        for (conditions.quality = 0; conditions.quality <= 3; ++conditions.quality) {
            addBenchmark(conditions.name(), [&bench, conditions](benchmark::State& state) {
                timeDrawnRide(state, bench, conditions);
            })->Iterations(kDrawnFrames * kTakes);
        }
    }
}

}  // namespace brakmoor
