/*
 * Supplies the shared Config, with config.json as its source.
 */
#include "core/settings/Config.h"

#include "platform/data/Json.h"

namespace brakmoor {

Config& config() {
    return stateFrom<Config>([] { return loadJson<Config>("config.json"); });
}

}  // namespace brakmoor
