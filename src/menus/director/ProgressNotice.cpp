/*
 * Words the notice about lost or unsaved progress. lostProgressMessage builds its text purely from
 * the recovery record and the folder it is given, while tellAboutSavedProgress reads the store,
 * adds a line when saving fails and puts everything into a single popup.
 */
#include "menus/director/ProgressNotice.h"

#include <fmt/format.h>

#include "platform/system/Clock.h"
#include "platform/text/Localization.h"
#include "widgets/overlays/PopupController.h"

namespace brakmoor {
namespace {

/// "2024-03-06 12:30", at the player's place.
std::string shownTime(UtcTime time) {
    // The first 16 characters end at the minutes, which drops the seconds.
    return replaceAll(formatDateTime(toLocalTime(time)).substr(0, 16), "T", " ");
}

}  // namespace

std::optional<std::string> lostProgressMessage(const StoreRecovery& recovery, const std::string& folder) {
    using Loss = StoreRecovery::Loss;
    if (recovery.loss == Loss::None) return std::nullopt;
    const std::string kept = fmt::format("{}", fmt::join(recovery.setAside, ", "));
    std::string message;
    // Without a copy there was nothing to restore, so this text wins whether the data was missing
    // or damaged.
    if (!recovery.copyTakenAt) {
        message = translate("progressbegunanew");
    } else if (recovery.loss == Loss::Missing) {
        message = translate("progressmissing");
    } else {
        message = translate("progressdamaged");
    }
    if (recovery.copyTakenAt) message = replaceAll(message, "{0}", shownTime(*recovery.copyTakenAt));
    if (!kept.empty())
        message += " " + translate(recovery.setAside.size() == 1 ? "progresskept" : "progresskeptboth");
    // Filled in last, so the sentence appended above can use {1} and {2} as well.
    return replaceAll(replaceAll(message, "{1}", kept), "{2}", folder);
}

void tellAboutSavedProgress() {
    std::optional<std::string> message = lostProgressMessage(prefs().recovery(), prefs().folder());
    // The message has to be built first, since this marks the recovery it is read from as told.
    prefs().recoveryTold();
    // Where it began to fail there may have been no popup to say so: in a race, say.
    if (prefs().savingFails()) {
        const std::string failing = translate("savingfailed", prefs().folder());
        // Both notices share one popup, with a blank line between them.
        message = message ? *message + "\n\n" + failing : failing;
    }
    if (message) PopupController::tell("warning", *message);
}

}  // namespace brakmoor
