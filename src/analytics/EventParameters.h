// The named values of an analytics event, in their order: {{"level_id", 3}, {"ad_type", AdType::BANNER}}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Enum.h"

namespace brakmoor {

/// Absent, a flag, a number or a text; an enumeration becomes its name. Other kinds do not compile.
struct EventValue {
    EventValue() = default;
    EventValue(bool flag) : held(flag) {}
    EventValue(int number) : held(std::int64_t{number}) {}
    EventValue(std::int64_t number) : held(number) {}
    EventValue(float number) : held(number) {}
    EventValue(double number) : held(number) {}
    EventValue(std::string text) : held(std::move(text)) {}
    EventValue(std::string_view text) : held(std::string(text)) {}
    EventValue(const char* text) : held(std::string(text)) {}
    template <class E>
    requires std::is_enum_v<E> EventValue(E value) : EventValue(enumName(value)) {}
    template <class T>
    EventValue(const std::optional<T>& value) : EventValue(value ? EventValue(*value) : EventValue()) {}

    bool operator==(const EventValue&) const = default;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string> held;
};

struct EventParameter {
    // A constructor of its own keeps {{"key", "text"}} from being read as the two ends of one string.
    EventParameter(std::string name, EventValue content) : key(std::move(name)), value(std::move(content)) {}

    std::string key;
    EventValue value;
};

using EventParameters = std::vector<EventParameter>;

/// A key that is there already keeps its place.
void setParameter(EventParameters& parameters, const std::string& key, EventValue value);

/// One compact JSON object. Absent values are left out, and of equal keys the last value takes the first
/// place.
std::string encodeEventRecord(const EventParameters& members);

}  // namespace brakmoor
