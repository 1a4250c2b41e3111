// What a frame of the menus costs, and how long the game works between its launch and the home screen.
#include <numeric>

#include "Bench.h"
#include "core/player/GameSnapshotData.h"
#include "menus/story/SceneFlow.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Gl.h"
#include "platform/render/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/widgets/Widget.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {
namespace {

constexpr int kFrames = 200;
constexpr int kLaunches = 5;
constexpr int kSettlingFrames = 120;
/// Drawn frames after a screen is asked for, of which the slowest is its opening.
constexpr int kOpeningFrames = 30;
/// A player level that opens every map.
constexpr float kEveryMapsLevel = 30.f;

/// From the launch to the first frame at home, with the loader's frames drawn, less the loader's wait: the
/// mean over the launches, and the first, which is the only one before the driver has cached its shaders if
/// its cache starts empty.
void timeLaunch(benchmark::State& state) {
    std::vector<double> beyondTheWait;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();

        FreshGame game(true);
        game.goHome(true);
        glFinish();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        beyondTheWait.push_back(took.count() - LoaderController::kWaitSeconds);
    }
    state.counters["beyond wait s"] =
        std::reduce(beyondTheWait.begin(), beyondTheWait.end()) / static_cast<double>(beyondTheWait.size());
    state.counters["first s"] = beyondTheWait.front();
}

/// `arrive` leads from the home screen to where `open` is done.
void addScreen(
    Bench& bench, std::string_view name, const std::function<void()>& open,
    const std::function<void()>& arrive = [] {}) {
    addBenchmark("menu/" + lowerCase(name), [&bench, open, arrive](benchmark::State& state) {
        // Through the loader's frames, drawn as a player sees them: the screens over the home screen cost
        // more after them.
        FreshGame game(true);
        game.goHome(true);
        graphicsSettings().qualityLevel = 2;
        arrive();
        double opening = 0.;
        for (int frame = 0; frame < 2 * kSettlingFrames; ++frame) {
            if (frame == kSettlingFrames) {
                std::ranges::for_each(enumValues<OverlayKind>(), [](OverlayKind kind) {
                    if (Overlay::isShown(kind)) Overlay::close(kind);
                });
                open();
            }
            if (frame < kSettlingFrames - 1) {
                // Drawn, as a player sees the screen before choosing another, and as long.
                game.step(true);
            } else if (frame >= kSettlingFrames + kOpeningFrames) {
                game.step();
            } else {
                const double seconds = bench.secondsFor([&] { game.step(true); });
                if (frame >= kSettlingFrames) opening = std::max(opening, seconds);
            }
        }
        bench.timeFrames(state, {.draw = [&] { game.step(true); }});
        state.counters["opening ms"] = opening * 1000.;
    })->Iterations(kFrames);
}

}  // namespace

void addMenuBenchmarks(Bench& bench) {
    addBenchmark("launch", timeLaunch)->Iterations(kLaunches);
    for (const MenuState screen :
         {MenuState::PLAYNOWSCREEN, MenuState::CARSELECT, MenuState::MODESELECT, MenuState::GANGS_MENU,
          MenuState::MISSIONS_MENU, MenuState::ONLINE_RACES_MENU}) {
        addScreen(bench, enumName(screen), [screen] { menuNavigation()->switchTo(screen); });
    }
    for (const OverlayKind overlay : {OverlayKind::Settings, OverlayKind::Store, OverlayKind::CaseOpening}) {
        addScreen(bench, enumName(overlay), [overlay] { Overlay::open(overlay); });
    }
    // From the first map to the second, by its toggle, with every map open.
    addScreen(
        bench, "map_switch", [] { findObject("mapToggles/Desert")->get<Widget>()->click(); },
        [] {
            DataController::setLevel(kEveryMapsLevel);
            menuNavigation()->switchTo(MenuState::MODESELECT);
        });
}

}  // namespace brakmoor
