/*
 * Supplies the guide's words: fixed tables tie the steps to their terms, hints and stored flags,
 * and the functions look a step up in them. A step with lines repeats its last one as the hint,
 * and one that just points has a hint of its own. Texts are translated and leave here with their
 * colour markup in place.
 */
#include "widgets/trainer/TrainingSteps.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "platform/text/Localization.h"
#include "platform/text/TextLayout.h"

namespace brakmoor {
namespace {

constexpr std::string_view kOrange = "#FF9933";
/// Light enough to be read on the dark box.
constexpr std::string_view kBlue = "#66A3FF";
constexpr std::string_view kGreen = "#89FF33";

// An entry's place in kLines is the number of its term, so inserting or moving one changes which
// texts the later entries get.
struct Line {
    TrainingTypes step;
    /// Of its marked words; empty for a line without any.
    std::string_view color;
};

using enum TrainingTypes;

/// The terms training_1, training_2 and so on.
constexpr Line kLines[] = {
    {Scenario},
    {Scenario},
    {Scenario},
    {Scenario, kOrange},
    {Map, kOrange},
    {Map, kOrange},
    {Map},
    {FreeMode, kOrange},
    {PoliceMode, kBlue},
    {CustomizableMode, kBlue},
    {OnlineMode, kGreen},
    {CaseOpen, kOrange},
    {Police, kBlue},
    {Police, kBlue},
    {Upgrade, kOrange},
    {Upgrade, kOrange},
    {SelfMoto},
    {Boss},
    {NewMap},
    {NewMap, kOrange},
    {FinalRace},
    {FinalRace, kOrange},
    {FinalRace, kOrange},
    {FinalRace},
    {FinalRace},
    {FinalRace, kOrange},
    {FinalRace},
    {FinalRace, kBlue},
    {TheEnd},
    {TheEnd, kBlue},
};

/// What the steps that only point say beside the hole.
constexpr std::pair<TrainingTypes, std::string_view> kHints[] = {
    {FirstMotoBuy, "training_hint_buy"},
    {FirstRaceFromGarage, "training_hint_races"},
    {FirstRaceFromMap, "training_hint_ride"},
    {ShowFirstRaceFromRaceSelect, "training_hint_choose"},
    {FirstRaceFromRaceSelect, "training_hint_start"},
    {FirstUpgrade, "training_hint_upgrade"},
    {OnlineRoom, "training_hint_rival"},
};

constexpr std::pair<TrainingTypes, const Stored<bool>*> kFlags[] = {
    {Scenario, &DataController::shouldDisplayTrainerForScenario},
    {CustomizableMode, &DataController::shouldDisplayTrainerForCustomizableMode},
    {CaseOpen, &DataController::shouldDisplayTrainerForCaseOpen},
    {Police, &DataController::shouldDisplayTrainerForPolice},
    {Boss, &DataController::shouldDisplayTrainerForBoss},
    {FinalRace, &DataController::shouldDisplayTrainerForFinalRace},
    {TheEnd, &DataController::shouldDisplayTrainerForTheEnd},
};

}  // namespace

// The opening tag gets its closing bracket in the last pass; put in earlier, that bracket would
// itself be turned into an end tag. Text that already holds markup must not come here, as its
// brackets would be rewritten too.
std::string applyColor(std::string text, std::string_view color) {
    text = replaceAll(replaceAll(std::move(text), "<", "<color="), ">", "</color>");
    return replaceAll(std::move(text), "<color=", fmt::format("<color={}>", color));
}

std::vector<std::string> trainingLines(TrainingTypes type) {
    const std::string name =
        fmt::format("<color={}>{}</color>", kBlue, isolate(escapeMarkup(DataController::playerName())));
    std::vector<std::string> lines;
    for (const Line& line : kLines) {
        if (line.step != type) continue;
        // The loop variable must stay a reference into kLines for this subtraction to work: the
        // first Map entry is at place 4 and so reads training_5.
        const std::string& text = translate(fmt::format("training_{}", &line - kLines + 1));
        // A line has either coloured words or the name put in, since applyColor() would rewrite
        // the tags that the name brings along.
        lines.push_back(line.color.empty() ? replaceAll(text, "[name]", name) : applyColor(text, line.color));
    }
    return lines;
}

// Map yields the text of training_7, FirstUpgrade its entry in kHints, and a step found in neither
// table an empty string, for which the hint box stays off.
std::string trainingHint(TrainingTypes type) {
    std::vector<std::string> lines = trainingLines(type);
    if (!lines.empty()) return std::move(lines.back());
    const auto* hint = std::ranges::find(kHints, type, &std::pair<TrainingTypes, std::string_view>::first);
    return hint == std::end(kHints) ? std::string() : applyColor(translate(hint->second), kOrange);
}

void noteTrainingShown(TrainingTypes type) {
    for (const auto& [step, flag] : kFlags) {
        if (step == type) flag->set(false);
    }
}

}  // namespace brakmoor
