// Gifts that arrive with a push message.
#pragma once

#include <string_view>

namespace brakmoor {

/// Grants "freeTicket", "freeCoin" and "freeCar" with "freeDuration", in that order, and tells the player.
/// A value of the wrong type ends the handling at its key.
void grantPushPayload(std::string_view json);

}  // namespace brakmoor
