/*
 * Runs the garage screen around one index into the catalogue, the bike on the stand. A change of
 * bike goes through showBike(), which rebuilds the model and calls showOwnership(), which in turn
 * settles the tabs and the buy bar; a purchase or a return to the screen starts at
 * showOwnership(), as the model can stay. Looks that are not owned are tried on through items_ and
 * count as for sale until bought or dropped. Alongside this, the handlers report funnel steps and
 * move the beginner's guide from button to button.
 */
#include "economy/garage/GarageController.h"

#include <fmt/core.h>

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "race/bike/CarController.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "widgets/bikes/BikeLooks.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/CoinPayment.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/navigation/Overlay.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/Funnel.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

using enum FunnelStep;

// Buying one of these ends the guide to the first purchase; guideAfterFirstBike() does nothing for
// other models.
constexpr std::string_view kStarterBikes[] = {"honda_pcx_125", "bajaj_pulsar_ns200"};
/// The bike that was taken from the player in the story.
constexpr std::string_view kOwnOldBike = "kawasaki_ninja_zx10r";
constexpr float kFirstBikeDelay = 0.5f;
// The extra-life picture is dimmed to this, not hidden, on a bike that lacks the extra life.
constexpr float kLackingOpacity = 0.2f;
// The radii of the guide's hole.
constexpr float kSmallHole = 60.f;
constexpr float kMediumHole = 80.f;
constexpr float kLargeHole = 100.f;

// The sound answers a tap on a look whether it is owned or only tried on; the event is logged just
// when an owned look is put on.
struct LookFeedback {
    AudioType sound;
    const char* event;
};

/// In the order of LookKind.
constexpr LookFeedback kLookFeedback[] = {{AudioType::UI_SPRAY, "body_color_applied"},
                                          {AudioType::UI_STICKER, "decal_applied"},
                                          {AudioType::UI_WRENCH, "wheel_color_applied"}};

// `target` may be null, as it is for the SelfMoto step.
void pointAt(TrainingTypes step, RectPart* target, float radius) {
    TrainerController::display(step, target, radius, true, 0.f);
}

}  // namespace

void GarageTab::bind(Bindings& scene) {
    scene.required("type", type);
    scene.reference("button", button);
    scene.reference("container", container);
    // Highlight and icon are looked up by name under the button, so a tab's record in the scene
    // names just the button and the container.
    highlight = GetChild::Object(button->object(), "highlight");
    icon = GetChild::Image(button->object(), "icon");
}

void GarageController::bind(Bindings& scene) {
    GarageScreen::bind(scene);
    scene.reference("showroom", showroom);
    scene.reference("carContainer", carContainer);
    scene.reference("carName", carName);
    scene.reference("carNumber", carNumber);
    scene.reference("extraLifeSprite", extraLifeSprite);
    scene.reference("testDriveGO", testDriveGO);
    scene.reference("testDriveText", testDriveText);
    scene.reference("shareIconGO", shareIconGO);
    scene.reference("carProperties", carProperties);
    scene.reference("purchasePriceContainerGO", purchasePriceContainerGO);
    scene.reference("purchasePrice", purchasePrice);
    scene.reference("nextButtonGO", nextButtonGO);
    scene.reference("buyButtonGO", buyButtonGO);
    // The guide hands the Image of these two buttons to pointAt(), so a missing one is reported
    // while the scene is bound and not in the middle of a hint.
    for (const Handle<Object>& button : {nextButtonGO, buyButtonGO}) {
        if (!button->get<Image>()) scene.node().fail(fmt::format("needs a picture on {}", button->path()));
    }
    scene.reference("cancelButtonGO", cancelButtonGO);
    scene.required("selectedTabColor", selectedTabColor);
    scene.required("normalTabColor", normalTabColor);
    scene.records("tab", tabs_);
    if (std::ranges::find(tabs_, GarageTabType::Upgrades, &GarageTab::type) == tabs_.end())
        scene.node().fail("needs a tab of type Upgrades, which the guide points at");
    stats_.bind(scene);
    items_.bind(scene);

    scene.handler("buttonNextCarClicked", [this] { browse(1); });
    scene.handler("buttonPreviousCarClicked", [this] { browse(-1); });
    scene.handler("buttonNextClicked", &GarageController::buttonNextClicked);
    scene.handler("buttonBuyClicked", &GarageController::buttonBuyClicked);
    scene.handler("buttonCancelClicked", &GarageController::buttonCancelClicked);
    scene.handler("buttonUpgradeClicked", &GarageController::buttonUpgradeClicked);
    scene.handler("tabClicked", &GarageController::tabClicked);
    scene.handler("buttonShareIconClicked", [] { Overlay::open(OverlayKind::Share); });
}

