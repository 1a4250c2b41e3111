/*
 * Queues the greetings of the home screen and opens them on request. fill tests the conditions and
 * appends the actions that are due; runNext takes one off the front and runs it. The review
 * question calls for the next action itself from either of its buttons. The version reminder
 * stands outside the queue and keeps its own time.
 */
#include "menus/director/StartupQueue.h"

#include "core/player/DataController.h"
#include "core/settings/Config.h"
#include "core/settings/SyncedData.h"
#include "menus/director/HighlightController.h"
#include "platform/system/Browser.h"
#include "platform/text/Localization.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/overlays/PopupController.h"

namespace brakmoor {
namespace {

constexpr int kFramesBeforeAction = 3;
// Seconds.
constexpr int kVersionReminderInterval = 3600;
// Ten days, or 864000 seconds.
constexpr int kQuestsReminderInterval = 10 * 24 * 3600;
constexpr int kLaunchesBeforeHighlights = 16;
constexpr int kLaunchesWithReviewQuestion[] = {5, 10, 30};
constexpr float kQuestsRadius = 50.f;

struct ReviewQuestion {
    bool didAskForReview = false;
};

bool isOverlayDue(OverlayKind kind) {
    // A scene without this overlay counts as not due.
    Overlay* overlay = Overlay::find(kind);
    return overlay && overlay->isDue();
}

// Needs at least 16 launches, and more than ten days since the stored time. Stored at T, it is due
// again from T + 864001.
bool isQuestsHighlightDue() {
    return DataController::launchCount() >= kLaunchesBeforeHighlights &&
           DataController::featureUsageQuests() < localTimestamp() - kQuestsReminderInterval;
}

void highlightQuests(RectPart& icon) {
    // Stored as the highlight opens, so the wait starts over however the player closes it.
    DataController::featureUsageQuests.set(localTimestamp());
    HighlightController::show(icon, kQuestsRadius, translate("featureQuestsTitle"),
                              translate("featureQuestsDescription"));
}

bool isReviewDue() {
    // The count must match exactly: launch 10 can ask, launches 9 and 11 cannot.
    return !state<ReviewQuestion>().didAskForReview && !DataController::offerRateCompleted() &&
           std::ranges::count(kLaunchesWithReviewQuestion, DataController::launchCount()) > 0;
}

void askForReview() {
    // Set when the question is put, not when it is answered, so a refusal also keeps it from being
    // queued again while this state lasts.
    state<ReviewQuestion>().didAskForReview = true;
    const auto goOn = [] { menuNavigation()->executeNextStartupAction(); };
    const auto review = [goOn] {
        DataController::offerRateCompleted.set(true);
        // This only schedules the next greeting, which waits some frames, so the store page is
        // requested before it opens.
        goOn();
        openStorePage();
    };
    PopupController::display(translate("askforreviewtitle"), translate("askforreview"));
    PopupController::addButton(translate("no"), goOn, PopupButtonColor::GRAY);
    PopupController::addButton(translate("yes"), review, PopupButtonColor::YELLOW);
}

}  // namespace

void StartupQueue::fill(RectPart& questsIcon) {
    // The conditions are all evaluated here, at once, and the order of the rows is the order in
    // which the greetings open.
    const std::pair<bool, std::function<void()>> greetings[] = {
        {isOverlayDue(OverlayKind::Promotion), [] { Overlay::open(OverlayKind::Promotion); }},
        {isQuestsHighlightDue(), [&questsIcon] { highlightQuests(questsIcon); }},
        {isReviewDue(), askForReview},
        {isOverlayDue(OverlayKind::LoginBonus), [] { Overlay::open(OverlayKind::LoginBonus); }},
    };
    for (const auto& [due, action] : greetings) {
        if (due) actions_.push_back(action);
    }
}

Routine StartupQueue::runNext() {
    for (int frame = 0; frame < kFramesBeforeAction; ++frame) {
        co_await endOfFrame();
    }
    if (actions_.empty()) co_return;
    // Taken out and popped before it runs, so the action may itself fill the queue or ask for the
    // next one without meeting its own entry.
    const std::function<void()> action = std::move(actions_.front());
    actions_.pop_front();
    action();
}

void checkNewVersion() {
    const int now = localTimestamp();
    // Reminded at 10000, the player hears nothing up to 13600 and can be told again at 13601.
    if (!syncedData().newVersion || DataController::lastVersionRemindTime() >= now - kVersionReminderInterval)
        return;
    // Stored before an answer is given, so cancelling also buys the hour.
    DataController::lastVersionRemindTime.set(now);
    PopupController::display(translate("newversiontitle"), translate("newversiondescription"));
    PopupController::addButton(translate("cancel"), nullptr, PopupButtonColor::GRAY);
    PopupController::addButton(translate("ok"), openStorePage, PopupButtonColor::YELLOW);
}

void openStorePage() {
    openUrl(config().links["store"]);
}

}  // namespace brakmoor
