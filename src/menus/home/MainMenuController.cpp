/*
 * Fits the mode buttons to the screen's width and shows which are locked at the player's level.
 * Enabling the component only raises refreshDue_; the next lateUpdate() lays the buttons out, then
 * refreshes the locks and starts at most one lesson. Buttons, lessons and clicked locks are all
 * matched by the button object's name.
 */
#include "menus/home/MainMenuController.h"

#include "core/player/DataController.h"
#include "core/settings/SyncedData.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"
#include "services/analytics/QXAnalytics.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

constexpr float kReferenceAspect = 1.77f;
constexpr int kPlaysBeforeCaseLesson = 4;
constexpr float kPointerRadius = 60.f;

struct ModeLesson {
    std::string_view button;
    TrainingTypes step;
    // Points at the stored flag itself, so it is read when the lessons are gone through and not
    // when this table is built.
    const Stored<bool>* due;
};

/// The first that is due is given.
constexpr ModeLesson kLessons[] = {
    {"BtnOnlineRaces", TrainingTypes::OnlineMode, &DataController::shouldDisplayTrainerForOnlineMode},
    {"BtnFreeRide", TrainingTypes::FreeMode, &DataController::shouldDisplayTrainerForFreeMode},
    {"BtnCustomRace", TrainingTypes::CustomizableMode,
     &DataController::shouldDisplayTrainerForCustomizableMode},
    {"BtnPolice", TrainingTypes::PoliceMode, &DataController::shouldDisplayTrainerForPoliceMode},
};

}  // namespace

void MainMenuController::Mode::bind(Bindings& scene) {
    scene.reference("button", button);
    scene.value("unlockLevel", unlockLevel);
    scene.required("x", x);
    scene.required("width", width);
    // Needs the button bound above. find() compares this name with those in kLessons and with the
    // parent of a clicked lock.
    name = button->object().name;
}

bool MainMenuController::Mode::isUnlocked() const {
    return DataController::level() >= unlockLevel;
}

void MainMenuController::bind(Bindings& scene) {
    scene.records("mode", modes_);
    scene.reference("caseOpenIcon", caseOpenIcon);
    scene.handler("buttonLockClicked", &MainMenuController::buttonLockClicked);
}

const MainMenuController::Mode* MainMenuController::find(std::string_view name) const {
    const auto found = std::ranges::find(modes_, name, &Mode::name);
    return found == modes_.end() ? nullptr : &*found;
}

void MainMenuController::lateUpdate() {
    // An interface twice as wide as it is high gives 2 / 1.77 = 1.13, so a button placed at 300
    // moves to about 339 and widens by the same factor.
    const float spread = interfaceSize().x / kInterfaceHeight / kReferenceAspect;
    for (const Mode& mode : modes_) {
        RectTransform& rect = mode.button->rectTransform();
        // Checked each frame, so a change of the screen's shape is followed, while a button
        // already in place is not written to again.
        if (rect.rules().size.x == mode.width * spread && rect.anchoredPosition().x == mode.x * spread)
            continue;
        rect.setAnchoredPosition({mode.x * spread, rect.anchoredPosition().y});
        rect.setWidth(mode.width * spread);
    }
    if (!std::exchange(refreshDue_, false)) return;
    showLocks();
    // With no bike selected yet, no lesson is given.
    if (!DataController::lastSelectedCarModel().empty()) pointAtSomethingNew();
}

void MainMenuController::showLocks() const {
    for (const Mode& mode : modes_) {
        GetChild::Object(mode.button->object(), "Lock")->setActive(!mode.isUnlocked());
        GetChild::Text(mode.button->object(), "Lock", "Text")->setText(std::to_string(mode.unlockLevel));
    }
}

void MainMenuController::pointAtSomethingNew() const {
    // The case lesson goes before the mode lessons, but does not hold them back while fewer than
    // four plays are counted.
    if (DataController::shouldDisplayTrainerForCaseOpen() &&
        DataController::playCount() >= kPlaysBeforeCaseLesson) {
        TrainerController::display(TrainingTypes::CaseOpen, caseOpenIcon.get(), kPointerRadius, true, 0.f);
        return QXAnalytics::LogEvent("case_tutorial_started");
    }
    for (const ModeLesson& lesson : kLessons) {
        // Each button named in kLessons must be among the scene's modes, as the result of find()
        // is used without a null check.
        const Mode& mode = *find(lesson.button);
        // With multiplayer switched off in the synced settings, the online lesson is passed over
        // and the next one gets its turn.
        const bool offered = lesson.step != TrainingTypes::OnlineMode || syncedData().multiplayerEnabled;
        if ((*lesson.due)() && mode.isUnlocked() && offered) {
            return TrainerController::display(lesson.step, mode.button.get(), kPointerRadius, true, 0.f);
        }
    }
}

void MainMenuController::buttonLockClicked(Object& modeLock) {
    // The lock is a child of its mode's button, so the parent's name leads to the mode. An unknown
    // name is reported as level 0.
    const Mode* mode = find(modeLock.parent()->name);
    PopupController::tell("warning",
                          translate("reachtounlockmode", std::to_string(mode ? mode->unlockLevel : 0)));
}

}  // namespace brakmoor
