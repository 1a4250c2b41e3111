// The steps by which the guide leads a new player through the menus, and what she says in each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brakmoor {

enum class TrainingTypes {
    Scenario,
    Map,
    FreeMode,
    PoliceMode,
    CustomizableMode,
    OnlineMode,
    CaseOpen,
    Police,
    Upgrade,
    SelfMoto,
    Boss,
    NewMap,
    FinalRace,
    TheEnd,
    // These only point at something.
    FirstMotoBuy,
    FirstRaceFromGarage,
    FirstRaceFromMap,
    ShowFirstRaceFromRaceSelect,
    FirstRaceFromRaceSelect,
    FirstUpgrade,
    OnlineRoom,
};

/// In the current language, with colour markup.
std::vector<std::string> trainingLines(TrainingTypes type);
/// What stays beside the hole while the step points at something: its last line, or the hint of a step
/// that has no lines.
std::string trainingHint(TrainingTypes type);
/// Clears the stored flag of a step that has its own; the screens clear the others.
void noteTrainingShown(TrainingTypes type);
/// Turns <marked words> into markup of that colour.
std::string applyColor(std::string text, std::string_view color);

}  // namespace brakmoor
