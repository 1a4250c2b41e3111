// The exchange with the game server: the player's state goes up; settings, an id and a password come down.
#pragma once

#include "platform/net/Form.h"
#include "platform/scene/Routine.h"

namespace brakmoor {

/// USER asks for the id and the password only.
enum class SyncType { ALL, USER, SETTINGS };

/// Lays the last settings received over the built-in ones, unless those are newer. Raises no event.
void applyCachedSettings();

Form FormData(SyncType type);

/// Waits for a sync under way to end, then runs its own. Any failure leaves everything as it was.
Routine syncWithServer(SyncType type);

/// Fetches and stores the remote race configuration, if there is a newer one.
Routine fetchRaceConfiguration();

}  // namespace brakmoor
