/*
 * Keeps a component's running state in step with its own switch and its object's, and passes
 * routines and delayed calls to the Scheduler. A component that has not awoken cannot run, so
 * awakeIfDue has to come before refreshRunning.
 */
#include "platform/scene/Component.h"

#include "platform/Process.h"
#include "platform/base/Log.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace brakmoor {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshRunning();
}

void Component::awakeIfDue() {
    if (awoke_ || !object_->isActive()) return;
    // Set before the call, so that an awake which switches its object off and on does not awake
    // twice.
    awoke_ = true;
    guarded(*this, [this] { awake(); });
}

void Component::refreshRunning() {
    const bool shouldRun = awoke_ && enabled_ && object_->isActive();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        if (!started_) state<World>().waitingToStart_.emplace_back(this);
        guarded(*this, [this] { onEnable(); });
    } else {
        // Dropped before onDisable, so events raised in there no longer reach this component
        // through listen.
        subscriptions_.clear();
        guarded(*this, [this] { onDisable(); });
    }
}

RoutineId Component::startRoutine(Routine routine) {
    if (object_->isActive()) return state<Scheduler>().start(*this, std::move(routine));
    logError("{} cannot start a routine: {} is switched off", typeName(typeid(*this)), object_->path());
    return {};
}

void Component::stopRoutine(RoutineId id) {
    state<Scheduler>().stop(id);
}

void Component::invoke(std::string_view name, float delay, std::function<void()> call) {
    state<Scheduler>().schedule(*this, name, delay, std::move(call));
}

void Component::invokeMethod(std::string_view name, float delay, void (Component::*method)()) {
    state<Scheduler>().schedule(*this, name, delay, method);
}

void Component::cancelInvoke(std::string_view name) {
    state<Scheduler>().cancel(*this, name);
}

}  // namespace brakmoor
