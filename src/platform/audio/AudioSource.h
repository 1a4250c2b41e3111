// Where sounds come from, and where they are heard.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace brakmoor {

/// Falls silent when its object is switched off. The fields are also its XML attributes.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from its direction, at full volume within `minDistance` and not at all beyond `maxDistance`.
    bool spatial = false;
    float minDistance = 5.f;
    float maxDistance = 100.f;

    /// From the start, or from where it was paused. Nothing happens without a clip.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    /// On top of whatever is playing.
    void playOneShot(const AudioClip& sound);

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override { stop(); }
};

/// The ear for spatial sources; without one they sound like any other.
class AudioListener : public Component {
private:
    void onEnable() override { audio().listener_ = this; }
    void onDisable() override;
};

}  // namespace brakmoor
