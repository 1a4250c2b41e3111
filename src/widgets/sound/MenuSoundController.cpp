/*
 * Plays the interface's effects and two music tracks, through static calls that do nothing while
 * there is no instance. awake builds the effect sources and onEnable subscribes to volume changes,
 * so the stored volumes reach both the pools and the music. The mini game's music can also fade
 * out in a routine, whose id is kept in fade_ so that a new start can stop it.
 */
#include "widgets/sound/MenuSoundController.h"

#include "core/player/DataController.h"
#include "platform/animation/Stopwatch.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr float kFadeSeconds = 1.f;

void restart(AudioSource& source) {
    source.stop();
    source.play();
}

}  // namespace

void MenuSoundController::bind(Bindings& scene) {
    scene.reference("menuMusicSource", menuMusicSource);
    scene.reference("miniGameMusicSource", miniGameMusicSource);
    pools_.bind(scene);
}

void MenuSoundController::awake() {
    // A later copy stops here and creates no sources of its own. For the one that stays, the
    // sources must exist before the volumes are applied, as a pool passes its volume only to
    // sources it already has.
    if (!keepFirstInstance()) return;
    pools_.createSources(object());
    applyStoredVolumes();
}

void MenuSoundController::onEnable() {
    listen(playerEvents().musicVolumeChanged, &MenuSoundController::musicVolumeChanged);
    listen(playerEvents().sfxVolumeChanged, &MenuSoundController::sfxVolumeChanged);
    listen(playerEvents().stateReplaced, &MenuSoundController::applyStoredVolumes);
}

void MenuSoundController::applyStoredVolumes() {
    musicVolumeChanged(DataController::musicVolume());
    sfxVolumeChanged(DataController::sfxVolume());
}

void MenuSoundController::musicVolumeChanged(float newVolume) {
    menuMusicSource->volume = newVolume;
    miniGameMusicSource->volume = newVolume;
}

void MenuSoundController::playFromPool(AudioType audioType) {
    if (instance()) instance()->pools_.play(audioType);
}

void MenuSoundController::startMenuMusic() {
    if (instance()) restart(*instance()->menuMusicSource);
}

void MenuSoundController::stopMenuMusic() {
    if (instance()) instance()->menuMusicSource->stop();
}

void MenuSoundController::startMiniGameMusic() {
    if (!instance()) return;
    // A fade still running would turn the restarted music down and then stop it. The volume is set
    // again because a fade leaves it lowered.
    instance()->stopRoutine(instance()->fade_);
    instance()->miniGameMusicSource->volume = DataController::musicVolume();
    restart(*instance()->miniGameMusicSource);
}

void MenuSoundController::stopMiniGameMusic(bool shouldFade) {
    if (!instance()) return;
    if (!shouldFade) return instance()->miniGameMusicSource->stop();
    instance()->fade_ = instance()->startRoutine(instance()->fadeOutMiniGameMusic());
}

Routine MenuSoundController::fadeOutMiniGameMusic() {
    // The fade scales the volume it started from, so it is smooth at any setting: from 0.8, a
    // quarter of the way through gives 0.75 * 0.8 = 0.6.
    const float volume = miniGameMusicSource->volume;
    for (const Stopwatch watch; watch.elapsed() < kFadeSeconds;) {
        miniGameMusicSource->volume = (1.f - watch.share(kFadeSeconds)) * volume;
        co_await endOfFrame();
    }
    miniGameMusicSource->stop();
}

}  // namespace brakmoor
