/*
 * Picks the font that draws a letter, where a letter may be several characters. fontFor tries to
 * find one font for the whole letter, then one for its first character, and last one for the
 * replacement character. Each round asks the label's own font before its fallbacks.
 */
#include "platform/text/FontChoice.h"

#include <algorithm>

#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

/// Joiners, selectors and direction marks, which a font need not have: the shaper hides them.
bool ignorable(char32_t character) {
    return (character >= 0x200b && character <= 0x200f) || (character >= 0x202a && character <= 0x202e) ||
           (character >= 0x2060 && character <= 0x2069) || (character >= 0xfe00 && character <= 0xfe0f) ||
           character == 0xfeff || (character >= 0xe0000 && character <= 0xe01ef);
}

bool drawsAll(const Font& font, std::u32string_view letter) {
    // An empty letter passes too, so fontFor returns before it asks for the front of one.
    return std::ranges::all_of(
        letter, [&](char32_t character) { return ignorable(character) || font.has(character); });
}

}  // namespace

bool joins(char32_t character) {
    return (character >= 0x600 && character <= 0x8ff) || (character >= 0x900 && character <= 0xdff) ||
           (character >= 0x1800 && character <= 0x18af) || (character >= 0xfb50 && character <= 0xfeff);
}

const Font* fontFor(const Font& font, std::u32string_view letter, bool& replaced) {
    replaced = false;
    if (drawsAll(font, letter)) return &font;
    for (const Font* fallback : font.fallbacks()) {
        if (drawsAll(*fallback, letter)) return fallback;
    }
    // No font has the whole letter, so its first character decides: the base is still drawn where
    // only a mark is missing.
    if (font.has(letter.front())) return &font;
    for (const Font* fallback : font.fallbacks()) {
        if (fallback->has(letter.front())) return fallback;
    }
    replaced = true;
    const auto drawsReplacement = std::ranges::find_if(
        font.fallbacks(), [](const Font* fallback) { return fallback->has(kReplacementCharacter); });
    // The label's own font also serves when no font has the replacement character, so the result
    // is not null.
    return font.has(kReplacementCharacter) || drawsReplacement == font.fallbacks().end() ? &font
                                                                                         : *drawsReplacement;
}

}  // namespace brakmoor
