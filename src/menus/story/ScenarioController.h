// Plays the story in its two parts, which are animations that call back for the fades and for their ends.
#pragma once

#include "platform/scene/Scene.h"

namespace brakmoor {

class Animator;
class AudioSource;
class Image;

class ScenarioController : public Component, public Singleton<ScenarioController> {
public:
    /// Only the first call counts.
    void startScenario();

protected:
    void bind(Bindings& scene) override;
    void awake() override;
    void start() override;
    void update() override;

private:
    void openScreen(float duration) { fadeTo(0.f, duration); }
    void hideScreen(float duration) { fadeTo(1.f, duration); }
    void fadeTo(float blackness, float duration);
    Routine fade(float blackness, float duration);
    void endScenario();
    void playerBusted();
    void goToMenu();

    Handle<Object> sceneContainer;
    Handle<Object> loadingGO;
    Handle<Image> blackScreen;
    Handle<Animator> anim;
    Handle<AudioSource> carAudio;
    Handle<AudioSource> music;
    bool scenarioStarted_ = false;
    bool scenarioEnded = false;
    RoutineId fade_{};
};

}  // namespace brakmoor
