// The sound device with its clips and voices. Without a device everything runs the same, in silence.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "platform/Process.h"

namespace brakmoor {

class AudioSource;

/// A sound ready to play; it lives as long as the Runtime, its samples as long as scenes play it.
struct AudioClip {
    std::string name;
    /// Seconds.
    float length = 0.f;
    /// The device's copy of the samples, from when it first plays until it is handed back.
    unsigned buffer = 0;
    /// The number of the scene that last played it; -1 until one does.
    int lastScene = -1;
};

enum class AudioOutput {
    Speakers,
    /// The mix is only worked out on request, by `render`.
    Loopback,
};

class Audio {
public:
    Audio() = default;
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Before any clip is loaded. Says whether there is such a device.
    bool open(AudioOutput output);

    /// The recipe assets/sounds/`name`.xml. Throws LoadError.
    const AudioClip& clip(const std::string& name);
    static bool hasClip(const std::string& name);
    /// Lets the device go of the samples of the clips that neither that scene nor one after it played, and
    /// that nothing plays now: a piece of music is 3–10 MB.
    void handBackClips(int scene);

    /// Once a frame: hands the sources' settings to the device and notices which have ended.
    void update();
    /// While the app is in the background.
    void setSuspended(bool suspended);
    /// The next frames of the loopback mix, as left and right.
    std::vector<Vec2> render(int frames);

    /// The gain of the whole mix; it outlives scenes.
    float listenerVolume = 1.f;

private:
    friend class AudioSource;
    friend class AudioListener;

    /// One playing of a clip.
    struct Voice {
        AudioSource* source;
        const AudioClip* clip;
        unsigned id = 0;
        float played = 0.f;
        bool oneShot = false;
        bool paused = false;
    };

    /// Hands the device the clip's samples if it has none, and notes that the scene plays it.
    void fill(AudioClip& clip);
    void startVoice(AudioSource& source, const AudioClip& clip, bool oneShot);
    void stopVoices(const AudioSource& source, bool oneShotsToo);
    void setPaused(Voice& voice, bool paused) const;
    Voice* mainVoice(const AudioSource& source);
    void apply(const Voice& voice) const;

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<std::string, AudioClip> clips_;
    std::vector<Voice> voices_;
    const class AudioListener* listener_ = nullptr;
};

inline Audio& audio() {
    return state<Audio>();
}

/// Lets XML name a clip.
bool parseValue(std::string_view name, const AudioClip*& clip);
bool parseValue(std::string_view names, std::vector<const AudioClip*>& clips);

}  // namespace brakmoor
