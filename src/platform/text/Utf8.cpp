/*
 * Turns UTF-8 bytes into code points and back. nextCharacter() does the decoding and moves the
 * caller's index past what it read; decodeUtf8() and isWellFormedUtf8() both loop over it, so they
 * agree on what is malformed. Bad input yields a replacement character instead of an error, and at
 * least one byte is consumed per call, so those loops end.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace brakmoor {
namespace {

constexpr char32_t kLargestCharacter = 0x10ffff;
constexpr char32_t kFirstSurrogate = 0xd800;
constexpr char32_t kLastSurrogate = 0xdfff;

bool continues(char byte) {
    return (byte & 0xc0) == 0x80;
}

/// The least character that needs each length, so that a longer spelling than needed reads as malformed.
constexpr char32_t leastOfLength(int length) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    return kLeast[length];
}

}  // namespace

char32_t nextCharacter(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    // The count of leading one bits gives the sequence's length: 0xe2 is 11100010, hence 3. Zero
    // means ASCII, and one means a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    const auto malformed = [&] {
        // The bytes that are left of the broken sequence belong to it, so that it shows as one letter.
        while (index < text.size() && continues(text[index])) {
            ++index;
        }
        return kReplacementCharacter;
    };
    if (length == 1 || length > 4) return malformed();
    char32_t character = lead & (0xffu >> (length + 1));
    for (int count = 1; count < length; ++count) {
        // The byte that breaks a sequence is not consumed, so the next call starts at it.
        if (index >= text.size() || !continues(text[index])) return malformed();
        character = character << 6 | (text[index++] & 0x3f);
    }
    const bool surrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
    // 0xc0 0x80 decodes to 0, below the 0x80 that two bytes require.
    if (character < leastOfLength(length) || character > kLargestCharacter || surrogate) return malformed();
    return character;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t index = 0; index < text.size();) {
        characters += nextCharacter(text, index);
    }
    return characters;
}

bool isWellFormedUtf8(std::string_view text) {
    constexpr std::string_view kWrittenReplacement = "\xef\xbf\xbd";
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t start = index;
        // Text may spell the replacement character itself, so the bytes decide.
        if (nextCharacter(text, index) == kReplacementCharacter &&
            text.substr(start, index - start) != kWrittenReplacement)
            return false;
    }
    return true;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // U+20AC has two followers: 0xff80 >> 2 ends in 0xe0, and the cast keeps that low byte,
        // giving e2 82 ac.
        const unsigned lead = followers == 0 ? 0u : 0xff80u >> followers;
        text += static_cast<char>(lead | character >> (6 * followers));
        for (int rest = followers - 1; rest >= 0; --rest) {
            text += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3f));
        }
    }
    return text;
}

char32_t upperCase(char32_t character) {
    const bool lower = (character >= U'a' && character <= U'z') ||
                       (character >= U'à' && character <= U'þ' && character != U'÷');
    return lower ? character - (U'a' - U'A') : character;
}

}  // namespace brakmoor
