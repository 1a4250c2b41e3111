// The names of an enumeration's values, taken from the compiler so that no list is written twice.
// Works for scoped enumerations whose values lie in 0..47.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace brakmoor {
namespace detail {

inline constexpr int kEnumLimit = 48;

template <auto value>
constexpr std::string_view spelledName() {
    // Ends in "value = Type::Name;" or "...]"; a number without a name is spelled "(Type)7".
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... numbers>
constexpr auto spelledNames(std::integer_sequence<int, numbers...>) {
    return std::array{spelledName<static_cast<E>(numbers)>()...};
}

template <class E>
inline constexpr auto kEnumNames = spelledNames<E>(std::make_integer_sequence<int, kEnumLimit>());

}  // namespace detail

/// The value with that number, if the enumeration has one.
template <class E>
constexpr std::optional<E> enumFromNumber(long long number) {
    if (number < 0 || number >= detail::kEnumLimit || detail::kEnumNames<E>[number].empty())
        return std::nullopt;
    return static_cast<E>(number);
}

/// The value's name as it is spelled in the code; empty for a number without one.
template <class E>
constexpr std::string_view enumName(E value) {
    const int number = static_cast<int>(value);
    return enumFromNumber<E>(number) ? detail::kEnumNames<E>[number] : std::string_view();
}

bool equalsIgnoringCase(std::string_view left, std::string_view right);

/// The value with that name, whatever its case.
template <class E>
std::optional<E> parseEnum(std::string_view name) {
    for (int number = 0; number < detail::kEnumLimit && !name.empty(); ++number) {
        if (equalsIgnoringCase(detail::kEnumNames<E>[number], name)) return static_cast<E>(number);
    }
    return std::nullopt;
}

template <class E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (int number = 0; number < detail::kEnumLimit; ++number) {
        if (const auto value = enumFromNumber<E>(number)) values.push_back(*value);
    }
    return values;
}

}  // namespace brakmoor
