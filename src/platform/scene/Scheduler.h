// Keeps the routines and delayed calls of all components and runs them when they are due.
#pragma once

#include <list>
#include <memory_resource>

#include "platform/scene/Component.h"

namespace brakmoor {

class Scheduler {
public:
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);

    void schedule(Component& owner, std::string_view name, float delay, std::function<void()> call);
    void schedule(Component& owner, std::string_view name, float delay, void (Component::*method)());
    void cancel(const Component& owner, std::string_view name);

    /// Delayed calls, then routines.
    void runDue();
    void runEndOfFrame() { resumeWaiting(true); }
    /// Frees what has ended. Never called while a routine runs, which is what lets a routine end itself.
    void dropEnded();

private:
    struct Task {
        RoutineId id;
        Handle<Component> owner;
        unsigned epoch;
        Routine routine;
        bool stopped = false;

        bool ended() const { return stopped || !owner || owner->routineEpoch_ != epoch || routine.done(); }
    };

    struct DelayedCall {
        Handle<Component> owner;
        std::string name;
        Wait wait;
        std::function<void()> call;
        /// Called on the owner in place of `call`, if set.
        void (Component::*method)() = nullptr;
    };

    static void resume(Task& task);
    void resumeWaiting(bool endOfFrame);

    /// The lists' nodes, which are reused once freed.
    std::pmr::unsynchronized_pool_resource nodes_;
    std::pmr::list<Task> tasks_{&nodes_};
    std::pmr::list<DelayedCall> calls_{&nodes_};
    std::uint64_t lastId_ = 0;
};

}  // namespace brakmoor
