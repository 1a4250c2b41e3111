/*
 * Plays sound effects from one pool per AudioType, taking the clips of a pool in turn and dropping
 * calls that come too soon. The order of setup matters: bind reads the pools, createSources gives
 * each clip a source, and only then do play and setVolume have something to act on.
 */
#include "widgets/sound/AudioPool.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {

void AudioPool::bind(Bindings& scene) {
    scene.required("type", type);
    scene.required("clips", clips);
    scene.value("minInterval", minInterval);
}

void AudioPool::play() {
    // The empty test also keeps the modulo below from dividing by zero. Since the comparison
    // includes equality, a minInterval of 0 still drops a second call within the same frame.
    if (sources.empty() || frameTime().now - lastPlay <= minInterval) return;
    lastPlay = frameTime().now;
    sources[index]->play();
    // Three sources play as 0, 1, 2, 0. A dropped call does not use up a turn.
    index = (index + 1) % sources.size();
}

void AudioPool::setVolume(float newVolume) {
    for (const Handle<AudioSource>& source : sources) {
        source->volume = newVolume;
    }
}

void AudioPools::bind(Bindings& scene) {
    std::vector<AudioPool> pools;
    scene.records("pool", pools);
    for (const AudioPool& pool : pools) {
        // A later record of the same type replaces the earlier one.
        audioList_[pool.type] = pool;
    }
}

void AudioPools::createSources(Object& parent) {
    for (auto& [type, pool] : audioList_) {
        for (const AudioClip* clip : pool.clips) {
            AudioSource& source = Object::create(clip->name, &parent).add<AudioSource>();
            source.clip = clip;
            // Sources are appended, so a second call would double them.
            pool.sources.emplace_back(source);
        }
    }
}

void AudioPools::play(AudioType type) {
    if (const auto pool = audioList_.find(type); pool != audioList_.end()) pool->second.play();
}

void AudioPools::setVolume(float newVolume) {
    for (auto& [type, pool] : audioList_) {
        pool.setVolume(newVolume);
    }
}

}  // namespace brakmoor
