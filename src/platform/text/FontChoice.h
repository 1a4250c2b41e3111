// Which of a label's fonts draws a letter, and which scripts' letters join.
#pragma once

#include <string_view>

namespace brakmoor {

class Font;

/// Scripts whose letters touch: Syriac, Arabic, Thaana and N'Ko, the Indic scripts' head strokes, Mongolian,
/// and Arabic's presentation forms. Spacing would tear them apart.
bool joins(char32_t character);

/// The font that draws the whole letter: the label's own or else the first fallback that can. Where none can,
/// `replaced` says that the letter shows as one replacement character.
const Font* fontFor(const Font& font, std::u32string_view letter, bool& replaced);

}  // namespace brakmoor
