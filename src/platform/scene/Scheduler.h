// Keeps the routines and delayed calls of all components and runs them when they are due.
#pragma once

#include <list>

#include "platform/scene/Component.h"

namespace brakmoor {

class Scheduler {
public:
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);

    void schedule(Component& owner, std::string_view name, float delay, std::function<void()> call);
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
    };

    static void resume(Task& task);
    void resumeWaiting(bool endOfFrame);

    std::list<Task> tasks_;
    std::list<DelayedCall> calls_;
    std::uint64_t lastId_ = 0;
};

}  // namespace brakmoor
