// Reads a compiled gettext catalogue (.mo), the form in which the system has its country names. The C
// library's own reader would need the language's locale to be installed.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace brakmoor {

/// From the English text to its translation.
using MessageCatalogue = std::unordered_map<std::string, std::string>;

/// Throws LoadError.
MessageCatalogue readMessageCatalogue(std::string_view bytes);

}  // namespace brakmoor
