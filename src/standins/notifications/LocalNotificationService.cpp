/*
 * Keeps pending notifications in memory and writes the whole list to a JSON file after each send
 * or cancelAll. The constructor reads it back and takes up only those still to come, while the id
 * counter carries on from the last run.
 */
#include "standins/notifications/LocalNotificationService.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/system/Clock.h"

namespace brakmoor {
namespace {

struct KeptNotification {
    std::string title;
    std::string text;
    std::string fireTime;
    std::optional<std::string> intentData;

    void fields(auto& field) {
        field("title", title);
        field("text", text);
        field("fireTime", fireTime);
        field("intentData", intentData);
    }
};

struct Schedule {
    int lastId = 0;
    std::vector<KeptNotification> notifications;

    void fields(auto& field) {
        field("lastId", lastId);
        field("notifications", notifications);
    }
};

std::string scheduleFile() {
    return dataFolder() + "/notifications.json";
}

}  // namespace

LocalNotificationService::LocalNotificationService() {
    // A file that is missing or does not parse gives an empty schedule, with ids starting over.
    const Schedule schedule = readJson<Schedule>(readFile(scheduleFile()).value_or("")).value_or(Schedule());
    lastId_ = schedule.lastId;
    for (const KeptNotification& kept : schedule.notifications) {
        const std::optional<LocalTime> fireTime = parseDate(kept.fireTime);
        // An empty optional compares less than any time, so an entry whose date does not parse is
        // dropped along with the past ones, and the dereference is reached only with a value.
        if (fireTime > localNow()) scheduled.push_back({kept.title, kept.text, *fireTime, kept.intentData});
    }
}

int LocalNotificationService::send(const Notification& notification, const std::string&) {
    scheduled.push_back(notification);
    // The sum is made in long long, since adding to the largest int would overflow before
    // saturated could limit it.
    lastId_ = saturated(lastId_ + 1LL);
    save();
    return lastId_;
}

void LocalNotificationService::cancelAll() {
    scheduled.clear();
    save();
}

void LocalNotificationService::save() const {
    Schedule schedule{lastId_};
    for (const Notification& one : scheduled) {
        schedule.notifications.push_back({one.title, one.text, formatDateTime(one.fireTime), one.intentData});
    }
    if (!writeFile(scheduleFile(), writeJson(schedule))) logWarning("The notifications could not be saved.");
}

}  // namespace brakmoor
