/*
 * Fills the VIP page from the player's points and level; bind insists on one card for each
 * threshold, so that show can use one index for both lists.
 */
#include "economy/store/VipPanel.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "platform/base/Strings.h"
#include "platform/scene/Bindings.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {

void VipPanel::bind(Bindings& scene) {
    scene.reference("vipPoint", vipPoint);
    scene.reference("vipBarFg", vipBarFg);
    scene.references("vipLevels", vipLevels);
    if (vipLevels.size() != vipLevelPoints.size()) scene.node().fail("needs a card for each VIP level");
}

void VipPanel::show() const {
    vipPoint->setText(groupDigits(DataController::vipPoint()));
    vipBarFg->fillAmount = DataController::getVipProgress();
    for (int index = 0; index < std::ssize(vipLevels); ++index) {
        Object& card = vipLevels[index]->object();
        // Levels count from 1 and cards from 0: level 3 marks the card at index 2, and level 0
        // marks none.
        const bool current = index + 1 == DataController::playerVipLevel();
        vipLevels[index]->setColor(current ? GameColors::vipBgColor : kWhite);
        GetChild::Object(card, "vipSelected")->setActive(current);
        GetChild::Text(card, "point")->setText(groupDigits(vipLevelPoints[index]));
        // The gains begin with level 0, so the card at index 0 takes entry 1 and reads +5%.
        GetChild::Text(card, "gain")->setText(fmt::format("+{}%", vipGains[index + 1]));
    }
}

}  // namespace brakmoor
