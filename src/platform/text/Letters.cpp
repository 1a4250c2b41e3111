/*
 * Splits text into letters as a reader sees them, which may span several characters, and moves or
 * cuts at their borders. letterStarts finds the borders with libunistring, and the other functions
 * walk its list, so each call goes through the whole text unless cutBetweenLetters finds it short
 * enough.
 */
#include "platform/text/Letters.h"

#include <unigbrk.h>

#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

const ucs4_t* asUnits(std::u32string_view characters) {
    static_assert(sizeof(ucs4_t) == sizeof(char32_t));
    return reinterpret_cast<const ucs4_t*>(characters.data());
}

}  // namespace

std::vector<std::size_t> letterStarts(std::u32string_view characters) {
    std::string breaks(characters.size(), '\0');
    u32_grapheme_breaks(asUnits(characters), characters.size(), breaks.data());
    std::vector<std::size_t> starts;
    for (std::size_t index = 0; index < breaks.size(); ++index) {
        if (breaks[index]) starts.push_back(index);
    }
    // The end closes the list, so letter n runs from entry n to entry n + 1. Empty text gives the
    // single entry 0.
    starts.push_back(characters.size());
    if (starts.front() != 0) starts.insert(starts.begin(), 0);
    return starts;
}

// Flags and joined emoji need the whole text, not just the two characters either side of a gap.
std::size_t previousLetter(std::u32string_view characters, std::size_t index) {
    std::size_t previous = 0;
    for (const std::size_t start : letterStarts(characters)) {
        // With starts 0, 2 and 5, index 5 gives 2, and so does 4, which lies inside a letter;
        // index 0 stays at 0.
        if (start >= index) break;
        previous = start;
    }
    return previous;
}

std::size_t nextLetter(std::u32string_view characters, std::size_t index) {
    for (const std::size_t start : letterStarts(characters)) {
        if (start > index) return start;
    }
    return characters.size();
}

std::u32string_view cutBetweenLetters(std::u32string_view text, std::size_t characters) {
    if (text.size() <= characters) return text;
    std::size_t end = 0;
    for (const std::size_t start : letterStarts(text)) {
        // The limit counts characters, not letters: with starts 0, 2 and 5, a limit of 4 keeps 2.
        // A first letter longer than the limit leaves nothing.
        if (start > characters) break;
        end = start;
    }
    return text.substr(0, end);
}

std::string cutBetweenLetters(std::string_view text, std::size_t bytes) {
    const std::u32string characters = decodeUtf8(text);
    std::string kept;
    const std::vector<std::size_t> starts = letterStarts(characters);
    for (std::size_t letter = 0; letter + 1 < starts.size(); ++letter) {
        const std::string next = encodeUtf8(
            std::u32string_view(characters).substr(starts[letter], starts[letter + 1] - starts[letter]));
        // Stops at the first letter that does not fit, even if a shorter one follows, so the
        // result has no gaps.
        if (kept.size() + next.size() > bytes) break;
        kept += next;
    }
    return kept;
}

}  // namespace brakmoor
