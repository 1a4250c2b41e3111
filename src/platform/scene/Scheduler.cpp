/*
 * Walks the delayed calls and the routines and lets isOver decide from each one's Wait whether it
 * is due. Ending something just marks it: a call loses its owner, and a task is stopped or falls
 * behind its owner's routineEpoch_. dropEnded frees the marked entries later, so callbacks may
 * start, stop or cancel others while a list is being walked.
 */
#include "platform/scene/Scheduler.h"

#include "platform/Process.h"
#include "platform/base/Log.h"

namespace brakmoor {
namespace {

/// Sixty steps of 1/60 s must count as a second although they are rounded.
constexpr double kClockTolerance = 1e-5;

bool isOver(const Wait& wait, const FrameTime& time) {
    if (wait.frame == time.frame) return false;
    switch (wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::GameTime:
            return time.exactNow + kClockTolerance >= wait.deadline;
        case Wait::Kind::RealTime:
            return time.exactRealNow + kClockTolerance >= wait.deadline;
        case Wait::Kind::Condition:
            return wait.condition();
        case Wait::Kind::EndOfFrame:
            // Never over here, because resumeWaiting(true) picks these out by their kind.
            break;
    }
    return false;
}

}  // namespace

RoutineId Scheduler::start(Component& owner, Routine routine) {
    // Ids count from 1, which leaves 0 to name none. The list keeps this reference valid if the
    // routine starts others during its first run.
    Task& task = tasks_.emplace_back(RoutineId{++lastId_}, owner, owner.routineEpoch_, std::move(routine));
    resume(task);
    return task.id;
}

void Scheduler::stop(RoutineId id) {
    const auto task = std::ranges::find(tasks_, id, &Task::id);
    if (task != tasks_.end()) task->stopped = true;
}

void Scheduler::schedule(Component& owner, std::string_view name, float delay, std::function<void()> call) {
    calls_.push_back({owner, std::string(name), seconds(delay), std::move(call)});
}

void Scheduler::schedule(Component& owner, std::string_view name, float delay, void (Component::*method)()) {
    calls_.push_back({owner, std::string(name), seconds(delay), {}, method});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls_) {
        // An empty name matches all calls of this owner.
        if (call.owner == &owner && (name.empty() || call.name == name)) call.owner = nullptr;
    }
}

void Scheduler::resume(Task& task) {
    guarded(*task.owner, [&] {
        task.routine.resume();
        task.routine.rethrowFailure();
    });
}

void Scheduler::runDue() {
    const FrameTime& time = frameTime();
    for (DelayedCall& call : calls_) {
        if (!call.owner || !isOver(call.wait, time)) continue;
        // The owner is taken out before the call runs, so it fires once even if it throws. A call
        // that schedules itself again adds an entry that this loop still reaches, but isOver
        // refuses it because its wait was made in this frame.
        Component& owner = *std::exchange(call.owner, nullptr);
        guarded(owner, [&] { call.method ? (owner.*call.method)() : call.call(); });
    }
    resumeWaiting(false);
}

void Scheduler::resumeWaiting(bool endOfFrame) {
    const FrameTime& time = frameTime();
    auto task = tasks_.begin();
    // Those started meanwhile are left for the next round, or a routine that restarts itself would never end.
    for (std::size_t left = tasks_.size(); left > 0; --left, ++task) {
        if (task->ended()) continue;
        const Wait& wait = task->routine.waitingFor();
        bool due = false;
        task->stopped = true;  // and stays so if its condition throws
        guarded(*task->owner, [&] {
            due = endOfFrame ? wait.kind == Wait::Kind::EndOfFrame : isOver(wait, time);
            task->stopped = false;
        });
        if (due) resume(*task);
    }
    dropEnded();
}

void Scheduler::dropEnded() {
    tasks_.remove_if([](const Task& task) { return task.ended(); });
    calls_.remove_if([](const DelayedCall& call) { return !call.owner; });
}

}  // namespace brakmoor