void GarageController::onEnable() {
    listen(playerEvents().carChanged, &GarageController::currentCarChanged);
}

std::string GarageController::selectedModel() {
    return DataController::lastSelectedCarModel();
}

void GarageController::currentCarChanged(const std::string& model) {
    // Another screen has chosen a bike, such as one won from a case.
    if (getCarWithModel(model).index != currentCarIndex) displayCarModel(model);
}

void GarageController::displayCarModel(const std::string& model) {
    currentCarIndex = getCarWithModel(model).index;
    showBike();
}

// At most one hint is given. With an unowned bike on the stand it can only be the one for the
// first purchase; with an owned one, only the start of the upgrade guide, and that only while top
// speed has not been upgraded.
void GarageController::display() {
    GarageScreen::display();
    showroom->setActive(true);
    // The bike may have been bought or its free hours may have run down while another screen was
    // shown, so this is read again without rebuilding the model.
    showOwnership();
    QXAnalytics::LogScreen("vehicle_selection");
    if (!bike().isPurchased()) {
        if (!DataController::shouldDisplayTrainerForFirstMotoBuy()) return;
        reachFunnelStep(Landing_MotoBuyButtonShown);
        pointAt(TrainingTypes::FirstMotoBuy, buyButtonGO->get<Image>(), kLargeHole);
    } else if (DataController::shouldDisplayTrainerForUpgrade() &&
               bike().upgradeLevel(UpgradeKind::MaxSpeed) == 0) {
        reachFunnelStep(Upgrade_GarageButtonClicked);
        reachFunnelStep(Upgrade_UpgradeButtonsShown);
        // First stop of the upgrade guide. openTab() leads on to the top speed button, and
        // guideUpgrade() from there to acceleration and then to the next button.
        pointAt(TrainingTypes::FirstUpgrade, upgradesTab().button.get(), kMediumHole);
    }
}

void GarageController::hide() {
    GarageScreen::hide();
    showroom->setActive(false);
    deactivateAllTabs();
    // Ends a preview too, so a look that was not paid for does not stay on the bike.
    disablePurchaseBar();
}

void GarageController::browse(int step) {
    playClick();
    const int count = static_cast<int>(cars().size());
    // Adding `count` keeps the sum from going negative: with 10 bikes, stepping back from index 0
    // gives (0 + 10 - 1) % 10 = 9, and stepping on from 9 gives 20 % 10 = 0.
    currentCarIndex = (currentCarIndex + count + step) % count;
    showBike();
}

void GarageController::showBike() {
    // Empty only before the first bike is shown.
    if (currentCarGO) currentCarGO->destroy();
    currentCarGO = &instantiate("Cars/" + bike().model, carContainer.get());
    currentCarGO->get<CarController>()->SetMirrors(false);
    // Has to follow the new model's creation, as items_ works on that model's BikeLooks.
    items_.setBike(bike(), *currentCarGO->get<BikeLooks>());
    carName->setText(bike().name);
    carNumber->setText(fmt::format("{}/{}", currentCarIndex + 1, cars().size()));
    extraLifeSprite->opacity = bike().hasExtraLife ? 1.f : kLackingOpacity;
    // Comes before the loop below: it closes the tabs if the bike is not owned, so that the loop
    // reopens a list only for an owned one. The Upgrades tab needs no reopening, since
    // stats_.show() has already filled in the new bike.
    showOwnership();
    // An open list was emptied with the old bike.
    for (GarageTab& tab : tabs_) {
        if (tab.container->activeSelf() && tab.type != GarageTabType::Upgrades) openTab(tab);
    }
}

// Brings everything that depends on owning the bike up to date. Merely browsing to an owned bike
// makes it the selected one and the one that cancelling returns to; passing unowned bikes changes
// neither.
void GarageController::showOwnership() {
    const bool owned = bike().isPurchased();
    const int hoursLeft = DataController::hoursLeftForFreeCar(bike().model);
    stats_.show(bike());
    shareIconGO->setActive(owned);
    testDriveGO->setActive(hoursLeft > 0);
    testDriveText->setText(replaceAll(translate("freecardescription"), "%1", std::to_string(hoursLeft)));
    if (owned) {
        lastSelectedUsableCarIndex = currentCarIndex;
        // Stores the choice only if it differs, so showing the same bike again writes nothing.
        if (selectedModel() != bike().model) DataController::lastSelectedCarModel.set(bike().model);
    } else {
        deactivateAllTabs();
    }
    disablePurchaseBar();
}

