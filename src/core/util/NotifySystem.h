// Checks conditions at an interval and calls a handler whenever one changes.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace brakmoor {

struct NotifyWatcher {
    std::function<bool()> conditionHandler;
    std::function<void()> whenTrueHandler;
    std::function<void()> whenFalseHandler;
    bool lastStatus = false;
    /// Set it once the handlers are in place.
    bool isReady = false;
};

class NotifySystem : public Component {
public:
    /// A new watcher, which lives as long as the app runs.
    static NotifyWatcher& Notify();

    /// Seconds.
    float checkInterval = 1.f;

protected:
    void bind(Bindings& scene) override;
    void start() override { startRoutine(watch()); }

private:
    Routine watch();
};

}  // namespace brakmoor
