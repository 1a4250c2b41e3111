/*
 * Plays clips through OpenAL. `clip` notes a sound's name and length; its samples reach the device
 * in `fill`, when `startVoice` plays it, and leave it in `handBackClips`. Each playing is an entry
 * in `voices_` that owns one device source; `update` refreshes these every frame and drops those
 * that have ended. `context_` is null when there is no device: voices are then still listed, and
 * `update` times them by itself.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/base/Assets.h"
#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

/// The device takes no pitch of 0, which a stopped game clock asks for.
constexpr float kLowestPitch = 0.01f;

}  // namespace

Audio::~Audio() {
    if (!context_) return;
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses.
    for (const Voice& voice : voices_) {
        alDeleteSources(1, &voice.id);
    }
    for (const auto& [name, clip] : clips_) {
        alDeleteBuffers(1, &clip.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool Audio::open(AudioOutput output) {
    // The limiter keeps a crash on top of engine and music from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == AudioOutput::Loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // A 0 ends the attribute list.
    attributes.push_back(0);
    device_ = output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device_) return false;
    context_ = alcCreateContext(device_, attributes.data());
    if (!context_) {
        alcCloseDevice(std::exchange(device_, nullptr));
        return false;
    }
    alcMakeContextCurrent(context_);
    // `apply` works out the falloff with distance, so the device must not add its own.
    alDistanceModel(AL_NONE);
    return true;
}

bool Audio::hasClip(const std::string& name) {
    return assets().find("sounds/" + name + ".xml").has_value();
}

const AudioClip& Audio::clip(const std::string& name) {
    if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
    // A race names all its music and plays one piece: the device has the samples once they play.
    return clips_[name] = AudioClip{name, loadSound(assets(), name).length()};
}

void Audio::fill(AudioClip& clip) {
    // Noted even when the samples are already there, or `handBackClips` would take a clip in use
    // by the current scene for an old one.
    clip.lastScene = frameTime().scenesLoaded;
    if (clip.buffer != 0 || !context_) return;
    const Samples samples = loadSound(assets(), clip.name);
    alGenBuffers(1, &clip.buffer);
    alBufferData(clip.buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.values.data(), static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)),
                 kSampleRate);
}

void Audio::handBackClips(int scene) {
    if (!context_) return;
    for (auto& [name, clip] : clips_) {
        const bool playing =
            std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.clip == &clip; });
        // With scene 5, a clip last played in scene 4 loses its buffer and one played in scene 5
        // keeps it. A playing clip is spared whatever its scene, since its source still holds the
        // buffer.
        if (clip.buffer == 0 || clip.lastScene >= scene || playing) continue;
        alDeleteBuffers(1, &clip.buffer);
        clip.buffer = 0;
    }
}

void Audio::startVoice(AudioSource& source, const AudioClip& played, bool oneShot) {
    // Every clip is the Runtime's, and its samples may have been handed back since the source took it.
    AudioClip& clip = clips_.at(played.name);
    fill(clip);
    Voice& voice = voices_.emplace_back(Voice{.source = &source, .clip = &clip, .oneShot = oneShot});
    if (!context_) return;
    alGenSources(1, &voice.id);
    alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(clip.buffer));
    // `apply` gives positions as the ear sees them, and a source that is not spatial sits at the
    // origin.
    alSourcei(voice.id, AL_SOURCE_RELATIVE, AL_TRUE);
    // Before playing, so that the first samples already have the right gain and pitch.
    apply(voice);
    alSourcePlay(voice.id);
}

void Audio::stopVoices(const AudioSource& source, bool oneShotsToo) {
    // The device source has to be deleted along with its entry, as nothing else keeps its id.
    std::erase_if(voices_, [&](const Voice& voice) {
        const bool stops = voice.source == &source && (oneShotsToo || !voice.oneShot);
        if (stops && context_) alDeleteSources(1, &voice.id);
        return stops;
    });
}

void Audio::setPaused(Voice& voice, bool paused) const {
    voice.paused = paused;
    if (context_) paused ? alSourcePause(voice.id) : alSourcePlay(voice.id);
}

// The pointer is good only until `voices_` next grows or shrinks.
Audio::Voice* Audio::mainVoice(const AudioSource& source) {
    const auto found = std::ranges::find_if(
        voices_, [&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
    return found == voices_.end() ? nullptr : &*found;
}

void Audio::apply(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    float gain = std::max(source.volume, 0.f);
    Vec3 place(0.f);
    if (source.spatial && listener_) {
        const Object& ear = listener_->object();
        // The inverse of the ear's rotation turns the offset from world axes into the ear's own.
        place = glm::conjugate(ear.rotation()) * (source.object().position() - ear.position());
        const float distance = glm::length(place);
        // Past `minDistance` the gain falls with the inverse of the distance, and over the last 30
        // percent before `maxDistance` it also fades to 0. With 5 and 100, a source at 85 gets 5 /
        // 85 times 0.5, about 0.03.
        gain *= source.minDistance / std::max(distance, source.minDistance) *
                inverseLerp(source.maxDistance, source.maxDistance * 0.7f, distance);
    }
    alSourcef(voice.id, AL_GAIN, gain);
    alSourcef(voice.id, AL_PITCH, std::max(source.pitch, kLowestPitch));
    // A looping one-shot would never end, so it ignores the source's setting.
    alSourcei(voice.id, AL_LOOPING, source.loop && !voice.oneShot);
    // The device's space is right-handed.
    alSource3f(voice.id, AL_POSITION, place.x, place.y, -place.z);
}

void Audio::update() {
    if (context_) alListenerf(AL_GAIN, std::max(listenerVolume, 0.f));
    const float step = frameTime().realDelta;
    for (Voice& voice : voices_) {
        // Counts seconds of the clip, not of the clock: at pitch 1.5 a clip of 3 seconds is
        // through after 2.
        if (!voice.paused) voice.played += step * std::max(voice.source->pitch, 0.f);
        if (context_) apply(voice);
    }
    std::erase_if(voices_, [&](const Voice& voice) {
        // In silence only the main voice of a looping source goes on without end.
        if (!context_) return (voice.oneShot || !voice.source->loop) && voice.played >= voice.clip->length;
        // If the query fails, this value stands and the voice is dropped. A paused voice reports
        // another state and stays.
        ALint status = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &status);
        if (status == AL_STOPPED) alDeleteSources(1, &voice.id);
        return status == AL_STOPPED;
    });
}

void Audio::setSuspended(bool suspended) {
    // Pauses the device as a whole and leaves the voices' own `paused` alone, so those paused one
    // by one remain so on return.
    if (context_) suspended ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

std::vector<Vec2> Audio::render(int frames) {
    std::vector<Vec2> mix(frames, Vec2(0.f));
    // Each Vec2 takes one stereo frame of floats, the format `open` asks of a loopback device.
    if (context_) alcRenderSamplesSOFT(device_, mix.data(), frames);
    return mix;
}

bool parseValue(std::string_view name, const AudioClip*& clip) {
    // Asked first, so that an unknown name gives false instead of a LoadError.
    if (!Audio::hasClip(std::string(name))) return false;
    clip = &audio().clip(std::string(name));
    return true;
}

bool parseValue(std::string_view names, std::vector<const AudioClip*>& clips) {
    clips.clear();
    // Each name gets an empty slot to fill, and the first unknown one ends the walk.
    return std::ranges::all_of(words(names),
                               [&](std::string_view name) { return parseValue(name, clips.emplace_back()); });
}

}  // namespace brakmoor
