// Effects played by kind, shared by the sound of the menus and that of the races.
#pragma once

#include <map>

#include "platform/audio/AudioSource.h"

namespace brakmoor {

enum class AudioType {
    SMALL_HORN,
    MEDIUM_HORN,
    BIG_HORN,
    HIT,
    CRASH,
    COIN_COUNTING,
    UI_POPUP,
    UI_PURCHASE,
    UI_SPRAY,
    UI_WRENCH,
    UI_STICKER,
    UI_SMALL_WIN,
    UI_MEDIUM_WIN,
    UI_BIG_WIN,
    UI_CAR_WIN,
    UI_TIRE_WIN,
    UI_TICKET_SMALL,
    UI_TICKET_BIG,
    UI_MINIGAMETICK,
    UI_HIGHSCORE,
    UI_CLOCK,
    UI_CLICK,
    COIN_COUNTING_LONG,
    AUDIENCE_WIN,
    AUDIENCE_LOSE,
    UI_PASSBY,
    NEAR_PASS,
    UI_BACK,
};

/// The clips of one kind, played in turn.
struct AudioPool {
    AudioType type = AudioType::UI_CLICK;
    std::vector<const AudioClip*> clips;
    /// Game seconds that must pass between two plays; a call that comes sooner is dropped.
    float minInterval = 0.f;
    std::vector<Handle<AudioSource>> sources;
    std::size_t index = 0;
    float lastPlay = 0.f;

    void bind(Bindings& scene);
    void play();
    void setVolume(float newVolume);
};

/// All the pools of one sound controller, from its <pool> records.
class AudioPools {
public:
    void bind(Bindings& scene);
    /// Makes a source for every clip under `parent`.
    void createSources(Object& parent);
    /// A kind without a pool plays nothing.
    void play(AudioType type);
    void setVolume(float newVolume);

private:
    std::map<AudioType, AudioPool> audioList_;
};

}  // namespace brakmoor
