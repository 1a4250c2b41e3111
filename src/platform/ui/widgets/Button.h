// A widget that calls its handlers when it is tapped.
#pragma once

#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

class Button : public Widget {
public:
    /// Calls the handler of the XML, then those added from code.
    void click() override;
    void addClickHandler(std::function<void()> handler);
    /// Of those added from code.
    void clearClickHandlers() { handlers_.clear(); }

protected:
    void bind(Bindings& scene) override;
    void update() override { showFeedback(); }

private:
    Action onClick_;
    Event<> clicked_;
    std::vector<Subscription> handlers_;
};

}  // namespace brakmoor
