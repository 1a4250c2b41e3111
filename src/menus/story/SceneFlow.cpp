/*
 * Leads from the first scene to the story or the menu and logs the steps. LoaderController picks
 * the way by a stored flag, which IntroController clears when it leaves. loadMenuAtStart and
 * reportMenuLoaded form a pair, joined across the scene change by kLoading.
 */
#include "menus/story/SceneFlow.h"

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/settings/Quality.h"

namespace brakmoor {
namespace {

constexpr float kIntroSeconds = 15.f;
constexpr Stored<bool> kLoading{"Loading", false};

}  // namespace

void loadMenuAtStart() {
    QXAnalytics::LogEvent("game_loading");
    kLoading.set(true);
    loadScene("mainmenu");
}

void reportMenuLoaded() {
    // Entries that did not come through loadMenuAtStart, such as IntroController's Skip, leave the
    // flag false and log nothing.
    if (!kLoading()) return;
    QXAnalytics::LogEvent("game_loaded");
    // Cleared so that later returns to the menu are not reported as loads.
    kLoading.set(false);
}

Routine LoaderController::load() {
    screen().keepScreenOn = true;
    applyQualityLevel(DataController::qualityLevel());
    co_await realSeconds(kWaitSeconds);
    if (!DataController::shouldDisplayScenarioVideo()) co_return loadMenuAtStart();
    QXAnalytics::LogEvent("intro_loading");
    loadScene("scenario");
}

void IntroController::bind(Bindings& scene) {
    scene.reference("loading", loading);
    scene.handler("Skip", &IntroController::Skip);
}

void IntroController::start() {
    invoke("Skip", kIntroSeconds, &IntroController::Skip);
}

void IntroController::Skip() {
    DataController::shouldDisplayScenarioVideo.set(false);
    loading->setActive(true);
    loadScene("mainmenu");
}

}  // namespace brakmoor
