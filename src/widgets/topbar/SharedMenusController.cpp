/*
 * Keeps the bar shared by the menus in step with the player's data: coins, tickets, level, VIP
 * level, name and picture. start shows the current values at once; afterwards player events start
 * routines that count from the last settled value to the new one, a frame at a time. Coins and
 * tickets share one counting routine, each with its own Counter, while the level has its own. The
 * panels and the car area are switched on and off here too, and the store buttons all go through
 * goToStore.
 */
#include "widgets/topbar/SharedMenusController.h"

#include "core/catalogue/CarData.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "platform/animation/Stopwatch.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/graphics/Emitter.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/navigation/OpponentSearch.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

/// The level bar is never quite empty or full.
constexpr float kLeastFill = 0.08f;
constexpr float kFillRange = 0.84f;
constexpr float kBrightestGlow = 0.6f;

}  // namespace

void SharedMenusController::bind(Bindings& scene) {
    scene.reference("containerGO", containerGO);
    scene.reference("usernameLabel", usernameLabel);
    scene.reference("userPicture", userPicture);
    scene.reference("coinsLabel", coins_.label);
    scene.reference("coinParticles", coins_.particles);
    scene.reference("ticketsLabel", tickets_.label);
    scene.reference("ticketParticles", tickets_.particles);
    scene.reference("levelLabel", levelLabel);
    scene.reference("levelBar", levelBar);
    scene.reference("levelGlow", levelGlow);
    scene.reference("vipLevel", vipLevel);
    scene.reference("carArea", carArea);
    scene.required("vipIcons", vipIcons);
    // Each panel is looked up by the name of its enum value, so a new Panel value needs a scene
    // reference of the same name. The handles are stored in the order of enumValues.
    for (const Panel panel : enumValues<Panel>()) {
        scene.reference(enumName(panel), panels_.emplace_back());
    }
    scene.handler("buttonCoinClicked", [this] { goToStore(StoreTypes::Coin); });
    scene.handler("buttonTicketClicked", [this] { goToStore(StoreTypes::Ticket); });
    scene.handler("buttonVipLevelClicked", [this] { goToStore(StoreTypes::Vip); });
    coins_.restingColor = GameColors::coinColor;
    tickets_.restingColor = GameColors::ticketColor;
}

void SharedMenusController::onEnable() {
    PlayerEvents& events = playerEvents();
    listen(events.coinsChanged, &SharedMenusController::updateCoins);
    listen(events.ticketsChanged, &SharedMenusController::updateTickets);
    listen(events.levelChanged, &SharedMenusController::updateLevel);
    listen(events.vipLevelChanged, &SharedMenusController::updateVipLevel);
    listen(events.playerNameChanged, &SharedMenusController::updateUserInfo);
    listen(events.playerAvatarChanged, &SharedMenusController::updateUserInfo);
    // As when a loan ends while the home screen shows the lent bike.
    listen(events.carChanged, [this](const std::string&) {
        if (carArea->activeSelf()) displayCarArea();
    });
}

// The old values are set along with the labels, so that the first change is counted from the real
// balance and not from zero.
void SharedMenusController::start() {
    coins_.label->setText(groupDigits(coins_.old = DataController::coins()));
    tickets_.label->setText(groupDigits(tickets_.old = DataController::tickets()));
    oldLevel = DataController::level();
    showLevel(DataController::playerLevel(), DataController::xpPercent());
    updateVipLevel();
    updateUserInfo();
}

// Hides all the panels and shows none.
void SharedMenusController::ShowCenterUI() {
    for (const Handle<Object>& panel : panels_) {
        panel->setActive(false);
    }
}

void SharedMenusController::displayCarArea() {
    const std::string model = DataController::lastSelectedCarModel();
    carArea->setActive(!model.empty());
    GetChild::Text(*carArea, "name")->setText(getCarWithModel(model).name);
    GetChild::Text(*carArea, "pr")->setText(std::to_string(getCarWithModel(model).currentPR()));
}

void SharedMenusController::updateVipLevel() {
    // vipIcons needs an entry for each VIP level that a player can have.
    vipLevel->setSprite(vipIcons.at(DataController::playerVipLevel()));
}

