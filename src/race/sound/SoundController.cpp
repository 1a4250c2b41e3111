/*
 * Mixes the sounds of a race from stored volumes, engine state and race events. Setters only
 * record the engine and wind levels, and update() multiplies them by the effects volume every
 * frame; nitro and brake sounds take that volume when they start. Wind and music exclude each
 * other, depending on whether the music volume is zero. Fades run as routines whose ids are kept,
 * so that a new fade replaces the old one. Pausing fades the listener's volume, which lies over
 * all of these.
 */
#include "race/sound/SoundController.h"

#include "core/player/DataController.h"
#include "platform/animation/Stopwatch.h"
#include "platform/scene/Bindings.h"
#include "race/director/RunState.h"

namespace brakmoor {
namespace {

constexpr float kEngineShare = 0.5f;
constexpr float kIdlePitch = 0.7f;
constexpr float kHelmetHeight = 1.33f;
constexpr float kMusicFade = 0.4f;
constexpr float kBrakeFade = 0.3f;
/// Volume per real second.
constexpr float kMixFadeRate = 2.f;

const AudioClip* engineClip(const std::string& name) {
    // A name without a clip gives null, which then becomes the source's clip.
    return Audio::hasClip(name) ? &audio().clip(name) : nullptr;
}

}  // namespace

void SoundController::bind(Bindings& scene) {
    scene.reference("audioCarEngine", audioCarEngine_);
    scene.reference("audioCarEngineLoad", audioCarEngineLoad_);
    scene.reference("audioCarNitroStart", audioCarNitroStart_);
    scene.reference("audioCarNitroLoop", audioCarNitroLoop_);
    scene.reference("audioCarNitroEnd", audioCarNitroEnd_);
    scene.reference("audioCarBrake", audioCarBrake_);
    scene.reference("audioWind", audioWind_);
    scene.reference("audioMusic", audioMusic_);
    scene.value("musicSounds", musicSounds_);
    pool_.bind(scene);
}

void SoundController::awake() {
    pool_.createSources(Object::create("AudioPool"));
    sfxVolumeChanged(DataController::sfxVolume());
    // Only stored: unlike musicVolumeChanged, this starts neither music nor wind.
    musicVolume_ = DataController::musicVolume();
}

void SoundController::onEnable() {
    listen(playerEvents().sfxVolumeChanged, &SoundController::sfxVolumeChanged);
    listen(playerEvents().musicVolumeChanged, &SoundController::musicVolumeChanged);
    listen(raceEvents().gamePaused, &SoundController::fadeOutAllSounds);
    listen(raceEvents().gameResumed, &SoundController::fadeInAllSounds);
    listen(raceEvents().gameRestarted, [this] {
        // The routine has to end first, or it would go on moving the volume away from 1 after the
        // restart.
        stopRoutine(mixFade_);
        audio().listenerVolume = 1.f;
    });
}

void SoundController::sfxVolumeChanged(float newVolume) {
    sfxVolume_ = newVolume;
    pool_.setVolume(newVolume);
}

void SoundController::musicVolumeChanged(float newVolume) {
    // Stored before the calls below, since startMusic and playWindIfNoMusic both read it.
    musicVolume_ = newVolume;
    audioMusic_->volume = newVolume;
    if (newVolume <= 0.f) {
        audioMusic_->stop();
    } else if (!audioMusic_->isPlaying()) {
        startMusic();
    }
    playWindIfNoMusic();
}

void SoundController::playWindIfNoMusic() {
    musicVolume_ <= 0.f ? audioWind_->play() : audioWind_->stop();
}

void SoundController::update() {
    audioCarEngine_->volume = sfxVolume_ * carEngineVolume_ * kEngineShare;
    audioCarEngineLoad_->volume = sfxVolume_ * carEngineLoadVolume_ * kEngineShare;
    audioWind_->volume = sfxVolume_ * carWindVolume_;
}

void SoundController::setCarEngineSound(const std::string& id, Object& carTransform) {
    audioCarEngine_->clip = engineClip("Car/" + id + "_off");
    audioCarEngineLoad_->clip = engineClip("Car/" + id + "_on");
    for (const auto& source : {audioCarEngine_, audioCarEngineLoad_, audioCarNitroStart_, audioCarNitroLoop_,
                               audioCarNitroEnd_, audioWind_}) {
        source->object().setParent(&carTransform);
        source->object().setLocalPosition(source == audioWind_ ? kUp * kHelmetHeight : Vec3(0.f));
    }
}

void SoundController::startCarEngineSound() {
    // The loops must start silent: the levels are zeroed, and update() writes them to the sources
    // before play. Later calls of setCarEngineSoundPitch bring them up.
    fadeOutCarEngineVolume();
    update();
    audioCarEngine_->play();
    audioCarEngineLoad_->play();
    playWindIfNoMusic();
}

void SoundController::setCarEngineSoundPitch(float rpm, bool load) {
    // Moves a tenth of the way per 10 ms, which smooths the crossfade between the loops. With rpm
    // 0.8 under load, the load loop heads for 0.4 + 0.5 = 0.9, the other for 0, and the pitch for
    // 0.4 + 0.7 = 1.1 before time scaling.
    const float blend = frameTime().delta * 10.f;
    const float revs = rpm * 0.5f;
    const float loudness = revs + 0.5f;
    carEngineVolume_ = lerp(carEngineVolume_, load ? 0.f : loudness, blend);
    carEngineLoadVolume_ = lerp(carEngineLoadVolume_, load ? loudness : 0.f, blend);
    carEnginePitch_ = lerp(carEnginePitch_, revs + kIdlePitch, blend) * frameTime().scale;
    audioCarEngine_->pitch = carEnginePitch_;
    audioCarEngineLoad_->pitch = carEnginePitch_;
}

void SoundController::fadeOutCarEngineVolume() {
    carEngineVolume_ = 0.f;
    carEngineLoadVolume_ = 0.f;
    carWindVolume_ = 0.f;
}

void SoundController::stopCarEngineSound() {
    for (const auto& source : {audioCarEngine_, audioCarEngineLoad_, audioWind_}) {
        source->stop();
    }
}

void SoundController::startNitroSound() {
    for (const auto& source : {audioCarNitroStart_, audioCarNitroLoop_}) {
        source->volume = sfxVolume_;
        source->play();
    }
}

void SoundController::stopNitroSound() {
    audioCarNitroStart_->stop();
    audioCarNitroLoop_->stop();
    audioCarNitroEnd_->volume = sfxVolume_;
    audioCarNitroEnd_->play();
}

void SoundController::startBrakeSound() {
    // A fade left from the last braking would pull the new sound down and then stop it.
    stopRoutine(brakeFade_);
    audioCarBrake_->pitch = rng().range(0.9f, 1.1f);
    audioCarBrake_->volume = sfxVolume_;
    audioCarBrake_->play();
}

void SoundController::endBrakeSound() {
    stopRoutine(brakeFade_);
    brakeFade_ = startRoutine(fadeBrake());
}

Routine SoundController::fadeBrake() {
    co_await fade(audioCarBrake_, sfxVolume_, 0.f, kBrakeFade);
    audioCarBrake_->stop();
}

void SoundController::startMusic() {
    if (musicSounds_.empty() || musicVolume_ <= 0.f) return;
    audioMusic_->clip = rng().pick(musicSounds_);
    audioMusic_->play();
}

void SoundController::fadeInMusicVolume() {
    // Starts a track only if none is playing, so a paused or stopped source gets a new random
    // pick, while a playing one is merely faded up from 0.
    if (!audioMusic_->isPlaying()) startMusic();
    fadeMusic(0.f, musicVolume_);
}

void SoundController::fadeOutMusicVolume() {
    // Starts from the present volume, so cutting short a fade-in causes no jump. The track keeps
    // playing at volume 0.
    fadeMusic(audioMusic_->volume, 0.f);
}

void SoundController::fadeMusic(float from, float to) {
    stopRoutine(musicFade_);
    musicFade_ = startRoutine(fade(audioMusic_, from, to, kMusicFade));
}

Routine SoundController::fade(Handle<AudioSource> source, float from, float to, float duration) {
    for (const Stopwatch watch; watch.elapsed() < duration;) {
        source->volume = lerp(from, to, watch.share(duration));
        co_await endOfFrame();
    }
    // The loop ends once the time is up, so its last step may fall short of the target; this sets
    // it exactly.
    source->volume = to;
}

void SoundController::fadeAllSounds(float volume) {
    stopRoutine(mixFade_);
    mixFade_ = startRoutine(fadeMix(volume));
}

Routine SoundController::fadeMix(float volume) {
    // The exact comparison relies on moveTowards landing on the target itself. Real time keeps the
    // fade going whatever the game's time scale; a full swing from 1 to 0 takes half a second.
    while (audio().listenerVolume != volume) {
        co_await endOfFrame();
        audio().listenerVolume =
            moveTowards(audio().listenerVolume, volume, kMixFadeRate * frameTime().realDelta);
    }
}

}  // namespace brakmoor
