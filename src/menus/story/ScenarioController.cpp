/*
 * Plays scenario_1 and then scenario_2, with fades of picture and engine sound, and finally loads
 * the menu. The animations drive it through the bound handlers: openScreen and hideScreen fade,
 * endScenario leads to the second part and goToMenu leaves. Two flags let each part begin only
 * once.
 */
#include "menus/story/ScenarioController.h"

#include "core/player/DataController.h"
#include "menus/story/SceneFlow.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Image.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/settings/Quality.h"

namespace brakmoor {
namespace {

constexpr float kFadeInSeconds = 1.f;
constexpr float kPauseBetweenParts = 0.2f;
constexpr float kEngineVolume = 0.6f;

}  // namespace

void ScenarioController::bind(Bindings& scene) {
    scene.reference("sceneContainer", sceneContainer);
    scene.reference("loadingGO", loadingGO);
    scene.reference("blackScreen", blackScreen);
    scene.reference("anim", anim);
    scene.reference("carAudio", carAudio);
    scene.reference("music", music);
    scene.handler("openScreen", &ScenarioController::openScreen);
    scene.handler("hideScreen", &ScenarioController::hideScreen);
    scene.handler("endScenario", &ScenarioController::endScenario);
    scene.handler("goToMenu", &ScenarioController::goToMenu);
}

void ScenarioController::awake() {
    applyQualityLevel(DataController::qualityLevel());
}

void ScenarioController::start() {
    // Marked as seen when the story begins, not when it ends, so a player who quits midway is not
    // shown it again.
    DataController::shouldDisplayScenarioVideo.set(false);
    startScenario();
}

void ScenarioController::startScenario() {
    // Both start and the GPUCacher call this; whichever comes second finds the flag set and must
    // not restart the animation and music.
    if (std::exchange(scenarioStarted_, true)) return;
    sceneContainer->setActive(true);
    anim->play("scenario_1");
    music->volume = DataController::musicVolume();
    music->play();
    QXAnalytics::LogEvent("intro_started");
    openScreen(kFadeInSeconds);
}

void ScenarioController::update() {
    if (input().wentDown(Key::Escape)) endScenario();
}

void ScenarioController::fadeTo(float blackness, float duration) {
    // Two fades at once would both write the alpha and the volume, so the earlier one goes first.
    stopRoutine(fade_);
    fade_ = startRoutine(fade(blackness, duration));
}

Routine ScenarioController::fade(float blackness, float duration) {
    for (const Stopwatch watch;;) {
        // Begins at the opposite end, whatever the screen shows now. Opening over 1 second runs
        // from 1 to 0: halfway alpha is 0.5, and the engine plays at 0.5 * 0.6 = 0.3 of the
        // effects volume.
        const float alpha = lerp(1.f - blackness, blackness, watch.share(duration));
        blackScreen->setAlpha(alpha);
        carAudio->volume = (1.f - alpha) * kEngineVolume * DataController::sfxVolume();
        if (alpha == blackness) break;
        co_await endOfFrame();
    }
}

void ScenarioController::endScenario() {
    // Escape and the animation can both ask for the end; only the first request schedules the
    // second part.
    if (!std::exchange(scenarioEnded, true))
        invoke("playerBusted", kPauseBetweenParts, &ScenarioController::playerBusted);
}

void ScenarioController::playerBusted() {
    anim->play("scenario_2");
    openScreen(kFadeInSeconds);
}

void ScenarioController::goToMenu() {
    loadingGO->setActive(true);
    QXAnalytics::LogEvent("intro_finished");
    loadMenuAtStart();
}

}  // namespace brakmoor
