// The log of the last coin movements, kept as the JSON text that the server is sent.
#pragma once

#include <string>

#include "core/Enums.h"
#include "platform/system/Dates.h"

namespace brakmoor {

/// Drops the oldest entries beyond thirty. A log that cannot be read is begun anew.
std::string withCoinTransaction(std::string_view log, CoinTransactionType reason, UtcTime time, int coins);

}  // namespace brakmoor
