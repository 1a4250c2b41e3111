// Fails the load of a catalogue with the file, the entry and the rule it breaks.
#pragma once

#include <fmt/core.h>

#include "platform/base/Assets.h"

namespace brakmoor {

struct CatalogueCheck {
    std::string_view file;
    std::string entry;

    void operator()(bool holds, std::string_view need) const {
        if (!holds) throw LoadError(fmt::format("{}: {} needs {}", file, entry, need));
    }
};

}  // namespace brakmoor
