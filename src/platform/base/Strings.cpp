/*
 * Cuts, searches and changes text, and reads typed values from it. The functions that return
 * string views point into the caller's text, which must outlive them. Numbers go through
 * parseNumber and vectors through parseVector, which first reads a list of floats; the overloads
 * here assign their result only on success, so a failed read leaves the caller's value as it was.
 */
#include "platform/base/Strings.h"

#include <charconv>

namespace brakmoor {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

char lowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

template <class Number, class... Base>
bool parseNumber(std::string_view text, Number& value, Base... base) {
    Number parsed{};
    const char* end = std::to_address(text.end());
    const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, parsed, base...);
    // The number must reach the end of the text: "12px" stops at the p and is refused.
    if (error != std::errc() || stop != end) return false;
    value = parsed;
    return true;
}

template <class Vector>
bool parseVector(std::string_view text, Vector& value) {
    std::vector<float> numbers;
    if (!parseValue(text, numbers)) return false;
    // A single number fills every axis, so "2" read as a Vec3 gives 2, 2, 2.
    if (numbers.size() == 1) numbers.resize(Vector::length(), numbers[0]);
    if (std::ssize(numbers) != Vector::length()) return false;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        value[axis] = numbers[axis];
    }
    return true;
}

}  // namespace

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) { return lowerCase(a) == lowerCase(b); });
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // There is one piece more than there are separators: "a,,b" gives three, the middle one empty,
    // and an empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> pieces;
    // The text starts with the word just stored, so dropping that word's length leaves only what
    // follows it.
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(pieces.back().size()))) {
        pieces.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty search text would match at every position and the loop would not move forward
    // properly.
    if (what.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends.
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size()) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        letter = lowerCase(letter);
    }
    return lowered;
}

std::string groupDigits(long long number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Commas go in from the right, so earlier positions stay valid: 1234567 gets one at 4, then at
    // 1. Stopping at the first digit keeps -123456 from becoming "-,123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, ',');
    }
    return text;
}

std::uint64_t hashText(std::string_view text, std::uint64_t seed) {
    // Unsigned bytes keep values above 127 from being sign-extended into the hash.
    for (const unsigned char byte : text) {
        seed = (seed ^ byte) * 0x100000001b3ULL;
    }
    return seed;
}

bool parseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool parseValue(std::string_view text, bool& value) {
    const bool yes = text == "true" || text == "1";
    if (!yes && text != "false" && text != "0") return false;
    value = yes;
    return true;
}

bool parseValue(std::string_view text, int& value) {
    return parseNumber(trimmed(text), value);
}

bool parseValue(std::string_view text, std::int64_t& value) {
    return parseNumber(trimmed(text), value);
}

bool parseValue(std::string_view text, float& value) {
    float parsed = 0.f;
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!parseNumber(trimmed(text), parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool parseValue(std::string_view text, Vec2& value) {
    return parseVector(text, value);
}

bool parseValue(std::string_view text, Vec3& value) {
    return parseVector(text, value);
}

bool parseValue(std::string_view text, Vec4& value) {
    return parseVector(text, value);
}

bool parseValue(std::string_view text, Color& value) {
    text = trimmed(text);
    if (text.starts_with('#')) {
        std::uint32_t bytes = 0;
        if ((text.size() != 7 && text.size() != 9) || !parseNumber(text.substr(1), bytes, 16)) return false;
        // Six digits get full opacity appended: "#ff8000" becomes ff8000ff, so both forms unpack
        // alike.
        if (text.size() == 7) bytes = bytes << 8 | 0xff;
        value = Color::fromBytes(bytes >> 24, bytes >> 16 & 0xff, bytes >> 8 & 0xff, bytes & 0xff);
        return true;
    }
    std::vector<float> channels;
    if (!parseValue(text, channels) || channels.size() < 3 || channels.size() > 4) return false;
    value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.f};
    return true;
}

}  // namespace brakmoor
