/*
 * Follows one bonus goal through a race: reset() loads it, advance() runs its clock and
 * setRaceBonus() records the outcome. `alive_` carries the state between them and, within a race,
 * can go only from true to false.
 */
#include "race_ui/standings/BonusPanel.h"

#include <fmt/core.h>

#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Text.h"
#include "widgets/helpers/Formats.h"

namespace brakmoor {

void BonusPanel::bind(Bindings& scene) {
    scene.reference("comment", comment_);
    scene.reference("WhenFinishInTime", time_);
    scene.reference("icons", icons_);
}

void BonusPanel::reset(const RaceData& race) {
    type_ = race.bonusType;
    bonusTimer_ = race.bonusTime;
    alive_ = type_ != RaceBonusType::None;
    object().setActive(alive_);
    const std::string& comment = translate(termFor("race_bonus_", enumName(type_)));
    comment_->setText(replaceAll(comment, "%1", fmt::format("{}", race.bonusTime)));
    showIcon(enumName(type_));
    // A step of 0 draws the starting time without using any of it.
    advance(0.f);
}

void BonusPanel::advance(float step) {
    if (type_ != RaceBonusType::WhenFinishInTime || !alive_) return;
    bonusTimer_ -= step;
    time_->setText(std::to_string(saturated(bonusTimer_)));
    if (bonusTimer_ <= 0.f) setRaceBonus(false);
}

void BonusPanel::setRaceBonus(bool isSuccess) {
    // A success reported after a failure does not revive the bonus, and the icon stays "failed".
    alive_ = alive_ && isSuccess;
    showIcon(alive_ ? "successful" : "failed");
}

void BonusPanel::showIcon(std::string_view name) {
    for (Object& icon : icons_->children()) {
        icon.setActive(icon.name == name);
    }
}

}  // namespace brakmoor
