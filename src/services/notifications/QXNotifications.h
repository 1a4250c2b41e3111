// The game's local notifications, all on one channel. The first call sets the channel up.
#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/system/Dates.h"

namespace brakmoor::QXNotifications {

void Init();
/// Returns the notification's id.
int Schedule(LocalTime fireTime, const std::string& title, const std::string& message,
             const std::string& intentData);
void CancelAllNotifications();

/// Raised during the set-up, with its data, if a notification opened the app.
Event<const std::string&>& OnOpenedFromNotification();

}  // namespace brakmoor::QXNotifications
