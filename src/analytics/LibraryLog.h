// The analytics library's own messages. Their prefix keeps them from being captured as events.
#pragma once

#include <string_view>

#include "analytics/Analytics.h"
#include "platform/base/Log.h"

namespace brakmoor {

inline constexpr std::string_view kAnalyticsLogPrefix = "QX_ANALYTICS: ";

inline void logLibraryMessage(LogLevel level, std::string_view text) {
    if (Analytics::Builder().settings.LogLevel > level) return;
    writeLog({level == LogLevel::DEBUG ? LogType::Log : LogType::Error,
              std::string(kAnalyticsLogPrefix).append(text)});
}

}  // namespace brakmoor
