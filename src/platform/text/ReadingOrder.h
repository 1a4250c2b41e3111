// The order in which a line's characters are read, by the bidirectional algorithm.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace brakmoor {

/// The embedding level of each character in a paragraph that reads from left to right, as the interface does:
/// even levels read left to right, odd ones right to left.
void readLevels(std::u32string_view characters, std::vector<signed char>& levels);

/// Puts `order` (and `levels` with it) in reading order: from the highest level down to the lowest odd one,
/// every stretch at that level or above is reversed.
void orderForReading(std::vector<std::size_t>& order, std::vector<int>& levels);

}  // namespace brakmoor
