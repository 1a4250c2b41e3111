// Notifications that the system shows at a set time, also while the app is closed.
#pragma once

#include <optional>
#include <string>

#include "platform/system/Dates.h"

namespace brakmoor {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    int lockScreenVisibility = 0;
};

struct Notification {
    std::string title;
    std::string text;
    LocalTime fireTime;
    /// Handed back to the app when the player taps the notification.
    std::optional<std::string> intentData;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id.
    virtual int send(const Notification& notification, const std::string& channelId) = 0;
    virtual void cancelAll() = 0;
    /// The one whose tap opened the app.
    virtual std::optional<Notification> openingNotification() = 0;
};

}  // namespace brakmoor
