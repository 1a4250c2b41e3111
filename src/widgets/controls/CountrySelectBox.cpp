/*
 * Fills a drop-down with a row for each country, showing its flag and translated name, and keeps
 * the rows in alphabetical order. Init builds the rows, onEnable sorts them, and optionSelected
 * shows the choice and reports its code.
 */
#include "widgets/controls/CountrySelectBox.h"

#include "core/catalogue/CountryData.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/text/Utf8.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {
namespace {

/// The name in capitals without accents, so that "Österreich" stands among the O's.
std::u32string sortKey(const std::string& code) {
    constexpr std::u32string_view kPlainLetters = U"AAAAAAACEEEEIIIIDNOOOOOXOUUUUY";
    std::u32string key = decodeUtf8(translate(code));
    for (char32_t& character : key) {
        character = upperCase(character);
        // Ö lies 22 places after À, and letter 22 of the table, counted from 0, is O. Characters
        // before À wrap round to huge unsigned numbers, so this one comparison leaves them alone
        // as well.
        if (const char32_t place = character - U'À'; place < kPlainLetters.size())
            character = kPlainLetters[place];
    }
    return key;
}

}  // namespace

void CountrySelectBox::bind(Bindings& scene) {
    DropDown::bind(scene);
    scene.reference("flag", flag);
}

void CountrySelectBox::onEnable() {
    DropDown::onEnable();
    setValue(std::string(value_));
    // The order depends on the translated names, so it is made anew on each enabling, when the
    // language may have changed.
    sortRows();
}

void CountrySelectBox::Init() {
    // Rows already built are kept, so a second call adds no duplicates.
    if (!selectBoxOptions.empty()) return;
    for (const CountryData& country : countries()) {
        Object& row = addRow(country.code);
        GetChild::Text(row, "label")->setTerm(country.code);
        GetChild::Image(row, "flag")->setSprite(country.flag);
    }
}

void CountrySelectBox::sortRows() {
    std::ranges::sort(selectBoxOptions, {}, [](const Option& option) { return sortKey(option.value); });
    for (const Option& option : selectBoxOptions) {
        // Moving the rows to the end one after another, in sorted order, leaves them standing in
        // that order.
        option.row->moveToLastSibling();
    }
}

void CountrySelectBox::optionSelected(const Option& option) {
    value_ = option.value;
    label->setTerm(value_);
    // The code must belong to a known country, as the result is used unchecked; the rows from Init
    // take theirs from countries().
    flag->setSprite(getCountryFromCode(value_)->flag);
    eventListener(value_);
}

}  // namespace brakmoor
