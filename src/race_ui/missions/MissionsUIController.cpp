/*
 * Shows the current mission's number, title, icon and counters. ShowMissionBar() has to come
 * before the title, icon and counter values, because their setters drop what they get while the
 * bar is hidden and keep nothing for later.
 */
#include "race_ui/missions/MissionsUIController.h"

#include <fmt/core.h>

#include "core/racing/MissionsManager.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {

void MissionsUIController::bind(Bindings& scene) {
    scene.reference("missionsContainer", missionsContainer_);
    scene.reference("number", number_);
    scene.reference("title", title_);
    scene.reference("icons", icons_);
    scene.reference("stats", stats_);
}

void MissionsUIController::onEnable() {
    // The number and its word are put together from a translation, so a new language needs them
    // written again.
    listen(languageChanged(), &MissionsUIController::UpdateMissionBar);
}

void MissionsUIController::ShowMissionBar(bool enabled) {
    missionsContainer_->setActive(enabled && MissionsManager::instance()->GetCurrentMission());
}

void MissionsUIController::UpdateMissionBar() {
    const Mission* mission = MissionsManager::instance()->GetCurrentMission();
    // Without a mission the old texts stay in place.
    if (!mission) return;
    number_->setText(fmt::format("{} {}", translate("mission"), mission->id));
    SetCurrentMissionsTitle(mission->title());
    SetCurrentMissionsIcon("iconRocket");
}

void MissionsUIController::SetCurrentMissionsTitle(std::string_view text) {
    if (isShown()) title_->setText(text);
}

void MissionsUIController::SetCurrentMissionsIcon(std::string_view name) {
    if (!isShown()) return;
    // A name that matches no icon hides them all.
    for (Object& icon : icons_->children()) {
        icon.setActive(icon.name == name);
    }
}

void MissionsUIController::SetMissionStats(std::string_view type, int value) {
    Object* stat = stats_->findChild(type);
    // An unknown type is ignored, as is a value for a hidden bar.
    if (!stat || !isShown()) return;
    stat->setActive(true);
    stat->getInChildren<Text>()->setText(std::to_string(value));
}

void MissionsUIController::EnableStat(std::string_view type, bool enabled) {
    // Works on a hidden bar too, unlike SetMissionStats().
    if (Object* stat = stats_->findChild(type)) stat->setActive(enabled);
}

void MissionsUIController::ShowMissionStats(bool enabled) {
    // True does nothing here; a counter appears through SetMissionStats() or EnableStat().
    if (enabled || !isShown()) return;
    for (Object& stat : stats_->children()) {
        stat.setActive(false);
    }
}

}  // namespace brakmoor
