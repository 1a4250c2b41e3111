// Commands that seed and check stored values, and move the calendar.
#include <fmt/core.h>

#include "Player.h"
#include "platform/storage/Preferences.h"
#include "services/application/ApplicationController.h"

namespace brakmoor {
namespace {

// An absolute difference: 0.50004 passes for 0.5, and 0.5002 does not.
constexpr double kRealTolerance = 1e-4;

/// The first word, and the rest.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    // Without a space, find gives npos; the minimum turns that into the whole length, so the rest
    // is empty and substr stays in range.
    const std::size_t end = std::min(text.find(' '), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

/// "KEY VALUE", where the value may have spaces.
std::pair<std::string_view, std::string_view> keyAndValue(std::string_view text) {
    const auto parts = firstWord(text);
    if (parts.first.empty() || parts.second.empty()) throw std::runtime_error("needs a key and a value");
    return parts;
}

/// A number where it reads as one; quotes make it a text.
PreferenceValue valueArgument(std::string_view text) {
    // Whole numbers are tried first, so "3" is stored as an integer and "3.5" as a real.
    if (std::int64_t whole = 0; parseValue(text, whole)) return whole;
    if (float real = 0.f; parseValue(text, real)) return real;
    // A lone quote mark is both first and last character; the length check leaves it as it is.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

std::string spelled(const PreferenceValue* value) {
    // A null pointer means that the key is not stored; it becomes a word so that checks and
    // messages can treat it like any value.
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "absent";
}

/// `wanted` is a value, "absent", "> NUMBER" or "< NUMBER".
bool matches(const std::string& stored, std::string_view wanted) {
    float number = 0.f;
    const bool isNumber = parseValue(stored, number);
    // "> 5" splits into the relation ">" and the bound "5". An absent key or a text is no number,
    // so it fails either relation.
    const auto [relation, bound] = firstWord(wanted);
    if (relation == ">") return isNumber && number > numberArgument(bound);
    if (relation == "<") return isNumber && number < numberArgument(bound);
    const PreferenceValue value = valueArgument(wanted);
    if (const auto* real = std::get_if<double>(&value))
        return isNumber && std::abs(number - *real) < kRealTolerance;
    // Whole numbers, texts and "absent" are compared by their spelling.
    return stored == spelled(&value);
}

/// Seconds, or a number followed by m, h or d.
std::chrono::seconds durationArgument(std::string_view text) {
    // "1.5h" gives 1.5 * 3600 = 5400 seconds. The number may be a fraction, but the result is
    // rounded to whole seconds.
    for (const auto& [unit, size] : {std::pair{'m', 60}, {'h', 3600}, {'d', 86400}}) {
        if (text.ends_with(unit))
            return std::chrono::seconds(roundToInt(numberArgument(text.substr(0, text.size() - 1)) * size));
    }
    return std::chrono::seconds(roundToInt(numberArgument(text)));
}

}  // namespace

void addStateCommands(Commands& commands) {
    commands["given"] = [](Player&, const std::string& argument) {
        const auto [key, value] = keyAndValue(argument);
        prefs().put(key, valueArgument(value));
    };
    commands["expect"] = [](Player&, const std::string& argument) {
        const auto [key, wanted] = keyAndValue(argument);
        // Spelled once, so the message shows exactly the text that was compared.
        const std::string stored = spelled(prefs().find(key));
        if (!matches(stored, wanted)) throw std::runtime_error("it is " + stored);
    };
    commands["print"] = [](Player&, const std::string& key) {
        // The whole argument is the key, spaces included.
        fmt::print("{} {}\n", key, spelled(prefs().find(key)));
    };
    commands["push"] = [](Player&, const std::string& payload) {
        ApplicationController::instance()->pushNotificationReceived(payload);
    };
    commands["skip"] = [](Player& player, const std::string& duration) {
        // Moves the clock without running a frame, so the game meets the jump at the next step.
        player.clock().advance(static_cast<double>(durationArgument(duration).count()));
    };
    commands["turnclock"] = [](Player& player, const std::string& duration) {
        player.clock().turn(durationArgument(duration));
    };
}

}  // namespace brakmoor
