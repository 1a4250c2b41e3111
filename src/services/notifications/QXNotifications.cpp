/*
 * Schedules and cancels local notifications through the platform's service, after a one-time
 * set-up. Schedule and CancelAllNotifications run Init themselves, so callers need not. The ready
 * flag and the opened event share one Wrapper in the process state.
 */
#include "services/notifications/QXNotifications.h"

#include <utility>

#include "platform/Process.h"
#include "platform/services/NotificationService.h"

namespace brakmoor::QXNotifications {
namespace {

constexpr const char* kChannelId = "bkt_notifications";

struct Wrapper {
    bool isReady = false;
    Event<const std::string&> opened;
};

}  // namespace

void Init() {
    // The flag is set before the event below is raised, so a listener that schedules a
    // notification does not start the set-up again.
    if (std::exchange(state<Wrapper>().isReady, true)) return;
    auto& notifications = service<NotificationService>();
    notifications.registerChannel({.id = kChannelId,
                                   .title = "Brakmoor: Moto",
                                   .description = "Brakmoor: Moto Description",
                                   .importance = NotificationImportance::High});
    // No opening notification and one without data both end up as an empty string, and then no
    // event is raised.
    const std::string data =
        notifications.openingNotification().value_or(Notification()).intentData.value_or("");
    if (!data.empty()) OnOpenedFromNotification().raise(data);
}

int Schedule(LocalTime fireTime, const std::string& title, const std::string& message,
             const std::string& intentData) {
    Init();
    Notification notification{title, message, fireTime};
    if (!intentData.empty()) notification.intentData = intentData;
    return service<NotificationService>().send(notification, kChannelId);
}

void CancelAllNotifications() {
    Init();
    service<NotificationService>().cancelAll();
}

// Does not run Init, so that a listener can subscribe before the event is raised.
Event<const std::string&>& OnOpenedFromNotification() {
    return state<Wrapper>().opened;
}

}  // namespace brakmoor::QXNotifications
