// A stand-in for the system's notifications. A desktop shows none, but they are kept until their time has
// come.
#pragma once

#include <vector>

#include "platform/services/NotificationService.h"

namespace brakmoor {

/// Keeps them in notifications.json in the data folder.
class LocalNotificationService final : public NotificationService {
public:
    LocalNotificationService();

    void registerChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    int send(const Notification& notification, const std::string& channelId) override;
    void cancelAll() override;
    std::optional<Notification> openingNotification() override { return opening; }

    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::optional<Notification> opening;

private:
    void save() const;

    int lastId_ = 0;
};

}  // namespace brakmoor
