// JSON to and from records. A record names its fields once, for reading and writing, and its header needs
// no include for that:
//
//     struct Room {
//         int Bet = 0;
//         void fields(auto& field) { field("Bet", Bet); }
//     };
//
// A field is a bool, a number, a text, an enumeration (written as its number, read by number or name), a
// Color, a Vec2, a record, or an optional, a list or a map of those. A list of pairs is a map that keeps its
// order. A key that is absent or null leaves its field as it was. Include this from source files only.
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Strings.h"

namespace brakmoor {

using Json = nlohmann::ordered_json;

/// A value of the wrong type or range; the text leads with the path to it.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Other programs may send keys we do not know; in our own files such a key is a typing error.
enum class UnknownKeys { Ignore, Refuse };

/// Safe for text from outside: nothing when it is malformed, nested too deeply or absurdly wide.
std::optional<Json> parseJson(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string jsonText(const Json& json);
/// Throws LoadError with the file and the line.
Json loadJson(std::string_view assetName);

namespace detail {

struct FieldProbe {
    void operator()(std::string_view, auto&) const {}
};
template <class T>
concept Record = requires(T record, FieldProbe probe) {
    record.fields(probe);
};
template <class T>
concept Optional = requires(T optional) {
    optional.has_value();
};
template <class T>
concept Map = requires {
    typename T::value_type::second_type;
};
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Color> ||
    std::is_same_v<T, Vec2> || std::is_same_v<T, Json>;

void readPlain(const Json& json, bool& value);
void readPlain(const Json& json, int& value);
void readPlain(const Json& json, std::int64_t& value);
void readPlain(const Json& json, float& value);
void readPlain(const Json& json, double& value);
void readPlain(const Json& json, std::string& value);
/// "#rrggbb[aa]", or an object of the bytes r, g, b and a, which is how it is written.
void readPlain(const Json& json, Color& value);
void readPlain(const Json& json, Vec2& value);
void readPlain(const Json& json, Json& value);
Json writePlain(float value);
Json writePlain(Color value);
Json writePlain(Vec2 value);
Json writePlain(const auto& value) {
    return value;
}

void expectJson(bool holds, const char* what);
void refuseUnknownKeys(const Json& object, const std::vector<std::string_view>& known);

}  // namespace detail

/// Throws JsonError, and may then have changed part of `value`.
template <class T>
void fromJson(const Json& json, T& value, UnknownKeys unknown = UnknownKeys::Ignore) {
    [[maybe_unused]] const auto readPart = [unknown](std::string_view name, const Json& part, auto& into) {
        try {
            fromJson(part, into, unknown);
        } catch (const JsonError& error) {
            throw JsonError("/" + std::string(name) + error.what());
        }
    };

    if constexpr (detail::Plain<T>) {
        detail::readPlain(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::optional<T> known;
        if (json.is_string()) known = parseEnum<T>(json.get_ref<const std::string&>());
        if (json.is_number_integer()) known = enumFromNumber<T>(json.get<long long>());
        detail::expectJson(known.has_value(), "one of the enumeration's values");
        value = *known;
    } else if constexpr (detail::Optional<T>) {
        fromJson(json, value.emplace(), unknown);
    } else if constexpr (detail::Record<T>) {
        detail::expectJson(json.is_object(), "an object");
        std::vector<std::string_view> known;
        auto readField = [&](std::string_view name, auto& field) {
            known.push_back(name);
            const auto found = json.find(std::string(name));
            if (found != json.end() && !found->is_null()) readPart(name, *found, field);
        };
        value.fields(readField);
        if (unknown == UnknownKeys::Refuse) detail::refuseUnknownKeys(json, known);
    } else if constexpr (detail::Map<T>) {
        detail::expectJson(json.is_object(), "an object");
        value.clear();
        for (const auto& [name, part] : json.items()) {
            std::pair<std::remove_const_t<typename T::value_type::first_type>,
                      typename T::value_type::second_type>
                entry{};
            detail::expectJson(parseValue(name, entry.first), "keys of another kind");
            readPart(name, part, entry.second);
            value.insert(value.end(), std::move(entry));
        }
    } else {
        detail::expectJson(json.is_array(), "an array");
        value.assign(json.size(), {});
        for (std::size_t index = 0; index < json.size(); ++index) {
            readPart(std::to_string(index), json[index], value[index]);
        }
    }
}

template <class T>
Json toJson(const T& value) {
    if constexpr (detail::Plain<T>) {
        return detail::writePlain(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (detail::Optional<T>) {
        return value ? toJson(*value) : Json();
    } else if constexpr (detail::Record<T>) {
        Json object = Json::object();
        auto writeField = [&](std::string_view name, const auto& field) {
            object[std::string(name)] = toJson(field);
        };
        // `fields` is not const only because reading shares it.
        const_cast<T&>(value).fields(writeField);
        return object;
    } else if constexpr (detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, part] : value) {
            const Json name = toJson(key);
            object[name.is_string() ? name.get<std::string>() : name.dump()] = toJson(part);
        }
        return object;
    } else {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(toJson(element));
        }
        return array;
    }
}

/// For data from outside: `defaults` with the text's values in it, or nothing when any part is unfit.
template <class T>
std::optional<T> readJson(std::string_view text, T defaults = {}) {
    const std::optional<Json> json = parseJson(text);
    if (!json) return std::nullopt;
    try {
        fromJson(*json, defaults);
        return defaults;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
std::string writeJson(const T& value) {
    return jsonText(toJson(value));
}

/// For the game's own files: any fault, an unknown key too, throws LoadError with the file and the path.
template <class T>
T loadJson(std::string_view assetName) {
    try {
        T value{};
        fromJson(loadJson(assetName), value, UnknownKeys::Refuse);
        return value;
    } catch (const JsonError& error) {
        throw LoadError(std::string(assetName) + ": " + error.what());
    }
}

}  // namespace brakmoor