void SharedMenusController::updateUserInfo() {
    usernameLabel->setText(DataController::playerName());
    userPicture->setSprite(RacingController::instance()->getPlayerData().avatar.photo);
}

void SharedMenusController::updateCoins() {
    // Compared with the last settled sum, as count does for the color and the particles. An
    // unchanged balance counts as a gain.
    if (DataController::coins() >= coins_.old) MenuSoundController::playFromPool(AudioType::COIN_COUNTING);
    startRoutine(
        count(coins_, DataController::coins(), state<CounterDurations>().coinChangeAnimationDuration));
}

void SharedMenusController::updateTickets() {
    startRoutine(
        count(tickets_, DataController::tickets(), state<CounterDurations>().ticketChangeAnimationDuration));
}

// The counter is held by reference across frames, so it must be a member that outlives the
// routine. Raising turn ends an older count of the same counter. As old changes only when a count
// finishes, the newer one starts from the last settled sum: if a count from 100 to 150 is
// overtaken by one to 120, the second runs from 100 to 120.
Routine SharedMenusController::count(Counter& counter, int balance, float duration) {
    const bool gain = balance >= counter.old;
    const Color target = gain ? GameColors::valueIncreaseColor : GameColors::valueDecreaseColor;
    if (gain) counter.particles->burst();
    // A shorter count that began later may have ended first; this one must not then put its own sum back.
    const int turn = ++counter.turn;
    for (const Stopwatch watch; watch.elapsed() < duration && turn == counter.turn;) {
        // Rises from 0 to 1 and back once a second: 0.25 s gives 0.5, 0.5 s gives 1 and 0.75 s
        // gives 0.5 again. The label thus blinks between its resting color and the target.
        const float pulse = 1.f - std::abs(2.f * wrap(watch.elapsed(), 1.f) - 1.f);
        counter.label->setColor(lerp(counter.restingColor, target, pulse));
        counter.label->setText(
            groupDigits(std::llround(glm::mix<double>(counter.old, balance, watch.share(duration)))));
        co_await endOfFrame();
    }
    if (turn != counter.turn) co_return;
    counter.label->setColor(counter.restingColor);
    counter.label->setText(groupDigits(balance));
    counter.old = balance;
}

void SharedMenusController::showLevel(int whole, float progress) {
    levelLabel->setText(std::to_string(whole));
    // Half the progress fills 0.08 + 0.84 * 0.5 = 0.5 of the bar, and full progress fills 0.92.
    levelBar->fillAmount = kLeastFill + kFillRange * progress;
}

// The level is a single number whose fraction is the progress to the next one. The bar therefore
// runs up to its end and starts again when a whole level is passed.
Routine SharedMenusController::countLevel() {
    const float level = DataController::level();
    const float duration = state<CounterDurations>().levelChangeAnimationDuration;
    int shown = static_cast<int>(oldLevel);
    for (const Stopwatch watch; watch.elapsed() < duration;) {
        const float value = lerp(oldLevel, level, watch.share(duration));
        // Going from 3.8 to 4.2, a value of 4.1 is 1.1 above the 3 shown, so the label moves to 4
        // and the bar to 0.1.
        if (value - shown >= 1.f) ++shown;
        showLevel(shown, value - shown);
        const float pulse = wrap(watch.elapsed(), 1.f);
        const float glow = levelGlow->color().a;
        // Each step starts from the glow's present alpha, not from a fixed one, so the glow eases
        // toward its brightest in the first half of each second and toward nothing in the second
        // half.
        levelGlow->setAlpha(pulse < 0.5f ? lerp(glow, kBrightestGlow, pulse) : lerp(glow, 0.f, pulse - 0.5f));
        co_await endOfFrame();
    }
    // Ends on the stored level and progress, whatever the last frame of the count had reached.
    showLevel(DataController::playerLevel(), DataController::xpPercent());
    oldLevel = level;
}

// Going to the store also gives up a search for an opponent that may be under way.
void SharedMenusController::goToStore(StoreTypes tab) {
    playClick();
    openStore(tab);
    opponentSearch().cancel();
}

}  // namespace brakmoor
