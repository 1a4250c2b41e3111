// The steps that every start of a race from the menus shares.
#pragma once

#include "core/Enums.h"

namespace brakmoor {

class Component;

/// Seconds for which the loading card is shown before the race scene loads.
inline constexpr float kRaceCardSeconds = 2.f;

/// Makes it the current game type, and the stored choice.
void chooseGameType(GameType type);
/// Puts the loading overlay in place of all menu screens, and stops their music.
void leaveMenu(bool isRace, bool isOnline = false);
/// Loads the scene of the current level and weather after that much game time.
void loadRaceScene(Component& owner, float delay = kRaceCardSeconds);

}  // namespace brakmoor
