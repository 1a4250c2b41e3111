/*
 * Follows an offer from started to completed, pays its coins and dresses its tile. App offers are
 * tracked by package in the player's data; the others are tracked by type, with the started mark
 * in memory and the completed one in a stored flag. completeOffer passes through isOfferOpen, so
 * an offer that is already completed or of an unlisted kind pays nothing.
 */
#include "economy/store/FreeOffer.h"

#include <set>

#include "core/player/DataController.h"
#include "platform/text/Localization.h"
#include "platform/text/TextLayout.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {
namespace {

using enum FreeOfferType;

// What a tile of one type looks like and says, and where its completion is stored.
struct OfferKind {
    FreeOfferType type;
    Color color;
    Color labelColor;
    std::string_view buttonTerm;
    std::string_view descriptionTerm;
    std::string_view icon;
    /// Null for the apps, which have one each.
    const Stored<bool>* completed;
};

// A type without a row here is never open. APP has no flag, so code has to branch on APP before it
// follows completed.
constexpr OfferKind kListedKinds[] = {
    {FBLIKE, Color::fromBytes(58, 104, 220), kWhite, "likeus", "followpage", "icon:thumb-up",
     &DataController::offerFacebookCompleted},
    {SIGNIN, Color::fromBytes(46, 160, 72), kWhite, "signin", "signin", "icon:account-check",
     &DataController::offerSigninCompleted},
    {RATE, Color::fromBytes(255, 196, 0), kBlack, "rateus", "rateusonstore", "icon:star",
     &DataController::offerRateCompleted},
    {TWITTER, Color::fromBytes(80, 200, 255), kBlack, "follow", "followtwitter", "icon:message-text",
     &DataController::offerTwitterCompleted},
    {APP, Color::fromBytes(255, 144, 64), kBlack, "download", "downloadgame", "icon:gamepad-variant",
     nullptr},
};

const OfferKind* kindOf(const FreeOfferData& offer) {
    const OfferKind* found = std::ranges::find(kListedKinds, offer.offerType, &OfferKind::type);
    return found == std::end(kListedKinds) ? nullptr : found;
}

struct StartedOffers {
    // One mark for each type, so two offers of the same type share it.
    std::set<FreeOfferType> kinds;
};

}  // namespace

bool isOfferStarted(const FreeOfferData& offer) {
    if (offer.offerType == APP) return DataController::isOfferAppStarted(offer.appPackage);
    return state<StartedOffers>().kinds.contains(offer.offerType);
}

void setOfferStarted(const FreeOfferData& offer, bool started) {
    if (offer.offerType == APP) return DataController::setOfferAppStarted(offer.appPackage, started);
    if (started) {
        state<StartedOffers>().kinds.insert(offer.offerType);
    } else {
        state<StartedOffers>().kinds.erase(offer.offerType);
    }
}

bool isOfferCompleted(const FreeOfferData& offer) {
    if (offer.offerType == APP) return DataController::isOfferAppCompleted(offer.appPackage);
    // An unlisted kind has no flag to read and counts as not completed; isOfferOpen still refuses
    // it.
    return kindOf(offer) && (*kindOf(offer)->completed)();
}

bool isOfferOpen(const FreeOfferData& offer) {
    return kindOf(offer) && !isOfferCompleted(offer);
}

void completeOffer(const FreeOfferData& offer) {
    // This also guarantees that kindOf finds a row below, and makes a second call do nothing.
    if (!isOfferOpen(offer)) return;
    setOfferStarted(offer, false);
    offer.offerType == APP ? DataController::setOfferAppCompleted(offer.appPackage)
                           : kindOf(offer)->completed->set(true);
    // Paid after the completion is recorded, which closes the offer to further payment.
    DataController::addCoins(offer.coins, CoinTransactionType::FREEOFFER);
}

void prepareOfferTile(Object& tile, const FreeOfferData& offer, Component& owner) {
    // The offer must be of a listed kind, as a missing row is not tested here; an open offer meets
    // this.
    const OfferKind& kind = *kindOf(offer);
    const bool isApp = offer.offerType == APP;
    GetChild::Image(tile, "containerImage")->setColor(kind.color);
    GetChild::Image(tile, "button")->setColor(kind.color);
    Text& label = *GetChild::Text(tile, "button", "label");
    // An app already started asks the player to check it instead of downloading it.
    label.setTerm(isApp && isOfferStarted(offer) ? "check" : kind.buttonTerm);
    label.setColor(kind.labelColor);
    // The name is escaped so that markup characters in it are shown as plain text.
    GetChild::Text(tile, "description")
        ->setText(replaceAll(translate(kind.descriptionTerm), "%1", escapeMarkup(offer.appName)));
    GetChild::Text(tile, "coinText")->setText("©" + groupDigits(offer.coins));
    const Handle<Image> icon = GetChild::Image(tile, "iconImage");
    // For an app this is the picture until its own arrives, and it stays if the download fails.
    icon->setSprite(kind.icon);
    if (!isApp) return;
    Utilities::loadImageWithCache(offer.appIcon, owner, [icon](TexturePtr picture) {
        // The tile may have been destroyed during the download, so the handle is tested as well as
        // the picture.
        if (picture && icon) icon->setTexture(std::move(picture));
    });
}

}  // namespace brakmoor
