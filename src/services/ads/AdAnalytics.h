// Logs the advertising service's set-up, banners and impressions as analytics events.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class AdAnalytics : public Component {
protected:
    void onEnable() override;
    void start() override;
};

}  // namespace brakmoor
