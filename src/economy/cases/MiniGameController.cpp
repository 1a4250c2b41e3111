/*
 * Runs the case screen from the click to the prize. A button, a finished video or openFreeCase()
 * leads to openCase(), which draws the piece, puts it on record and starts run(); that routine
 * spins the strip, pays, presents the prize and closes the case. The result is fixed before
 * anything moves, and the animation just leads up to it. isBusy_ holds from the start of run() to
 * the end of closeCase() and keeps a second case from starting. The stored piece lets update()
 * finish a case that was cut short before it was paid.
 */
#include "economy/cases/MiniGameController.h"

#include "core/player/DataController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Stopwatch.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/QXAnalytics.h"
#include "services/application/ApplicationController.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"
#include "widgets/navigation/MenuNavigation.h"
#include "widgets/overlays/PopupController.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/topbar/SharedMenusController.h"

namespace brakmoor {
namespace {

constexpr int kMinutesPerDay = 1440;
// Seconds.
constexpr float kLidTime = 0.5f;
constexpr Vec2 kSpinTime{11.f, 14.f};
constexpr float kSuspense = 1.f;
constexpr float kGrowTime = 2.f;
constexpr float kTurnTime = 1.f;
constexpr float kReturnTime = 0.5f;
constexpr float kGrownScale = 2.f;

/// The piece drawn for a case that has not paid yet, or -1; so that closing the app loses no case.
constexpr Stored<int> kUnpaidPiece{"unpaidCasePiece", -1};
// Tells which case's strip the unpaid piece belongs to, since the same place can hold another
// prize in the other case.
constexpr Stored<CaseKind> kUnpaidKind{"unpaidCaseKind", CaseKind::Standard};

// The longest wait set in this code: a premium case at VIP level 1 and a case opened by video both
// take the full 1440 minutes.
constexpr std::chrono::minutes kLongestCaseWait(kMinutesPerDay);

LocalTime premiumCaseDue() {
    return DataController::nextFreePremiumCaseDate.within(kLongestCaseWait, trustedLocalNow());
}

// A level of 0 fails here first, which also keeps buttonPremiumCaseClicked() from dividing by
// zero.
bool isPremiumCaseReady() {
    return DataController::playerVipLevel() > 0 && premiumCaseDue() <= trustedLocalNow();
}

/// The home screen's plate with the bike's name would lie over the strip.
void showCarArea(bool shown) {
    const auto& bar = SharedMenusController::instance();
    if (bar && menuStatus().menuState == MenuState::PLAYNOWSCREEN)
        shown ? bar->displayCarArea() : bar->hideCarArea();
}

}  // namespace

void MiniGameController::bind(Bindings& scene) {
    Overlay::bind(scene);
    scene.records("case", cases_);
    strip_.bind(scene);
    // The strip must be bound before this, as its piece count is the measure. show() asks a case
    // for a prize for every piece, and contentsOf() indexes the cases by CaseKind.
    const auto fitsStrip = [&](const CaseContents& contents) {
        return std::ssize(contents.strip) == strip_.pieceCount();
    };
    if (std::ranges::count_if(cases_, fitsStrip) != 2)
        scene.node().fail("needs two cases with a prize for every piece");
    scene.reference("wheelAnimator", wheelAnimator);
    scene.required("wheelAnimation", wheelAnimation);
    scene.reference("buttons", buttons_);
    scene.reference("premiumCaseFreeButton", premiumCaseFreeButton);
    scene.reference("premiumCaseLock", premiumCaseLock);
    scene.reference("premiumCaseTimeLabel", premiumCaseTimeLabel);
    scene.reference("fremiumCaseBuyButton", fremiumCaseBuyButton);
    scene.reference("fremiumCaseFreeButton", fremiumCaseFreeButton);
    scene.reference("fremiumCaseTimeLabel", fremiumCaseTimeLabel);
    scene.reference("fadeSprite", fadeSprite);
    scene.reference("wonPiece", wonPiece);
    scene.reference("wonBike", wonBike);
    scene.reference("carTexture", carTexture);
    scene.reference("wonBikeName", wonBikeName);
    scene.references("effects", effects_);

    scene.handler("closeCases", [this] { backKeyPressed(); });
    scene.handler("buttonStandartCaseClicked", &MiniGameController::buttonStandartCaseClicked);
    scene.handler("buttonPremiumCaseClicked", &MiniGameController::buttonPremiumCaseClicked);
    scene.handler("buttonWatchAndOpenClicked", &MiniGameController::buttonWatchAndOpenClicked);
    scene.handler("buttonAboutVipClicked", [] { openStore(StoreTypes::Vip); });
    scene.handler("wonBikeCloseClicked", [this] { bikeDismissed_ = true; });
    scene.handler("buttonViewITEMClicked", &MiniGameController::buttonViewCarClicked);
}

// display() comes first, so the screen, its music and its buttons are set up before run() takes
// them over.
void MiniGameController::openFreeCase(CaseKind kind) {
    if (!instance()) return;
    instance()->display();
    instance()->openCase(kind);
}

const CarData& MiniGameController::getNextLockedCar() {
    const auto locked = std::ranges::find(cars(), false, &CarData::isPurchased);
    return locked == cars().end() ? cars().back() : *locked;
}

void MiniGameController::display() {
    Overlay::display();
    showCarArea(false);
    MenuSoundController::stopMenuMusic();
    MenuSoundController::startMiniGameMusic();
    DataController::shouldDisplayTrainerForCaseOpen.set(false);
    QXAnalytics::LogScreen("case_open");
    // The screen can be reopened while a case is still finishing, because buttonViewCarClicked()
    // closes it early. The strip and the buttons then belong to the running routine.
    if (isBusy_) return;
    strip_.show(contentsOf(CaseKind::Standard));
    updateButtons();
}

void MiniGameController::hide() {
    if (!isBusy_ && isOpen()) close();
}

// Does not look at isBusy_; hide() does that for ordinary closing. The tutorial flag is cleared as
// its event is logged, so later closings do not log it unless the flag is set again.
void MiniGameController::close() {
    MenuSoundController::stopMiniGameMusic(false);
    MenuSoundController::startMenuMusic();
    if (DataController::shouldSendCaseopenTutorialEvents()) {
        DataController::shouldSendCaseopenTutorialEvents.set(false);
        QXAnalytics::LogEvent("menu_closed_case");
    }
    Overlay::hide();
    showCarArea(true);
}

void MiniGameController::update() {
    if (!isOpen()) return;
    // Comes before the busy check because the pins have to swing during the spin.
    strip_.swingPins(frameTime().delta);
    if (isBusy_) return;
    if (refresh_.isDue()) updateButtons();
    // Resumes a case left unpaid. It goes straight to run(), so no ticket is taken, no new piece
    // is drawn and the spin is not counted again. The range check passes over a stored place that
    // the present strip does not have.
    if (const int piece = kUnpaidPiece(); piece >= 0 && piece < strip_.pieceCount())
        startRoutine(run(kUnpaidKind(), piece));
}

void MiniGameController::updateButtons() {
    const bool vip = DataController::playerVipLevel() > 0;
    premiumCaseLock->setActive(!vip);
    premiumCaseFreeButton->setActive(isPremiumCaseReady());
    premiumCaseTimeLabel->object().parent()->setActive(vip && !isPremiumCaseReady());
    premiumCaseTimeLabel->setText(countdownTo(premiumCaseDue()));

    const LocalTime now = trustedLocalNow();
    const LocalTime nextVideo = DataController::nextFremiumCaseWithAdDate.within(kLongestCaseWait, now);
    // The free and the buy button exclude each other: with the wait over but no video at hand, the
    // case is still offered for a ticket.
    const bool watchable = nextVideo <= now && isRewardedVideoAvailable();
    fremiumCaseFreeButton->setActive(watchable);
    fremiumCaseBuyButton->setActive(!watchable);
    fremiumCaseTimeLabel->setText(nextVideo > now ? translate("nextfreecase", countdownTo(nextVideo)) : "");
}

void MiniGameController::buttonStandartCaseClicked() {
    if (isBusy_) return;
    playClick();
    if (DataController::tickets() <= 0) {
        PopupController::display(translate("warning"), translate("noticketsleft"));
        PopupController::addButton(translate("cancel"), nullptr, PopupButtonColor::GRAY);
        PopupController::addButton(
            translate("buy"), [] { openStore(StoreTypes::Ticket); }, PopupButtonColor::YELLOW);
        return;
    }
    // The busy check above has to come before this, since openCase() returns without a case while
    // one is running and the ticket would be gone.
    DataController::tickets.add(-1);
    openCase(CaseKind::Standard);
}

void MiniGameController::buttonPremiumCaseClicked() {
    if (isBusy_) return;
    playClick();
    // Checked again because the button's state is refreshed about once a second and may lag behind
    // the clock.
    if (!isPremiumCaseReady()) return;
    // A higher level shortens the wait: level 1 gives 1440 minutes, level 2 gives 720, and level 7
    // gives 205 as the division drops the rest.
    DataController::nextFreePremiumCaseDate.set(
        trustedLocalNow() + std::chrono::minutes(kMinutesPerDay / DataController::playerVipLevel()));
    openCase(CaseKind::Premium);
}

void MiniGameController::buttonWatchAndOpenClicked() {
    if (isBusy_) return;
    playClick();
    // The handle lets the callback find out whether this controller still exists when the video
    // ends.
    AdManager::SetRewardedVideoHandler([self = Handle(this)](bool completed) {
        if (self) self->videoFinished(completed);
    });
    ApplicationController::displayRewarded(AdRequestMenu::BonusCoinStore);
}

void MiniGameController::videoFinished(bool completed) {
    if (completed) {
        // The wait starts with a completed video, so one broken off leaves the free case
        // available.
        DataController::nextFremiumCaseWithAdDate.set(trustedLocalNow() + kLongestCaseWait);
        openCase(CaseKind::Standard);
        ApplicationController::cacheInterstitial();
    }
    updateButtons();
    QXAnalytics::LogEvent(completed ? "rewarded_ad_completed" : "rewarded_ad_canceled",
                          {{"type", "BonusCoin"}});
}

// A leftover piece can still be on record here when openFreeCase() shows the screen and opens a
// case in one go, before update() has had a turn to resume the old one.
void MiniGameController::openCase(CaseKind kind) {
    if (isBusy_) return;
    // One left over from the last session is paid unseen rather than overwritten.
    if (const int unpaid = kUnpaidPiece(); unpaid >= 0 && unpaid < strip_.pieceCount())
        pay(contentsOf(kUnpaidKind()).prizeAt(unpaid));
    const int piece = contentsOf(kind).chooseWinningPiece(rng());
    // The kind goes in before the piece. With the old piece already cleared, an interruption
    // between the two leaves -1 on record and not a piece matched with the wrong case.
    kUnpaidKind.set(kind);
    kUnpaidPiece.set(piece);
    DataController::miniGameSpinCount.add(1);
    const MiniGamePieceData& prize = contentsOf(kind).prizeAt(piece);
    QXAnalytics::LogEvent(kind == CaseKind::Premium ? "premium_case_open" : "standard_case_open",
                          {{"won_item", prize.type}, {"won_amount", prize.amount}});
    startRoutine(run(kind, piece));
}

Routine MiniGameController::run(CaseKind kind, int piece) {
    isBusy_ = true;
    buttons_->setActive(false);
    strip_.show(contentsOf(kind));
    wheelAnimator->play(kind == CaseKind::Premium ? "premiumCaseOpen" : "standartCaseOpen");
    co_await seconds(kLidTime);
    co_await spin(piece);
    MenuSoundController::stopMiniGameMusic(true);
    co_await seconds(kSuspense);

    // Refers into cases_, which is filled at binding and not changed afterwards, so the reference
    // holds across the waits below.
    const MiniGamePieceData& prize = contentsOf(kind).prizeAt(piece);
    // Has to precede present(), because presentBike() shows the bike that pay() stores in
    // unlockedCarModel.
    pay(prize);
    co_await present(prize);
    co_await closeCase(kind);
}

Routine MiniGameController::spin(int piece) {
    const float duration = rng().range(kSpinTime.x, kSpinTime.y);
    const float distance = strip_.distanceTo(piece);
    for (const Stopwatch watch; watch.elapsed() < duration;) {
        // The curve turns the share of time into a share of the way: 0.8 at half time puts a
        // travel of 10000 at 8000.
        strip_.moveTo(distance * wheelAnimation(watch.share(duration)));
        co_await nextFrame();
    }
    // The loop ends once the time is up, usually between two frames, so the exact stop is set
    // here.
    strip_.moveTo(distance);
}

void MiniGameController::pay(const MiniGamePieceData& prize) {
    // Cleared before anything is credited, so an interruption in between cannot make the same
    // piece pay twice.
    kUnpaidPiece.set(-1);
    if (prize.type == MiniGamePieceType::CAR) {
        // Looked up before the bike is marked as purchased; afterwards the search would pass on to
        // the next locked one.
        unlockedCarModel = &getNextLockedCar();
        unlockedCarModel->setPurchased(true);
        DataController::lastSelectedCarModel.set(unlockedCarModel->model);
    } else if (prize.type == MiniGamePieceType::TICKET) {
        DataController::tickets.add(prize.amount);
    } else {
        // Set before the coins are added, so the duration is in place when the balance changes. It
        // matches the time for which the prize is shown.
        state<CounterDurations>().coinChangeAnimationDuration = prize.waitDuration();
        DataController::addCoins(prize.amount, CoinTransactionType::MINIGAME);
    }
}

Routine MiniGameController::present(const MiniGamePieceData& prize) {
    MenuSoundController::playFromPool(prize.audioType);
    showCarArea(false);
    preparePiece(*wonPiece, prize);
    fadeSprite->setActive(true);
    // effects_ has no entry for None, hence the 1 taken off: Confetti is at 0, ShortCoinRain at 1
    // and LongCoinRain at 2. closeCase() switches them off again.
    if (prize.effect() != WinEffect::None) effects_.at(static_cast<int>(prize.effect()) - 1)->setActive(true);
    wonPiece->setLocalScale(Vec3(1.f));
    tweenScale(*wonPiece, Vec3(kGrownScale), {kGrowTime, Ease::OutElastic});
    co_await seconds(prize.waitDuration());
    if (prize.type == MiniGamePieceType::CAR) {
        co_await presentBike();
    } else {
        tweenScale(*wonPiece, Vec3(1.f), {kTurnTime, Ease::InOutCirc});
        co_await seconds(kTurnTime);
    }
    fadeSprite->setActive(false);
}

Routine MiniGameController::presentBike() {
    // The piece turns over, and its back is the bike's card.
    tweenScale(*wonPiece, {0.f, kGrownScale, kGrownScale}, {kTurnTime, Ease::InCirc});
    co_await seconds(kTurnTime);
    carTexture->setTexture(MultiPlayerRenderCamera::instance().getCarTexture(unlockedCarModel->model));
    wonBikeName->setText(unlockedCarModel->name);
    wonBike->setActive(true);
    wonBike->setLocalScale({0.f, 1.f, 1.f});
    tweenScale(*wonBike, Vec3(1.f), {kTurnTime, Ease::OutCirc});
    // The flag is cleared as the wait begins, so a dismissal from an earlier bike does not end
    // this one.
    for (bikeDismissed_ = false; !bikeDismissed_;) {
        co_await nextFrame();
    }
    wonBike->setActive(false);
}

void MiniGameController::buttonViewCarClicked() {
    playClick();
    // Releases the wait in presentBike(), so the routine can go on to closeCase(). close() is
    // called directly because hide() does nothing while a case is running.
    bikeDismissed_ = true;
    close();
    menuNavigation()->displaySelectedCarModelInGarage(unlockedCarModel->model);
}

Routine MiniGameController::closeCase(CaseKind kind) {
    const float from = strip_.travelled();
    const float way = strip_.wayBack();
    for (const Stopwatch watch; watch.elapsed() < kReturnTime;) {
        strip_.moveTo(from + way * eased(Ease::InOutCirc, watch.share(kReturnTime)));
        co_await nextFrame();
    }
    // Ends on a whole number of rounds, which looks the same as the start, so the next show() can
    // reset the distance without a visible jump.
    strip_.moveTo(from + way);
    for (const Handle<Object>& effect : effects_) {
        effect->setActive(false);
    }
    wheelAnimator->play(kind == CaseKind::Premium ? "premiumCaseClose" : "standartCaseClose");
    co_await seconds(kLidTime);
    isBusy_ = false;
    buttons_->setActive(true);
    updateButtons();
    // The player may have left for the garage in the meantime, and the menu music plays then.
    if (isOpen()) MenuSoundController::startMiniGameMusic();
}

}  // namespace brakmoor
