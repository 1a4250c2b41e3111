/*
 * Builds the country list once from the known codes and looks countries up in it.
 */
#include "core/catalogue/CountryData.h"

#include "platform/Process.h"
#include "platform/text/Localization.h"

namespace brakmoor {

std::string CountryData::name() const {
    // Translated on each call and not stored, so the name can follow a change of language.
    return translate(code);
}

const std::vector<CountryData>& countries() {
    return stateFrom<std::vector<CountryData>>([] {
        std::vector<CountryData> all;
        for (const std::string& code : countryCodes()) {
            // The code DE gets the flag "flag:DE".
            all.push_back({code, "flag:" + code});
        }
        return all;
    });
}

const CountryData* getCountryFromCode(std::string_view code) {
    // The match is exact, so a lower-case code finds nothing.
    const auto found = std::ranges::find(countries(), code, &CountryData::code);
    return found == countries().end() ? nullptr : &*found;
}

}  // namespace brakmoor
