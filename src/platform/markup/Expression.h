// What may stand between ${ and } in XML.
//
// Names, numbers and 'texts'; + - * / % ( ); == != < > <= >= ! && || and a ? b : c ("and", "or", "lt" and
// "le" spare the escaping that XML would ask for); pi; abs, floor, round, sqrt, sin and cos (of degrees),
// min, max, pow, mix(a, b, share); random(n), a fixed number in 0..1 for each n; and word(list, n).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brakmoor {

/// The value of a name, or null when it has none.
using NameLookup = std::function<const std::string*(std::string_view)>;

/// The text with every ${...} worked out. Throws std::invalid_argument.
std::string substitute(std::string_view text, const NameLookup& lookup);

/// Empty, "0" and "false" are false.
bool isTruthy(std::string_view value);

}  // namespace brakmoor
