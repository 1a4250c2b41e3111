/*
 * Checks the player's coins against a price and either lets the purchase go on or opens a popup
 * that leads to the store. The popup only offers the way there: the call returns false at once,
 * and the purchase has to be started again afterwards.
 */
#include "widgets/navigation/CoinPayment.h"

#include "core/player/DataController.h"
#include "platform/text/Localization.h"
#include "widgets/navigation/Storefront.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {

bool affordOrOfferStore(int price, std::string_view shortageTerm, std::function<void()> goToStore) {
    // Exactly enough is enough: 500 coins pay a price of 500.
    if (DataController::coins() >= price) return true;
    // An empty function stands for the default, so the Yes button has something to run in either
    // case.
    if (!goToStore) goToStore = [] { openStore(StoreTypes::Coin); };
    PopupController::display(translate("warning"), translate(shortageTerm));
    PopupController::addButton(translate("no"), nullptr, PopupButtonColor::GRAY);
    PopupController::addButton(translate("yes"), std::move(goToStore), PopupButtonColor::YELLOW);
    return false;
}

bool payOrOfferStore(int price, CoinTransactionType reason, std::string_view shortageTerm) {
    if (!affordOrOfferStore(price, shortageTerm)) return false;
    DataController::removeCoins(price, reason);
    MenuSoundController::playFromPool(AudioType::UI_PURCHASE);
    return true;
}

}  // namespace brakmoor
