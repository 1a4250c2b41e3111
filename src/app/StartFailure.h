// What a player is told when the game cannot start: the cause, the folder, and what to do about it.
#pragma once

#include <exception>
#include <string>

namespace brakmoor {

inline constexpr const char* kStartFailureTitle = "Brakmoor: Moto cannot start";

/// For the terminal and for a window, as the player may have started the game from the desktop.
std::string explainStartFailure(const std::exception& error, const std::string& dataFolder);

}  // namespace brakmoor
