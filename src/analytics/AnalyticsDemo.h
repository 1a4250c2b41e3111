// Exercises the analytics library for a developer, in the scene "analytics_demo". It wipes the preference
// store, so run it on a scratch data folder.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class Text;

class AnalyticsDemo : public Component {
private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;

    Handle<Text> idfaLabel_;
};

}  // namespace brakmoor
