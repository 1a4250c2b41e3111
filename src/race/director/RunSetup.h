// Turns what the player chose in the menus into the game type, road and weather of a run.
#pragma once

namespace brakmoor {

struct Mission;

enum class Precipitation { None, Rain, Snow };

/// Settles the game type, level, light and lanes in the app's state.
void adoptStoredChoices();

Precipitation precipitationOfRun();

/// Brings the rain or snow into the scene, and gives sky and road their look.
void applyWeather(Precipitation precipitation);

/// Selects the catalogue's current race, on the current map.
void selectCurrentRace();
/// Selects the mission's map in a light drawn at random.
void selectMission(const Mission& mission);

}  // namespace brakmoor
