/*
 * Finds the direction of each character with FriBidi, and turns a line's items from stored order
 * into the order in which they stand from left to right. The first function works on characters,
 * the second on items that its caller numbers, with one level for each.
 */
#include "platform/text/ReadingOrder.h"

#include <algorithm>
#include <type_traits>

#include <fribidi.h>

namespace brakmoor {
namespace {

/// Below this, every character reads from left to right.
constexpr char32_t kFirstRightToLeft = 0x590;

// readLevels() hands the vector's storage to FriBidi as its own level type.
static_assert(std::is_same_v<FriBidiLevel, signed char>);

}  // namespace

void readLevels(std::u32string_view characters, std::vector<signed char>& levels) {
    levels.assign(characters.size(), 0);
    if (std::ranges::all_of(characters, [](char32_t character) { return character < kFirstRightToLeft; }))
        return;
    const auto* units = reinterpret_cast<const FriBidiChar*>(characters.data());
    const auto count = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bidi_types(units, count, types.data());
    fribidi_get_bracket_types(units, count, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    // A result of 0 means failure; the text then reads left to right throughout.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()))
        std::ranges::fill(levels, 0);
}

// Both lists must have the same length and not be empty. Levels {1, 1, 2, 2} turn order {0, 1, 2,
// 3} into {0, 1, 3, 2} at level 2 and then into {2, 3, 1, 0} at level 1.
void orderForReading(std::vector<std::size_t>& order, std::vector<int>& levels) {
    const int highest = std::ranges::max(levels);
    const int lowestOdd = std::ranges::min(levels) | 1;
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t start = 0; start < levels.size();) {
            if (levels[start] < level) {
                ++start;
                continue;
            }
            std::size_t end = start;
            while (end < levels.size() && levels[end] >= level) {
                ++end;
            }
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            // The levels move along, so that the next lower pass finds its stretches at their new
            // places.
            std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(start),
                         levels.begin() + static_cast<std::ptrdiff_t>(end));
            start = end;
        }
    }
}

}  // namespace brakmoor
