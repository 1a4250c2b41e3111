// Texts by term in the player's language. The terms are those of assets/text/*.json, and the upper-case
// country codes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"

namespace brakmoor {

struct Language {
    std::string_view name;
    /// Its key in the text files.
    std::string_view code;
};

inline constexpr std::array<Language, 3> kLanguages{{{"English", "en"}, {"Spanish", "es"}, {"German", "de"}}};

/// An unknown term is logged as an error and gives the empty text.
const std::string& translate(std::string_view term);
/// With `value` in place of "{0}".
std::string translate(std::string_view term, std::string_view value);
bool hasTerm(std::string_view term);

const Language& currentLanguage();
/// Stores the choice. A name that is none of `kLanguages` changes nothing.
void setLanguage(std::string_view name);
Event<>& languageChanged();

/// In the order of their English names.
const std::vector<std::string>& countryCodes();

/// One line for each term that a language lacks or that two files define.
const std::vector<std::string>& translationFaults();

}  // namespace brakmoor
