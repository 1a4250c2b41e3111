/*
 * Steers voices that live in the shared `Audio`, which finds them by the source's address. A
 * source has at most one main voice, which `play`, `pause` and `isPlaying` deal with, and any
 * number of one-shots beside it, which only `stop` ends early.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {

void AudioSource::bind(Bindings& scene) {
    scene.value("clip", clip);
    scene.value("volume", volume);
    scene.value("pitch", pitch);
    scene.value("loop", loop);
    scene.value("playOnEnable", playOnEnable);
    scene.value("spatial", spatial);
    scene.value("minDistance", minDistance);
    scene.value("maxDistance", maxDistance);
    scene.handler("playSound", &AudioSource::play);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::play() {
    Audio::Voice* voice = audio().mainVoice(*this);
    // Resumes only the same clip; if `clip` has changed since the pause, the new one plays from
    // its start.
    if (voice && voice->paused && voice->clip == clip) return audio().setPaused(*voice, false);
    audio().stopVoices(*this, false);
    if (clip && isRunning()) audio().startVoice(*this, *clip, false);
}

void AudioSource::pause() {
    if (Audio::Voice* voice = audio().mainVoice(*this)) audio().setPaused(*voice, true);
}

void AudioSource::stop() {
    audio().stopVoices(*this, true);
}

bool AudioSource::isPlaying() const {
    const Audio::Voice* voice = audio().mainVoice(*this);
    return voice && !voice->paused;
}

void AudioSource::playOneShot(const AudioClip& sound) {
    if (isRunning()) audio().startVoice(*this, sound, true);
}

void AudioListener::onDisable() {
    // Another listener may have taken over since, and must stay.
    if (audio().listener_ == this) audio().listener_ = nullptr;
}

}  // namespace brakmoor
