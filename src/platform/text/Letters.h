// Letters as a reader counts them: a base with its marks, a syllable block, an emoji with its modifiers. Text
// is cut, and a caret moves, only between whole letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brakmoor {

/// Where each letter starts: the first entry is 0, and the text's length ends the list.
std::vector<std::size_t> letterStarts(std::u32string_view characters);
/// The start of the letter before `index`, or 0.
std::size_t previousLetter(std::u32string_view characters, std::size_t index);
/// The start of the letter after the one at `index`, or the length.
std::size_t nextLetter(std::u32string_view characters, std::size_t index);
/// The longest start of the text that ends between two letters and holds at most `characters` of them.
std::u32string_view cutBetweenLetters(std::u32string_view text, std::size_t characters);
/// The same for at most that many bytes of UTF-8; a malformed sequence becomes a replacement character first.
std::string cutBetweenLetters(std::string_view text, std::size_t bytes);

}  // namespace brakmoor
