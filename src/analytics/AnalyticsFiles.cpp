/*
 * Stores the user properties and the undelivered records as JSON in the data folder. Both pairs of
 * functions go through load and save, which report failures to the library's log and do not pass
 * them to the caller. Properties are converted to and from StoredProperty, so that a value comes
 * back as the kind it was.
 */
#include "analytics/AnalyticsFiles.h"

#include "analytics/LibraryLog.h"
#include "platform/base/Files.h"
#include "platform/data/Json.h"

namespace brakmoor {
namespace {

/// One field for each kind of value, since the kind decides how the value is sent.
struct StoredProperty {
    std::string key;
    std::optional<bool> flag;
    std::optional<std::int64_t> whole;
    std::optional<float> single;
    std::optional<double> real;
    std::optional<std::string> text;

    // Serves the JSON code and also LoadUserProperties, which passes its own visitor. A new kind
    // of value needs a line here as well as a member, or it is neither written nor loaded.
    void fields(auto& field) {
        field("key", key);
        field("flag", flag);
        field("whole", whole);
        field("single", single);
        field("real", real);
        field("text", text);
    }
};

std::filesystem::path propertiesFile() {
    return std::filesystem::path(dataFolder()) / "qx_an_us";
}

std::filesystem::path eventsFile() {
    // The version is part of the name, here "qx_an_el5", so records queued under another version
    // are not picked up.
    return std::filesystem::path(dataFolder()) / fmt::format("qx_an_el{}", kAnalyticsApiVersion);
}

template <class List>
List load(std::string_view step, const std::filesystem::path& file) {
    // A missing file is normal on a first run, so it is reported only at DEBUG, whereas a damaged
    // one is reported at FATAL.
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        logLibraryMessage(LogLevel::DEBUG, fmt::format("{}: {} does not exist", step, file.string()));
        return {};
    }
    std::optional<List> list = readJson<List>(readFile(file).value_or(""));
    if (!list) logLibraryMessage(LogLevel::FATAL, fmt::format("{}: {} cannot be read", step, file.string()));
    return std::move(list).value_or(List());
}

void save(std::string_view step, const std::filesystem::path& file, const std::string& text) {
    if (writeFile(file, text)) return;
    logLibraryMessage(LogLevel::FATAL, fmt::format("{}: {} cannot be written", step, file.string()));
}

}  // namespace

EventParameters LoadUserProperties() {
    EventParameters properties;
    for (auto& stored : load<std::vector<StoredProperty>>("LoadUserProperties", propertiesFile())) {
        auto takeValue = [&](std::string_view name, const auto& value) {
            // The visitor sees the key too, which must not be taken as a value. Empty fields turn
            // into absent values and are skipped, leaving the one that was stored.
            if (name != "key" && EventValue(value) != EventValue())
                setParameter(properties, stored.key, value);
        };
        stored.fields(takeValue);
    }
    return properties;
}

void SaveUserProperties(const EventParameters& properties) {
    std::vector<StoredProperty> list;
    for (const EventParameter& property : properties) {
        // The argument only names a type. Just the field of the kind held is filled: 42 goes to
        // whole, and 0.25 as a double goes to real. An absent value fills none, so it is gone
        // after a reload.
        const auto as = [&]<class T>(const T&) {
            const T* value = std::get_if<T>(&property.value.held);
            return value ? std::optional(*value) : std::nullopt;
        };
        list.push_back(
            {property.key, as(bool()), as(std::int64_t()), as(float()), as(double()), as(std::string())});
    }
    save("SaveUserProperties", propertiesFile(), writeJson(list));
}

std::vector<std::string> LoadEventLog() {
    return load<std::vector<std::string>>("LoadEventLog", eventsFile());
}

void SaveEventLog(const std::vector<std::string>& records) {
    save("SaveEventLog", eventsFile(), writeJson(records));
}

}  // namespace brakmoor
