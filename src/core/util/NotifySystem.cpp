/*
 * Polls the ready watchers in one shared list and calls a handler when a condition no longer
 * matches its last status.
 */
#include "core/util/NotifySystem.h"

#include <list>

#include "platform/Process.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

NotifyWatcher& NotifySystem::Notify() {
    // A std::list keeps earlier references valid as watchers are added.
    return state<std::list<NotifyWatcher>>().emplace_back();
}

void NotifySystem::bind(Bindings& scene) {
    scene.value("checkInterval", checkInterval);
}

Routine NotifySystem::watch() {
    while (true) {
        for (NotifyWatcher& watcher : state<std::list<NotifyWatcher>>()) {
            // lastStatus starts false, so a condition true at the first check calls
            // whenTrueHandler.
            if (!watcher.isReady || watcher.conditionHandler() == watcher.lastStatus) continue;
            watcher.lastStatus = !watcher.lastStatus;
            const auto& handler = watcher.lastStatus ? watcher.whenTrueHandler : watcher.whenFalseHandler;
            if (handler) handler();
        }
        co_await seconds(checkInterval);
    }
}

}  // namespace brakmoor
