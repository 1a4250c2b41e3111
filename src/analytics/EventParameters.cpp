/*
 * Encodes an event's parameters as one JSON object. encodeEventRecord first reduces the list to
 * distinct keys with setParameter, then writes each value through ValueEncoder, which picks the
 * form by the kind held.
 */
#include "analytics/EventParameters.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/data/Json.h"
#include "platform/storage/Secrets.h"

namespace brakmoor {
namespace {

/// The endpoint expects upper-case digits in \u escapes.
std::string encodeText(const std::string& text) {
    std::string quoted = jsonText(text);
    // Stepping by two skips the escaped character, so the second half of an escaped backslash is
    // not read as a new escape.
    for (std::size_t at = quoted.find('\\'); at != std::string::npos; at = quoted.find('\\', at + 2)) {
        char& lastDigit = quoted[quoted[at + 1] == 'u' ? at + 5 : at];
        if (lastDigit >= 'a' && lastDigit <= 'f') lastDigit += 'A' - 'a';
    }
    return quoted;
}

/// Rounds to that many significant digits, and writes the result as a double would be.
std::string encodeNumber(double number, int digits) {
    // JSON has no infinity or NaN, so those become 0. A float 0.1 widens to about 0.10000000149;
    // seven digits bring it back to 0.1 before the final formatting.
    const std::string rounded = fmt::format("{:.{}g}", std::isfinite(number) ? number : 0.0, digits);
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), number);
    return fmt::format("{:.15G}", number);
}

struct ValueEncoder {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    // Takes the double's path, so 42 stays 42, but ten to the fifteenth becomes 1E+15.
    std::string operator()(std::int64_t number) const { return (*this)(static_cast<double>(number)); }
    std::string operator()(float number) const { return encodeNumber(number, 7); }
    std::string operator()(double number) const { return encodeNumber(number, 15); }
    std::string operator()(const std::string& text) const { return encodeText(text); }
};

std::string hyphenatedUuid() {
    return fmt::format("{}-{}-{}-{}-{}", randomHex(4), randomHex(2), randomHex(2), randomHex(2),
                       randomHex(6));
}

}  // namespace

void setParameter(EventParameters& parameters, const std::string& key, EventValue value) {
    const auto found = std::ranges::find(parameters, key, &EventParameter::key);
    if (found == parameters.end()) {
        parameters.emplace_back(key, std::move(value));
    } else {
        found->value = std::move(value);
    }
}

std::string encodeEventRecord(const EventParameters& members) {
    EventParameters distinct;
    for (const auto& [key, value] : members) {
        // Skipping absent values first means a later absent one does not erase an earlier value of
        // the same key. Each empty key gets a fresh random name, so several of them do not
        // overwrite one another.
        if (value != EventValue()) setParameter(distinct, key.empty() ? hyphenatedUuid() : key, value);
    }
    std::string text;
    for (const auto& [key, value] : distinct) {
        text += (text.empty() ? "" : ",") + encodeText(key) + ":" + std::visit(ValueEncoder(), value.held);
    }
    return "{" + text + "}";
}

}  // namespace brakmoor
