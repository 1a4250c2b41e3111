/*
 * Looks up form fields by name and joins them all into one escaped request body.
 */
#include "platform/net/Form.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

namespace brakmoor {
namespace {

std::string escaped(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> result(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    // The pointer is read as a string next, so a failed escape has to stop here.
    if (!result) throw std::bad_alloc();
    return result.get();
}

}  // namespace

std::string Form::value(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::first);
    return found == fields_.end() ? std::string() : found->second;
}

std::string Form::encoded() const {
    std::string body;
    for (const auto& [name, text] : fields_) {
        // Escaping both sides keeps the separators unambiguous: a with "1 2" and b with "x&y" give
        // a=1%202&b=x%26y.
        body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(text);
    }
    return body;
}

}  // namespace brakmoor
