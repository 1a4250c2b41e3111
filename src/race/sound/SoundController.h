// The sound of a race scene: the player's engine, wind, nitro and brake, the music and the pooled effects.
#pragma once

#include "platform/scene/Scene.h"
#include "widgets/sound/AudioPool.h"

namespace brakmoor {

class SoundController : public Component, public Singleton<SoundController> {
public:
    void playFromPool(AudioType audioType) { pool_.play(audioType); }

    /// Loads the two loops of that engine, and puts the bike's sounds on the bike.
    void setCarEngineSound(const std::string& id, Object& carTransform);
    void startCarEngineSound();
    /// Once a frame. `rpm` runs from 0 to 1; `load` chooses the loop with the throttle open.
    void setCarEngineSoundPitch(float rpm, bool load);
    void fadeInCarEngineVolume() { setCarEngineSoundPitch(0.1f, false); }
    void fadeOutCarEngineVolume();
    void stopCarEngineSound();
    void setWindSoundVolume(float vol) { carWindVolume_ = vol; }

    void startNitroSound();
    void stopNitroSound();
    void startBrakeSound();
    void endBrakeSound();

    void startMusic();
    void fadeInMusicVolume();
    void fadeOutMusicVolume();
    void stopMusic() { audioMusic_->pause(); }
    void resumeMusic() { audioMusic_->play(); }
    void slowDownAudio() { audioMusic_->pitch = frameTime().scale; }
    void endSlowDownAudio() { audioMusic_->pitch = 1.f; }

    void fadeOutAllSounds() { fadeAllSounds(0.f); }
    void fadeInAllSounds() { fadeAllSounds(1.f); }

private:
    void bind(Bindings& scene) override;
    void awake() override;
    void onEnable() override;
    void update() override;
    /// A scene that is left from its pause must not leave the next one silent.
    void onDestroy() override { audio().listenerVolume = 1.f; }

    void sfxVolumeChanged(float newVolume);
    void musicVolumeChanged(float newVolume);
    void playWindIfNoMusic();
    void fadeMusic(float from, float to);
    void fadeAllSounds(float volume);
    Routine fade(Handle<AudioSource> source, float from, float to, float duration);
    Routine fadeBrake();
    Routine fadeMix(float volume);

    Handle<AudioSource> audioCarEngine_;
    Handle<AudioSource> audioCarEngineLoad_;
    Handle<AudioSource> audioCarNitroStart_;
    Handle<AudioSource> audioCarNitroLoop_;
    Handle<AudioSource> audioCarNitroEnd_;
    Handle<AudioSource> audioCarBrake_;
    Handle<AudioSource> audioWind_;
    Handle<AudioSource> audioMusic_;
    std::vector<const AudioClip*> musicSounds_;
    AudioPools pool_;

    float sfxVolume_ = 0.f;
    float musicVolume_ = 0.f;
    float carEngineVolume_ = 0.f;
    float carEngineLoadVolume_ = 0.f;
    float carEnginePitch_ = 0.f;
    float carWindVolume_ = 0.f;
    RoutineId brakeFade_{};
    RoutineId musicFade_{};
    RoutineId mixFade_{};
};

}  // namespace brakmoor
