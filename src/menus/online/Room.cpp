/*
 * Fills an online room's card from its game type and answers the info click with the rule for
 * winning. Setup keeps a copy of the game type because the click arrives later, when the caller's
 * argument may be gone. Both paths choose between distance and points by the same test, so the
 * card and the popup name the same target.
 */
#include "menus/online/Room.h"

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "widgets/helpers/Formats.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/overlays/PopupController.h"

namespace brakmoor {

void Room::bind(Bindings& scene) {
    scene.handler("InfoClickableClicked", &Room::InfoClickableClicked);
}

void Room::Setup(const MultiPlayerGameType& gameType) {
    gameType_ = gameType;
    Object& card = object();
    GetChild::Text(card, "NameLabel")->setText(gameType.Name);
    GetChild::Text(card, "NameLabel")->setColor(gameType.Color);
    GetChild::Image(card, "BgImage")->setSprite(placePicture(gameType.Level, WeatherType::Day));
    GetChild::Image(card, "OverlayImage")->setColor(gameType.Color);
    GetChild::Text(card, "OnlineCountText")->setText(groupDigits(gameType.Online));
    GetChild::Text(card, "BetText")->setText(groupDigits(gameType.Bet));
    // The winner gets both players' stakes, so a bet of 500 shows 1000. The 2LL does the doubling
    // in 64 bits, where a large bet cannot overflow an int.
    GetChild::Text(card, "WinnerPaidText")->setText(groupDigits(2LL * gameType.Bet));
    // A distance above zero takes precedence; TargetPoint counts only when TargetDistance is zero
    // or negative.
    const bool byDistance = gameType.TargetDistance > 0;
    GetChild::Text(card, "TargetText")
        ->setText(byDistance ? std::to_string(gameType.TargetDistance) + " KM"
                             : groupDigits(gameType.TargetPoint));

    const bool unlocked = DataController::isWeatherUnlockedForLevel(gameType.Level, WeatherType::Day);
    // Exactly one of the two groups is on at a time.
    GetChild::Object(card, "LockedGroup")->setActive(!unlocked);
    GetChild::Object(card, "UnlockedGroup")->setActive(unlocked);
    GetChild::Text(card, "RoomLockedDescription")
        ->setText(translate("roomnotunlockedshort", translate(termFor("", enumName(gameType.Level)))));
}

void Room::InfoClickableClicked() {
    const bool byDistance = gameType_.TargetDistance > 0;
    const std::string& rule = translate(byDistance ? "firstwhoreachdistance" : "firstwhoreachscore");
    const int target = byDistance ? gameType_.TargetDistance : gameType_.TargetPoint;
    PopupController::tell("multiplayergametype", replaceAll(rule, "%1", std::to_string(target)));
}

}  // namespace brakmoor
