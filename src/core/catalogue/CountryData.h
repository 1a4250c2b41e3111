// The countries a player can ride for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brakmoor {

struct CountryData {
    /// The upper-case ISO code, which is also the term of the country's name.
    std::string code;
    /// A picture's name.
    std::string flag;

    /// In the current language.
    std::string name() const;
};

const std::vector<CountryData>& countries();
/// Null for a code that no country has.
const CountryData* getCountryFromCode(std::string_view code);

}  // namespace brakmoor
