/*
 * Sets a line of text at full opacity, then lowers the opacity frame by frame and switches the
 * object off once it reaches zero.
 */
#include "race_ui/hud/NotificationWidget.h"

#include "platform/Process.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {
namespace {

constexpr float kActiveDuration = 2.f;
constexpr float kFadeDuration = 0.5f;

}  // namespace

void NotificationWidget::bind(Bindings& scene) {
    scene.reference("label", notificationLabel_);
    widget_ = object().get<RectTransform>();
}

void NotificationWidget::Prepare(NotificationType newType, std::string_view text) {
    notificationLabel_->setText(text);
    // A near pass prepared at 10 s stays full until 12 s, is half faded at 12.25 s and goes at
    // 12.5 s.
    dissappearTime_ =
        frameTime().now + (newType == NotificationType::OPPOSITE_DIRECTION ? 0.f : kActiveDuration);
    widget_->opacity = 1.f;
    object().setActive(true);
}

void NotificationWidget::update() {
    widget_->opacity = 1.f - clamp01((frameTime().now - dissappearTime_) / kFadeDuration);
    if (widget_->opacity <= 0.f) object().setActive(false);
}

}  // namespace brakmoor
