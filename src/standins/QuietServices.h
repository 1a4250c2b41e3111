// Stand-ins for the services that have nothing to show on a desktop.
#pragma once

#include <vector>

#include "platform/services/Answers.h"
#include "platform/services/NotificationService.h"
#include "platform/services/SocialService.h"

namespace brakmoor {

class LocalSocialService final : public SocialService {
public:
    bool isInitialised() const override { return initialised_; }
    void initialise(std::function<void()> completed) override {
        initialised_ = true;
        answerLater(std::move(completed));
    }

private:
    bool initialised_ = false;
};

/// Keeps what was scheduled and shows none of it.
class LocalNotificationService final : public NotificationService {
public:
    void registerChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    int send(const Notification& notification, const std::string&) override {
        scheduled.push_back(notification);
        return ++lastId_;
    }
    void cancelAll() override { scheduled.clear(); }
    std::optional<Notification> openingNotification() override { return opening; }

    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::optional<Notification> opening;

private:
    int lastId_ = 0;
};

}  // namespace brakmoor
