/*
 * Parses JSON text and converts single values between JSON and C++ types. parseJson scans the text
 * for its bounds, mends broken UTF-8 and only then parses; loadJson parses an asset directly and
 * turns the parser's errors into LoadError. The readPlain and writePlain overloads are the leaves
 * that the header's fromJson and toJson come down to, and a colour goes back through those
 * templates as a record of bytes. A value that does not fit throws JsonError.
 */
#include "platform/data/Json.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

/// Copying and writing a tree recurse, so depth is bounded where it enters.
constexpr std::size_t kDeepestNesting = 32;
/// An object that keeps its order finds a key by walking, so filling one takes quadratic time.
constexpr int kMostKeysInAnObject = 4096;

// Walks the letters without recursion, keeping one count for each bracket still open. In
// {"a":[1,2],"b":3} the counts go 1, then 1 and 0 inside the list, then 2. Syntax is left to the
// parser: a closing bracket with none open is simply passed over.
bool isWithinBounds(std::string_view text) {
    std::vector<int> keyCounts;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the letter after a backslash, so that an escaped quote does not end the
            // string.
            index += letter == '\\';
        } else if (letter == '{' || letter == '[') {
            keyCounts.push_back(0);
            if (keyCounts.size() > kDeepestNesting) return false;
        } else if (!keyCounts.empty()) {
            // Outside strings a colon stands for one key, so the 4097th in the same object refuses
            // the text.
            if (letter == ':' && ++keyCounts.back() > kMostKeysInAnObject) return false;
            if (letter == '}' || letter == ']') keyCounts.pop_back();
        }
    }
    return true;
}

struct ColorBytes {
    int r = 0;
    int g = 0;
    int b = 0;
    // A colour that names no alpha is opaque: {"r":255} reads as full red.
    int a = 255;

    void fields(auto& field) {
        field("r", r);
        field("g", g);
        field("b", b);
        field("a", a);
    }
};

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (!isWithinBounds(text)) return std::nullopt;
    // A text cut through a letter somewhere along the way keeps the rest: the broken letter reads as one
    // replacement character.
    const std::string repaired = isWellFormedUtf8(text) ? std::string() : encodeUtf8(decodeUtf8(text));
    // With exceptions off, malformed text comes back as a discarded value.
    Json json = Json::parse(repaired.empty() ? text : repaired, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string jsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json loadJson(std::string_view assetName) {
    try {
        return Json::parse(assets().read(assetName));
    } catch (const Json::exception& error) {
        throw LoadError(fmt::format("{}: {}", assetName, error.what()));
    }
}

namespace detail {

void expectJson(bool holds, const char* what) {
    // Begins with a colon because fromJson puts the path in front on the way out, giving "/Bet:
    // expected a number".
    if (!holds) throw JsonError(fmt::format(": expected {}", what));
}

// fromJson calls this after reading the fields, so the record is already filled when a key is
// refused.
void refuseUnknownKeys(const Json& object, const std::vector<std::string_view>& known) {
    for (const auto& [name, value] : object.items()) {
        if (std::ranges::find(known, name) == known.end())
            throw JsonError(fmt::format("/{}: unknown key", name));
    }
}

void readPlain(const Json& json, bool& value) {
    expectJson(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

// Servers often quote their numbers, so the text of a number counts as one.
void readPlain(const Json& json, std::int64_t& value) {
    if (json.is_string())
        return expectJson(parseValue(json.get_ref<const std::string&>(), value), "a number");
    expectJson(json.is_number(), "a number");
    const double number = json.get<double>();
    // Checked before converting, because a double outside the range of the integer has no defined
    // conversion. 3.0 passes and 3.5 does not.
    expectJson(number == std::trunc(number) && std::abs(number) < 0x1p63, "a whole number");
    // Read from the JSON again and not from the double, which cannot hold every whole number above
    // 2^53.
    value = json.get<std::int64_t>();
}

void readPlain(const Json& json, int& value) {
    std::int64_t wide = 0;
    readPlain(json, wide);
    // 3000000000 fits the wide integer and is refused here instead of wrapping to a negative
    // number.
    expectJson(std::in_range<int>(wide), "a smaller number");
    value = static_cast<int>(wide);
}

void readPlain(const Json& json, double& value) {
    // A quoted number is parsed as JSON of its own. Text that does not parse becomes null, and
    // fails the check below like any other value that is no number.
    const Json number =
        json.is_string() ? parseJson(json.get_ref<const std::string&>()).value_or(Json()) : json;
    expectJson(number.is_number(), "a number");
    value = number.get<double>();
}

void readPlain(const Json& json, float& value) {
    double wide = 0.0;
    readPlain(json, wide);
    // 1e39 is a fine double but lies beyond the range of a float, where the cast would be
    // undefined.
    expectJson(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(wide);
}

void readPlain(const Json& json, std::string& value) {
    expectJson(json.is_string(), "a text");
    value = json.get<std::string>();
}

void readPlain(const Json& json, Color& value) {
    if (json.is_string())
        return expectJson(parseValue(json.get_ref<const std::string&>(), value), "a colour");
    ColorBytes bytes;
    fromJson(json, bytes);
    // The smallest and largest channel speak for all four, so a single -1 or 256 refuses the
    // colour.
    const auto [lowest, highest] = std::minmax({bytes.r, bytes.g, bytes.b, bytes.a});
    expectJson(lowest >= 0 && highest <= 255, "bytes");
    value = Color::fromBytes(bytes.r, bytes.g, bytes.b, bytes.a);
}

void readPlain(const Json& json, Vec2& value) {
    expectJson(json.is_array() && json.size() == 2, "two numbers");
    readPlain(json[0], value.x);
    readPlain(json[1], value.y);
}

void readPlain(const Json& json, Json& value) {
    value = json;
}

Json writePlain(float value) {
    // By way of its shortest text, so that 0.1f is written 0.1 and not 0.10000000149.
    const std::string text = fmt::format("{}", value);
    double wide = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

Json writePlain(Color value) {
    // Clamped first, so that a channel of 1.2 is written as 255 and passes the range check when
    // read back.
    const auto byte = [](float channel) { return roundToInt(clamp01(channel) * 255.f); };
    return toJson(ColorBytes{byte(value.r), byte(value.g), byte(value.b), byte(value.a)});
}

Json writePlain(Vec2 value) {
    return Json::array({writePlain(value.x), writePlain(value.y)});
}

}  // namespace detail
}  // namespace brakmoor
