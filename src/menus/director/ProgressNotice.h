// Tells the player what the store had to do at start to give back their progress, and that it cannot save.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/Preferences.h"

namespace brakmoor {

/// In the player's language: what happened, from when the copy is, and where the damaged files were kept.
/// None when nothing was lost.
std::optional<std::string> lostProgressMessage(const StoreRecovery& recovery, const std::string& folder);

/// Opens the popup with that message, once, and with a word on saving while that fails.
void tellAboutSavedProgress();

}  // namespace brakmoor
