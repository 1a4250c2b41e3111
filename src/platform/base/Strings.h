// Text helpers and the reading of values from text. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace brakmoor {

std::string_view trimmed(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> words(std::string_view text);
std::string replaceAll(std::string text, std::string_view what, std::string_view with);
/// Changes ASCII letters only.
std::string lowerCase(std::string_view text);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// "1,234,567".
std::string groupDigits(long long number);

/// A 64-bit FNV-1a hash; pass an earlier result as `seed` to go on from it.
std::uint64_t hashText(std::string_view text, std::uint64_t seed = 0xcbf29ce484222325ULL);

// Each reads the whole text as one value and returns false when it is none.
// A type makes itself readable from XML by adding an overload.
bool parseValue(std::string_view text, std::string& value);
bool parseValue(std::string_view text, bool& value);
bool parseValue(std::string_view text, int& value);
bool parseValue(std::string_view text, std::int64_t& value);
bool parseValue(std::string_view text, float& value);
/// "x y", or one number for both; likewise for the longer vectors.
bool parseValue(std::string_view text, Vec2& value);
bool parseValue(std::string_view text, Vec3& value);
bool parseValue(std::string_view text, Vec4& value);
/// "#rrggbb", "#rrggbbaa" or "r g b [a]" in 0..1.
bool parseValue(std::string_view text, Color& value);

template <class E>
requires std::is_enum_v<E>
bool parseValue(std::string_view text, E& value) {
    const auto parsed = parseEnum<E>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// Numbers and names are parted by white space; vectors and colours by commas.
template <class T>
bool parseValue(std::string_view text, std::vector<T>& values) {
    constexpr bool kOneWord = std::is_scalar_v<T> || std::is_same_v<T, std::string>;
    values.clear();
    if (trimmed(text).empty()) return true;
    for (const std::string_view piece : kOneWord ? words(text) : split(text, ',')) {
        T value{};
        if (!parseValue(trimmed(piece), value)) return false;
        values.push_back(std::move(value));
    }
    return true;
}

}  // namespace brakmoor
