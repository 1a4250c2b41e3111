// Keyframe animation of objects, written beside them in XML:
//
//   <Animator play="appear">
//     <clip name="appear" length="1.5" loop="false" clock="real">
//       <track target="card" property="position" keys="0 0 -200, 0.4 0 0" ease="OutBack"/>
//       <event time="1.5" call="cardShown"/>
//     </clip>
//
// A key is a time and one to four values. Without `ease` the values run smoothly through the keys; with it,
// from each key to the next in that way. The properties are position, x, y, z, rotation (three angles, or one
// about z), scale, active (0 or 1), and whatever an Animatable component of the target offers.
#pragma once

#include <optional>

#include "platform/animation/Easing.h"
#include "platform/animation/Stopwatch.h"
#include "platform/base/Curve.h"
#include "platform/scene/Action.h"

namespace brakmoor {

/// A component with values of its own that a track may drive.
class Animatable {
public:
    using Setter = std::function<void(Vec4)>;

    /// Empty for a property that is not this component's.
    virtual Setter animatedProperty(std::string_view name) = 0;

protected:
    ~Animatable() = default;
};

class Animator : public Component {
public:
    /// Starts the clip from its beginning, in place of any other.
    void play(const std::string& clipName);

private:
    struct Track {
        Handle<Object> target;
        Animatable::Setter set;
        std::vector<float> times;
        std::vector<Vec4> values;
        std::vector<Curve> smooth;
        std::optional<Ease> ease;

        void bind(Bindings& scene);
        Vec4 at(float time) const;
    };

    struct Cue {
        float time = 0.f;
        Action call;

        void bind(Bindings& scene);
    };

    struct Clip {
        std::string name;
        float length = 0.f;
        bool loop = false;
        TimeBase clock = TimeBase::Game;
        std::vector<Track> tracks;
        std::vector<Cue> events;

        void bind(Bindings& scene);
    };

    void bind(Bindings& scene) override;
    void onEnable() override;
    void pose() override;
    /// Ahead of inverse kinematics, which starts from the animated pose.
    int order() const override { return -1; }
    void showPose() const;

    std::vector<Clip> clips_;
    std::string firstClip_;
    const Clip* playing_ = nullptr;
    float time_ = 0.f;
    bool justBegun_ = false;
};

}  // namespace brakmoor
