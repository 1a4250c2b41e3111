/*
 * Writes points in time as ISO 8601 texts and reads them back. formatUtc extends what
 * formatDateTime writes, which in turn extends formatDate. parseDate compares its input with the
 * output of both local formats.
 */
#include "platform/system/Dates.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"

namespace brakmoor {

using namespace std::chrono;

std::string formatDate(LocalTime time) {
    const year_month_day date(floor<days>(time));
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string formatDateTime(LocalTime time) {
    const hh_mm_ss clock(floor<seconds>(time - dateOf(time)));
    return fmt::format("{}T{:02}:{:02}:{:02}", formatDate(time), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::string formatUtc(UtcTime time) {
    std::string fraction = fmt::format(".{:03}", (time - floor<seconds>(time)).count());
    // Keeps all up to the last character that is neither point nor zero: .250 becomes .25. For
    // .000 the search gives npos, and npos + 1 wraps to 0, so everything goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return formatDateTime(LocalTime(time.time_since_epoch())) + fraction + "Z";
}

std::optional<LocalTime> parseDate(std::string_view text) {
    const auto number = [text](std::size_t start, std::size_t length) {
        int value = 0;
        // A field past the end or unreadable counts as 0: a date alone means midnight, while a
        // month or day of 0 fails ok().
        return start < text.size() && parseValue(text.substr(start, length), value) ? value : 0;
    };
    const year_month_day date(year(number(0, 4)), month(number(5, 2)), day(number(8, 2)));
    if (!date.ok()) return std::nullopt;
    const LocalTime time =
        local_days(date) + hours(number(11, 2)) + minutes(number(14, 2)) + seconds(number(17, 2));
    // Writing it back checks the separators, the ranges and the length in one go.
    if (text != formatDate(time) && text != formatDateTime(time)) return std::nullopt;
    return time;
}

}  // namespace brakmoor
