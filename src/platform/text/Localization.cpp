/*
 * Loads the texts of all languages into one map from term to a text per language, and answers
 * lookups by the index of the chosen language. The constructor fills the map in one go, first from
 * the topic files and then from the country list, and the functions below only read it. The choice
 * is kept apart from the map, so a change of language reloads nothing: it stores the name, moves
 * the index and raises an event.
 */
#include "platform/text/Localization.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Preferences.h"
#include "platform/text/MessageCatalogue.h"

namespace brakmoor {
namespace {

constexpr std::string_view kLanguageKey = "language";

using Texts = std::array<std::string, kLanguages.size()>;

/// `kLanguages.size()` for an unknown name.
std::size_t indexOfLanguage(std::string_view name) {
    return std::ranges::find(kLanguages, name, &Language::name) - kLanguages.begin();
}

nlohmann::json readJson(const std::string& file) {
    try {
        return nlohmann::json::parse(assets().read(file));
    } catch (const nlohmann::json::exception& error) {
        throw LoadError(file + ": " + error.what());
    }
}

struct Dictionary {
    Dictionary() {
        for (const std::string& topic : assets().list("text", ".json")) {
            readTopic("text/" + topic + ".json");
        }
        readCountries();
    }

    void readTopic(const std::string& file) {
        const nlohmann::json topic = readJson(file);
        for (const auto& [term, written] : topic.items()) {
            Texts texts;
            // English stands at index 0 and is read first, so a later language whose text is
            // absent or empty can borrow it. A term with only "en" and "de" shows its English text
            // in Spanish and adds one fault.
            for (std::size_t index = 0; index < texts.size(); ++index) {
                const std::string_view code = kLanguages[index].code;
                texts[index] = written.value(std::string(code), "");
                if (!texts[index].empty()) continue;
                faults.push_back(fmt::format("{}: '{}' lacks '{}'", file, term, code));
                texts[index] = texts.front();
            }
            // The first definition stays, since emplace leaves an existing term alone.
            if (!terms.emplace(term, std::move(texts)).second) {
                faults.push_back(fmt::format("{}: '{}' is defined in another file too", file, term));
            }
        }
    }

    void readCountries() {
        std::array<MessageCatalogue, kLanguages.size()> catalogues;
        // Index 0 keeps an empty catalogue: the country list is itself in English, so each lookup
        // there falls back to the English name.
        for (std::size_t index = 1; index < catalogues.size(); ++index) {
            catalogues[index] =
                readMessageCatalogue(assets().read(fmt::format("countries/{}.mo", kLanguages[index].code)));
        }
        const nlohmann::json list = readJson("countries/iso_3166-1.json");
        for (const nlohmann::json& country : list.at("3166-1")) {
            const std::string english = country.value("common_name", country.value("name", ""));
            Texts& texts = terms[countries.emplace_back(country.value("alpha_2", ""))];
            for (std::size_t index = 0; index < texts.size(); ++index) {
                const auto found = catalogues[index].find(english);
                texts[index] = found == catalogues[index].end() ? english : found->second;
            }
        }
        std::ranges::sort(
            countries, {}, [&](const std::string& code) -> auto& { return terms[code].front(); });
    }

    std::map<std::string, Texts, std::less<>> terms;
    std::vector<std::string> countries;
    std::vector<std::string> faults;
    // translate() returns a reference, so the empty text needs an owner that outlives the call.
    const std::string noText;
};

struct LanguageChoice {
    // An unknown name gives index 3, and 3 % 3 is 0, so English is the default.
    std::size_t index = indexOfLanguage(prefs().get(kLanguageKey, "")) % kLanguages.size();
    Event<> changed;
};

}  // namespace

const std::string& translate(std::string_view term) {
    const Dictionary& dictionary = state<Dictionary>();
    const auto found = dictionary.terms.find(term);
    if (found != dictionary.terms.end()) return found->second[state<LanguageChoice>().index];
    logError("there is no term '{}'", term);
    return dictionary.noText;
}

std::string translate(std::string_view term, std::string_view value) {
    return replaceAll(translate(term), "{0}", value);
}

bool hasTerm(std::string_view term) {
    return state<Dictionary>().terms.contains(term);
}

const Language& currentLanguage() {
    return kLanguages[state<LanguageChoice>().index];
}

void setLanguage(std::string_view name) {
    LanguageChoice& choice = state<LanguageChoice>();
    const std::size_t index = indexOfLanguage(name);
    if (index == kLanguages.size()) return;
    prefs().set(kLanguageKey, name);
    // The index has its new value before the event is raised, so a listener that calls translate()
    // gets the new language. Choosing the current one again raises nothing.
    if (std::exchange(choice.index, index) != index) choice.changed.raise();
}

Event<>& languageChanged() {
    return state<LanguageChoice>().changed;
}

const std::vector<std::string>& countryCodes() {
    return state<Dictionary>().countries;
}

const std::vector<std::string>& translationFaults() {
    return state<Dictionary>().faults;
}

}  // namespace brakmoor
