// Walking UTF-8 text by characters.
#pragma once

#include <string>
#include <string_view>

namespace brakmoor {

/// What a malformed sequence of bytes reads as.
constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// The character that starts at `index`, which moves past it. A malformed sequence, with the stray bytes that
/// follow it, reads as one replacement character.
char32_t nextCharacter(std::string_view text, std::size_t& index);
std::u32string decodeUtf8(std::string_view text);
/// False when a byte sequence in it is malformed.
bool isWellFormedUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// Latin and its punctuation without combining marks, in which every character is a letter of its own, drawn
/// by one glyph.
constexpr bool isPlainLatin(char32_t character) {
    return character < 0x300;
}

/// The marks, embeddings and isolates of the bidirectional algorithm, which set the reading order and show
/// nothing.
constexpr bool isDirectionControl(char32_t character) {
    return character == 0x200e || character == 0x200f || (character >= 0x202a && character <= 0x202e) ||
           (character >= 0x2066 && character <= 0x2069);
}

/// Knows the letters of Latin-1, which is enough for the languages we have.
char32_t upperCase(char32_t character);

}  // namespace brakmoor
