// A piece of behaviour on an object, with the calls the engine makes over its life.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace brakmoor {

class Bindings;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// Enabled, on an active object.
    bool isRunning() const { return running_; }

    /// Runs the first step at once. The routine ends when the object is switched off or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines() { ++routineEpoch_; }

    /// Calls `call` after that much game time, also when the object is switched off by then.
    void invoke(std::string_view name, float delay, std::function<void()> call);
    /// Allocates nothing, unlike a call that captures.
    template <class T>
    void invoke(std::string_view name, float delay, void (T::*method)()) {
        invokeMethod(name, delay, static_cast<void (Component::*)()>(method));
    }
    /// Without a name, cancels all of this component's delayed calls.
    void cancelInvoke(std::string_view name = {});

protected:
    /// While the tree is built, before any `bind`: may add children that others will refer to.
    virtual void build(const Node&) {}
    /// Says what the component takes from its XML element. Not called for components added from code.
    virtual void bind(Bindings&) {}
    /// Once, when the object is first active. All that come alive together awake before any is enabled.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void start() {}
    // A component that leaves one of these three alone is taken off that list, so never call the base's.
    virtual void update() { idleSteps_ |= 1u << Step::Update; }
    virtual void lateUpdate() { idleSteps_ |= 1u << Step::LateUpdate; }
    /// After all late updates: keyframe animation and inverse kinematics.
    virtual void pose() { idleSteps_ |= 1u << Step::Pose; }
    virtual void onDisable() {}
    /// Only for a component that awoke.
    virtual void onDestroy() {}
    /// The app goes to the background (true) or comes back (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    /// Within each step lower numbers run first; equal ones in the order they started.
    virtual int order() const { return 0; }

    /// Subscribes until the component is next disabled; call it from onEnable.
    template <class... Arguments>
    void listen(Event<Arguments...>& event, typename Event<Arguments...>::Handler handler) {
        subscriptions_.push_back(event.subscribe(std::move(handler)));
    }
    template <class... Arguments, class T, class... Parameters>
    void listen(Event<Arguments...>& event, void (T::*method)(Parameters...)) {
        listen(event, [this, method](Arguments... values) { (static_cast<T*>(this)->*method)(values...); });
    }
    /// Subscribes for the component's whole life, switched off or not; call it from awake. Something that
    /// is switched on and off often, as a pooled vehicle is, then allocates nothing for it.
    template <class... Arguments>
    void listenAlways(Event<Arguments...>& event, typename Event<Arguments...>::Handler handler) {
        lifelongSubscriptions_.push_back(event.subscribe(std::move(handler)));
    }
    template <class... Arguments, class T, class... Parameters>
    void listenAlways(Event<Arguments...>& event, void (T::*method)(Parameters...)) {
        listenAlways(event,
                     [this, method](Arguments... values) { (static_cast<T*>(this)->*method)(values...); });
    }

private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    friend class SceneBuilder;
    friend class Bindings;

    enum Step { Update, LateUpdate, Pose, StepCount };
    struct NamedHandler {
        std::string name;
        std::function<void(const struct Signal&)> call;
    };

    void awakeIfDue();
    void refreshRunning();
    void invokeMethod(std::string_view name, float delay, void (Component::*method)());

    Object* object_ = nullptr;
    std::vector<Subscription> subscriptions_;
    std::vector<Subscription> lifelongSubscriptions_;
    std::vector<NamedHandler> handlers_;
    unsigned routineEpoch_ = 0;
    unsigned idleSteps_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool awoke_ = false;
    bool started_ = false;
};

}  // namespace brakmoor