void GarageController::updatePurchaseBar() {
    const bool owned = bike().isPurchased();
    // There are three cases. An unowned bike shows its price and the buy button, without tabs. An
    // owned bike with a look being tried on shows the buy button and keeps its tabs, but hides the
    // price, which is the bike's. An owned bike without a preview shows the next button.
    const bool selling = !owned || items_.previewed();
    purchasePrice->setText(groupDigits(bike().price) + "©");
    purchasePriceContainerGO->setActive(!owned);
    for (const GarageTab& tab : tabs_) {
        tab.button->object().setActive(owned);
    }
    nextButtonGO->setActive(!selling);
    buyButtonGO->setActive(selling);
    // A player without a bike has nothing to go back to.
    cancelButtonGO->setActive(selling && cars()[lastSelectedUsableCarIndex].isPurchased());
}

void GarageController::disablePurchaseBar() {
    // The preview must end first, because updatePurchaseBar() decides by previewed().
    items_.endPreview();
    updatePurchaseBar();
}

void GarageController::buttonCancelClicked() {
    // On an owned bike, cancelling can only mean the look being tried on. On an unowned one it
    // goes back to the last owned: after browsing from an owned bike 3 to an unowned 5, it shows 3
    // again.
    if (bike().isPurchased()) return disablePurchaseBar();
    currentCarIndex = lastSelectedUsableCarIndex;
    showBike();
}

void GarageController::buttonNextClicked() {
    playClick();
    menuNavigation()->switchTo(MenuState::GANGS_MENU);
    if (isAtFirstRace()) reachFunnelStep(Landing_NextButtonClicked);
    // Reported only once the upgrade guide is over, which guideUpgrade() marks by clearing this
    // flag.
    if (!DataController::shouldDisplayTrainerForUpgrade()) reachFunnelStep(Upgrade_NextButtonClicked);
}

void GarageController::buttonBuyClicked() {
    // One button sells both things, and the bike goes first, because looks can be bought only for
    // an owned bike.
    if (!bike().isPurchased()) return buyBike();
    // With nothing tried on there is nothing to sell, and the optional must not be read below.
    if (!items_.previewed()) return;
    // If the payment does not go through, the look stays on as a preview and the buy bar stays
    // open.
    if (!payOrOfferStore(items_.itemOf(*items_.previewed()).price, CoinTransactionType::GARAGEITEM,
                         "notenoughcoinsforitem"))
        return;
    items_.keepPreviewed();
    updatePurchaseBar();
}

void GarageController::buyBike() {
    if (!payOrOfferStore(bike().price, CoinTransactionType::CARPURCHASE, "notenoughcoinsforitem")) return;
    bike().setPurchased(true);
    // Makes the new bike the selected one and the one to cancel back to, and swaps the buy button
    // for the next button.
    showOwnership();
    startRoutine(guideAfterFirstBike());
    if (bike().model == kOwnOldBike) pointAt(TrainingTypes::SelfMoto, nullptr, kSmallHole);
    QXAnalytics::LogEvent("moto_purchased", {{"moto_id", bike().model},
                                             {"max_map", ApplicationController::GetLastUnlockedArea()},
                                             {"max_race", ApplicationController::GetLastUnlockedRace()}});
}

Routine GarageController::guideAfterFirstBike() {
    co_await seconds(kFirstBikeDelay);
    if (std::ranges::count(kStarterBikes, bike().model) == 0) co_return;
    DataController::shouldDisplayTrainerForFirstMotoBuy.set(false);
    reachFunnelStep(Landing_MotoBuyButtonClicked);
    // The hint towards the first race is given a single time: its flag is cleared before the
    // button is pointed at.
    if (!DataController::shouldDisplayFirstRaceFromGarage()) co_return;
    DataController::shouldDisplayFirstRaceFromGarage.set(false);
    reachFunnelStep(Landing_NextButtonShown);
    pointAt(TrainingTypes::FirstRaceFromGarage, nextButtonGO->get<Image>(), kLargeHole);
}

void GarageController::buttonUpgradeClicked(const std::string& upgradeType) {
    const UpgradeKind kind = upgradeKindNamed(upgradeType);
    // Refuses a bike that is not owned and a part that is already at its highest level, before the
    // guide moves or coins are asked for.
    if (!bike().isPurchased() || bike().upgradeLevel(kind) >= bike().maxUpgrades(kind)) return;
    // The guide answers the click itself, so it moves on ahead of the payment.
    if (DataController::shouldDisplayTrainerForUpgrade()) guideUpgrade(kind);
    if (!payOrOfferStore(bike().upgradePrice(kind), CoinTransactionType::CARUPGRADE,
                         "notenoughcoinsforupgrade"))
        return;
    bike().increaseUpgradeLevel(kind);
    stats_.show(bike());
    // Logged after the raise, so the event carries the level just reached.
    QXAnalytics::LogEvent("upgrade_applied", {{"moto_id", bike().model},
                                              {"part", upgradeType},
                                              {"upgrade_level", std::to_string(bike().upgradeLevel(kind))}});
}

