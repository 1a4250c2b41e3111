/*
 * Plays keyframe clips on scene objects. Binding checks the clips and resolves each track's
 * property name to a setter, so that a frame only has to work out values and hand them over.
 * `play` picks a clip and shows its start; `pose` then moves the time on, shows the new pose and
 * calls the events it passed. The two share `playing_`, `time_` and `justBegun_`.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Log.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

// `width` is the number of values in each key. The object's own properties come first, so a
// component cannot take over a name such as "scale". The setters hold a bare reference to the
// target, so the caller must check that it still exists.
Animatable::Setter findSetter(Object& target, std::string_view property, std::size_t width) {
    if (property == "position") {
        return [&target, width](Vec4 value) {
            target.setLocalPosition({value.x, value.y, width > 2 ? value.z : target.localPosition().z});
        };
    }
    if (property == "x" || property == "y" || property == "z") {
        // 'y' - 'x' is 1, the index of y. The position is read afresh on each call, so separate
        // tracks can drive x and y of one object.
        return [&target, axis = property[0] - 'x'](Vec4 value) {
            Vec3 position = target.localPosition();
            position[axis] = value.x;
            target.setLocalPosition(position);
        };
    }
    if (property == "rotation") {
        return [&target, width](Vec4 value) {
            target.setLocalEuler(width == 1 ? Vec3(0.f, 0.f, value.x) : Vec3(value));
        };
    }
    if (property == "scale") {
        return [&target, width](Vec4 value) {
            target.setLocalScale(width == 1 ? Vec3(value.x)
                                            : Vec3(value.x, value.y, width > 2 ? value.z : 1.f));
        };
    }
    if (property == "active") return [&target](Vec4 value) { target.setActive(value.x > 0.f); };

    for (const auto& component : target.components()) {
        auto* animatable = dynamic_cast<Animatable*>(component.get());
        if (auto setter = animatable ? animatable->animatedProperty(property) : nullptr) return setter;
    }
    return nullptr;
}

}  // namespace

void Animator::Track::bind(Bindings& scene) {
    const Node& node = scene.node();
    target = scene.object();
    if (node.has("target")) scene.reference("target", target);

    const auto keys = node.get<std::vector<std::vector<float>>>("keys");
    // A first key of "0 0 -200" is a time and two values, so the width is 2. Missing or empty keys
    // give 0 and fail below.
    const std::size_t width = keys.empty() || keys[0].empty() ? 0 : keys[0].size() - 1;
    if (width < 1 || width > 4) node.fail("needs keys of a time and one to four values");
    for (const std::vector<float>& key : keys) {
        if (key.size() != width + 1) node.fail("needs as many values in every key");
        // Times must rise strictly: `at` searches them by halving and divides by the gap between
        // neighbours.
        if (!times.empty() && key[0] <= times.back()) node.fail("needs its keys in order of time");
        times.push_back(key[0]);
        // Writes through x into the Vec4's four adjacent floats; the width limit above keeps the
        // copy inside. Values not given stay 0.
        std::copy(key.begin() + 1, key.end(), &values.emplace_back(0.f).x);
    }

    const std::string property = node.get("property");
    set = findSetter(*target, property, width);
    if (!set) node.fail(fmt::format("finds no property \"{}\" on {}", property, target->path()));

    if (node.has("ease")) ease = node.get<Ease>("ease");
    // A switch holds each key's value until the next, which is what `at` gives with neither curves nor ease.
    if (ease || property == "active") return;
    for (std::size_t channel = 1; channel <= width; ++channel) {
        std::vector<Vec2> points;
        points.reserve(keys.size());
        for (const std::vector<float>& key : keys) {
            points.emplace_back(key[0], key[channel]);
        }
        smooth.emplace_back(std::move(points));
    }
}

Vec4 Animator::Track::at(float time) const {
    if (!smooth.empty()) {
        Vec4 value(0.f);
        for (int channel = 0; channel < std::ssize(smooth); ++channel) {
            value[channel] = smooth[channel](time);
        }
        return value;
    }
    // The index of the first key later than `time`. With keys at 0 and 0.4, a time of 0.1 gives 1,
    // and the ease receives 0.25 of the way from key 0 to key 1.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || !ease) return values[next - 1];
    return glm::mix(values[next - 1], values[next],
                    eased(*ease, inverseLerp(times[next - 1], times[next], time)));
}

void Animator::Cue::bind(Bindings& scene) {
    scene.required("time", time);
    scene.action("call", call);
}

void Animator::Clip::bind(Bindings& scene) {
    scene.required("name", name);
    scene.value("loop", loop);
    scene.value("clock", clock);
    scene.records("track", tracks);
    scene.records("event", events);
    for (const Track& track : tracks) {
        length = std::max(length, track.times.back());
    }
    for (const Cue& event : events) {
        length = std::max(length, event.time);
    }
    // Read after the loops, so that a written length replaces the one found from the last key or
    // event.
    scene.value("length", length);
    if (loop && length <= 0.f) scene.node().fail("cannot loop without a length");
}

void Animator::bind(Bindings& scene) {
    scene.records("clip", clips_);
    scene.handler("play", &Animator::play);
    // A wrong first clip stops the loading here, whereas `play` only logs an unknown name.
    if (scene.value("play", firstClip_) && std::ranges::count(clips_, firstClip_, &Clip::name) == 0) {
        scene.node().fail(fmt::format("has no clip \"{}\"", firstClip_));
    }
}

void Animator::onEnable() {
    if (!firstClip_.empty()) play(firstClip_);
}

void Animator::play(const std::string& clipName) {
    const auto clip = std::ranges::find(clips_, clipName, &Clip::name);
    if (clip == clips_.end()) return logError("{} has no clip \"{}\"", object().path(), clipName);
    // Points into `clips_`, which must not change once it is bound.
    playing_ = &*clip;
    time_ = 0.f;
    justBegun_ = true;
    showPose();
}

void Animator::showPose() const {
    for (const Track& track : playing_->tracks) {
        // The target may have been destroyed since binding, and the setter would still refer to
        // it.
        if (track.target) track.set(track.at(time_));
    }
}

void Animator::pose() {
    if (!playing_) return;
    const Clip& clip = *playing_;
    // Starting from -1 lets an event at time 0 fire in the first step. Later steps leave out their
    // starting time, so no event fires twice.
    const float before = std::exchange(justBegun_, false) ? -1.f : time_;
    const float reached = time_ + (clip.clock == TimeBase::Game ? frameTime().delta : frameTime().realDelta);
    const bool wrapped = clip.loop && reached >= clip.length;
    const float now = wrapped ? wrap(reached, clip.length) : std::min(reached, clip.length);
    time_ = now;
    showPose();
    // Cleared before the events are called, so that an event that starts another clip is not
    // undone.
    if (!clip.loop && reached >= clip.length) playing_ = nullptr;

    // In a loop of length 2, a step from 1.9 to 2.1 wraps to 0.1 and calls the events after 1.9
    // and those up to 0.1. `clip`, `before` and `now` are locals, so a call to `play` from an
    // event does not disturb the rest.
    for (const Cue& event : clip.events) {
        const bool passed =
            wrapped ? event.time > before || event.time <= now : event.time > before && event.time <= now;
        if (passed) event.call();
    }
}

}  // namespace brakmoor
