// Points in time and their ISO 8601 texts, whatever the locale.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brakmoor {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// What a wall clock at the player's place shows. Add std::chrono::days, hours or seconds to it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The midnight that begins that day.
inline LocalTime dateOf(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}
/// The number of midnights from one to the other; negative when `to` lies on an earlier day.
inline int daysBetween(LocalTime from, LocalTime to) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(dateOf(to) - dateOf(from)).count());
}
inline std::chrono::weekday weekdayOf(LocalTime time) {
    return std::chrono::weekday(std::chrono::floor<std::chrono::days>(time));
}

/// "2024-03-06".
std::string formatDate(LocalTime time);
/// "2024-03-06T12:30:05".
std::string formatDateTime(LocalTime time);
/// "2024-03-06T12:30:05.25Z": the fraction has no trailing zeros, and is left out when it is zero.
std::string formatUtc(UtcTime time);
/// Reads what formatDate or formatDateTime wrote.
std::optional<LocalTime> parseDate(std::string_view text);

}  // namespace brakmoor
