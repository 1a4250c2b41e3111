// What the local server answers. Each group of paths adds itself to a Routes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Assets.h"
#include "platform/base/Strings.h"
#include "platform/net/Form.h"
#include "standins/server/ServerStore.h"

namespace brakmoor {

struct Routes {
    /// Returns JSON, or nothing for a request that makes no sense (status 400).
    using FormHandler = std::function<std::optional<std::string>(const Form&)>;

    ServerStore& store;
    const Assets& assets;
    std::function<void(const std::string& path, FormHandler)> post;
};

/// 0 when the field is absent or no whole number.
inline int numberField(const Form& form, std::string_view name) {
    int number = 0;
    return parseValue(form.value(name), number) ? number : 0;
}

/// The sync, the race configuration and the analytics upload.
void addPlayerRoutes(const Routes& routes);
/// The search for an opponent, and the upload of a run.
void addRaceRoutes(const Routes& routes);

}  // namespace brakmoor