// Walks through two upgrades in turn, top speed and then acceleration; other kinds leave the guide
// where it is.
void GarageController::guideUpgrade(UpgradeKind kind) {
    if (kind == UpgradeKind::MaxSpeed) {
        reachFunnelStep(Upgrade_UpgradeMaxSpeedButtonClicked);
        pointAt(TrainingTypes::FirstUpgrade, stats_.upgradeButton(UpgradeKind::Acceleration), kSmallHole);
        reachFunnelStep(Upgrade_UpgradeMaxAccelerationButtonShown);
    } else if (kind == UpgradeKind::Acceleration) {
        reachFunnelStep(Upgrade_UpgradeMaxAccelerationButtonClicked);
        // Back to the races, as after the first purchase, and said so.
        pointAt(TrainingTypes::FirstRaceFromGarage, nextButtonGO->get<Image>(), kSmallHole);
        // Ends the guide for good: display(), openTab() and buttonUpgradeClicked() all ask this
        // flag before they give a hint.
        DataController::shouldDisplayTrainerForUpgrade.set(false);
        reachFunnelStep(Upgrade_NextButtonShown);
    }
}

void GarageController::lookClicked(Look look) {
    // While a look is tried on, only a second tap on that same look is ignored. A tap on the
    // stored look must get through then, as it is a way back from the preview; without a preview
    // it would change nothing.
    if (items_.previewed() ? look == *items_.previewed() : items_.isStored(look)) return;
    const LookFeedback& feedback = kLookFeedback[static_cast<int>(look.kind)];
    MenuSoundController::playFromPool(feedback.sound);
    if (items_.isOwned(look)) {
        items_.wear(look);
        QXAnalytics::LogEvent(feedback.event,
                              {{"moto_id", bike().model}, {"color_id", std::to_string(look.index)}});
    } else {
        items_.preview(look);
    }
    updatePurchaseBar();
}

void GarageController::tabClicked(Object& button) {
    // The tab is recognised by the address of its button's object, so the handler needs no index
    // or name from the scene.
    const auto tab = std::ranges::find(
        tabs_, &button, [](const GarageTab& candidate) { return &candidate.button->object(); });
    if (!bike().isPurchased() || tab == tabs_.end()) return;
    playClick();
    if (tab->container->activeSelf()) return closeTab(*tab);
    // Keeps at most one tab open, as openTab() does not close the others itself.
    deactivateAllTabs();
    openTab(*tab);
}

GarageTab& GarageController::upgradesTab() {
    // The scene is refused without one.
    return *std::ranges::find(tabs_, GarageTabType::Upgrades, &GarageTab::type);
}

void GarageController::deactivateAllTabs() {
    for (GarageTab& tab : tabs_) {
        closeTab(tab);
    }
}

void GarageController::openTab(GarageTab& tab) {
    bottomMenuExpanded.raise(true);
    // Drops a look tried on in another tab before this one's list is built.
    disablePurchaseBar();
    tab.container->setActive(true);
    tab.highlight->setActive(true);
    tab.icon->setColor(selectedTabColor);
    carProperties->setActive(tab.type == GarageTabType::Upgrades);
    if (tab.type != GarageTabType::Upgrades) {
        // Upgrades is ruled out above, so the last case can only be Tires.
        const LookKind kind = tab.type == GarageTabType::Color   ? LookKind::Color
                              : tab.type == GarageTabType::Decal ? LookKind::Decal
                                                                 : LookKind::Tire;
        // The list is built anew at each opening, for the bike now on the stand. Each entry
        // reports back to lookClicked().
        items_.buildList(kind, [this](Look look) { lookClicked(look); });
    } else if (DataController::shouldDisplayTrainerForUpgrade()) {
        reachFunnelStep(Upgrade_UpgradeButtonsClicked);
        pointAt(TrainingTypes::FirstUpgrade, stats_.upgradeButton(UpgradeKind::MaxSpeed), kLargeHole);
        reachFunnelStep(Upgrade_UpgradeMaxSpeedButtonShown);
    }
}

void GarageController::closeTab(GarageTab& tab) {
    // Lets deactivateAllTabs() call this for every tab: one that is closed already raises no event
    // and leaves carProperties as it is.
    if (!tab.container->activeSelf()) return;
    tab.container->setActive(false);
    tab.highlight->setActive(false);
    tab.icon->setColor(normalTabColor);
    carProperties->setActive(true);
    // Listeners hear of the closing only while the garage is open. Changing from one tab to
    // another raises false here and then true in openTab().
    if (isOpen()) bottomMenuExpanded.raise(false);
}

}  // namespace brakmoor
