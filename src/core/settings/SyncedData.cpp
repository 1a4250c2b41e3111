/*
 * Supplies the shared settings, starting from the built-in copy in data/settings.json.
 */
#include "core/settings/SyncedData.h"

#include "platform/data/Json.h"

namespace brakmoor {

SyncedData& syncedData() {
    return stateFrom<SyncedData>([] { return loadJson<SyncedData>("data/settings.json"); });
}

}  // namespace brakmoor
