// The interface's sounds and the menus' music. Outlives scenes; without one, nothing plays.
#pragma once

#include "platform/scene/Scene.h"
#include "widgets/sound/AudioPool.h"

namespace brakmoor {

class MenuSoundController : public Component, public Singleton<MenuSoundController> {
public:
    static void playFromPool(AudioType audioType);
    /// From its beginning.
    static void startMenuMusic();
    static void stopMenuMusic();
    static void startMiniGameMusic();
    static void stopMiniGameMusic(bool shouldFade);

    void musicVolumeChanged(float newVolume);
    void sfxVolumeChanged(float newVolume) { pools_.setVolume(newVolume); }

protected:
    void bind(Bindings& scene) override;
    void awake() override;
    void onEnable() override;

private:
    void applyStoredVolumes();
    Routine fadeOutMiniGameMusic();

    Handle<AudioSource> menuMusicSource;
    Handle<AudioSource> miniGameMusicSource;
    AudioPools pools_;
    RoutineId fade_{};
};

/// The sound of every forward action.
inline void playClick() {
    MenuSoundController::playFromPool(AudioType::UI_CLICK);
}

}  // namespace brakmoor
