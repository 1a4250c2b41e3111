// A line on the HUD that shows for a moment and fades.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class RectTransform;
class Text;

enum class NotificationType { NEAR_PASS, OPPOSITE_DIRECTION };

class NotificationWidget : public Component {
public:
    /// One about the opposite direction begins to fade at once.
    void Prepare(NotificationType newType, std::string_view text);

private:
    void bind(Bindings& scene) override;
    void update() override;

    Handle<Text> notificationLabel_;
    Handle<RectTransform> widget_;
    /// When it begins to fade, on the game clock.
    float dissappearTime_ = 0.f;
};

}  // namespace brakmoor
