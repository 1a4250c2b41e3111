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
        const std::string& text = translate(fmt::format("training_{}", &line - kLines + 1));
        lines.push_back(line.color.empty() ? replaceAll(text, "[name]", name) : applyColor(text, line.color));
    }
    return lines;
}

void noteTrainingShown(TrainingTypes type) {
    for (const auto& [step, flag] : kFlags) {
        if (step == type) flag->set(false);
    }
}

}  // namespace brakmoor
