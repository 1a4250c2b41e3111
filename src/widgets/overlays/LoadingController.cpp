/*
 * Covers a change of scene with either a plain loading picture or a race card showing the player
 * and the rivals. display() drops the old photographs, picks the container and fills the card
 * before showing it; hide() takes both away. Player and online opponent are photographed, and the
 * compressed photos stay in shared state for the result panel, while a race's rivals use ready
 * textures. The static calls do without an overlay in the scene.
 */
#include "widgets/overlays/LoadingController.h"

#include "core/AppState.h"
#include "core/catalogue/CarData.h"
#include "core/catalogue/CountryData.h"
#include "core/player/DataController.h"
#include "core/racing/RacingController.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "widgets/bikes/MultiPlayerRenderCamera.h"
#include "widgets/helpers/Formats.h"

namespace brakmoor {
namespace {

/// What the hardest race adds to the rating of a rival's bike.
constexpr float kRatingPerDifficulty = 70.f;
constexpr std::string_view kLevelStar = "experience";

// Sets what all riders have in common; stars, level and bike picture are left to the caller, as
// they differ between players and rivals.
void fillRider(const RacerLoadingUI& card, const AvatarData& avatar, int rating) {
    card.container->setActive(true);
    card.name->setText(avatar.name);
    card.photo->setSprite(avatar.avatar);
    card.flag->setSprite(avatar.flag);
    card.pr->setText(std::to_string(rating));
}

// For real players only: fillRivals() sets a rival's own stars and no level.
void fillLevel(const RacerLoadingUI& card, int level) {
    card.stars->setSprite(kLevelStar);
    card.level->setText(levelText(level));
}

/// Shows the bike's photograph, and keeps it for the result panel.
void fillPhoto(const RacerLoadingUI& card, const MultiPlayerCarData& bike, DeflatedBitmap& kept) {
    const Bitmap photo = MultiPlayerRenderCamera::instance().getCarPicture(bike);
    kept = DeflatedBitmap::of(photo);
    card.car->setTexture(MultiPlayerRenderCamera::textureOf(photo));
}

}  // namespace

void RacerLoadingUI::bind(Bindings& scene) {
    scene.reference("container", container);
    scene.reference("name", name);
    scene.reference("stars", stars);
    scene.reference("level", level);
    scene.reference("photo", photo);
    scene.reference("flag", flag);
    scene.reference("car", car);
    scene.reference("pr", pr);
}

// Only loadingContainer is required. The card's parts are bound just when there is a
// racingContainer, so code that uses them must check for it first, as display() does before
// fillRaceCard().
void LoadingController::bind(Bindings& scene) {
    scene.reference("loadingContainer", loadingContainer);
    scene.optionalReference("flagContainer", flagContainer);
    scene.optionalReference("racingContainer", racingContainer);
    if (!racingContainer) return;
    scene.reference("vsContainer", vsContainer);
    scene.reference("prize", prize);
    scene.reference("title", title);
    scene.reference("comment", comment);
    // These come as lists, but fillPlayer() and fillRaceCard() take the front of each without a
    // check, so a scene with a race card needs at least one record of both.
    scene.records("player", player);
    scene.records("opponent", opponent);
    scene.records("racer", racers);
}

void LoadingController::display(bool isRace, bool isOnline) {
    // The photographs were taken for the race that this load ends, and the race card takes its own anew.
    appState().playerCarPhoto = {};
    state<OpponentCard>().carPicture = {};
    // Comes after the photographs are dropped, so they go even in a scene without an overlay.
    if (!instance()) return;
    LoadingController& overlay = *instance();
    if (overlay.flagContainer) {
        overlay.flagContainer->setSprite(
            placePicture(appState().currentLevelType(), appState().currentWeatherType));
        overlay.flagContainer->object().setActive(true);
    }
    // A race also gets the plain picture where the scene has no race card.
    if (!isRace || !overlay.racingContainer) return overlay.loadingContainer->setActive(true);
    overlay.fillRaceCard(isOnline);
    overlay.racingContainer->setActive(true);
}

// Hides both containers, since it isn't recorded which of them display() chose.
void LoadingController::hide() {
    if (!instance()) return;
    instance()->loadingContainer->setActive(false);
    if (instance()->racingContainer) instance()->racingContainer->setActive(false);
    if (Image* place = instance()->flagContainer.get()) {
        place->object().setActive(false);
        // Each load shows its own place, and a change of scene would keep the last two.
        handBackPicture(place->spriteName());
    }
}

// Either container counts, as display() shows just one of them.
bool LoadingController::isOpen() {
    const auto& overlay = instance();
    return overlay && (overlay->loadingContainer->activeSelf() ||
                       (overlay->racingContainer && overlay->racingContainer->activeSelf()));
}

// Puts the whole card into a known state before filling it, because it may still hold the riders
// of an earlier race.
void LoadingController::fillRaceCard(bool isOnline) {
    // Null for an online race, and possibly without a current one; the lines below then blank the
    // texts.
    const RaceData* race = isOnline ? nullptr : RacingController::instance()->currentRace();
    prize->setText(race ? groupDigits(race->prizeCoin) : "");
    // The parent goes too, so that nothing around the empty prize text is left standing.
    prize->object().parent()->setActive(race != nullptr);
    title->setTerm(race ? termFor("race_opt_", enumName(race->raceMode)) : "");
    comment->setTerm(race ? termFor("race_comment_", enumName(race->raceMode)) : "");
    // Shown online, where there is an opponent, and offline only if the race names rivals; a race
    // without any shows the player alone.
    vsContainer->setActive(isOnline || (race && !race->racers.empty()));

    fillPlayer();
    opponent.front().container->setActive(false);
    // All cards are switched off first; fillRider() turns on those that are needed, so three
    // rivals on five cards leave two hidden.
    for (const RacerLoadingUI& card : racers) {
        card.container->setActive(false);
    }
    if (isOnline) fillOpponent();
    if (race) fillRivals(*race);
}

void LoadingController::fillPlayer() {
    const RacerLoadingUI& card = player.front();
    // Read afresh, as a loan may have ended since the home screen showed the bike.
    const CarData& bike = getCarWithModel(DataController::lastSelectedCarModel());
    // The rating is the bike's own, without the addition for difficulty that rivals get.
    fillRider(card, RacingController::instance()->getPlayerData().avatar, bike.currentPR());
    fillLevel(card, DataController::playerLevel());
    fillPhoto(card, MultiPlayerCarData::of(bike), appState().playerCarPhoto);
}

// Reads the opponent from the shared OpponentCard and writes the photograph back into it, where
// display() clears it at the next load.
void LoadingController::fillOpponent() {
    const RacerLoadingUI& card = opponent.front();
    OpponentCard& other = state<OpponentCard>();
    // An unknown country code gives null, and the card then gets an empty flag name.
    const CountryData* country = getCountryFromCode(other.country);
    // An online opponent brings no picture, so the sprite already on the card is passed back in
    // and stays as it is.
    fillRider(card,
              {.name = other.name,
               .avatar = std::string(card.photo->spriteName()),
               .flag = country ? country->flag : ""},
              other.carData.CarPR);
    fillLevel(card, other.level);
    fillPhoto(card, other.carData, other.carPicture);
}

// Takes names and cards in the same order. The shorter list sets the limit: rivals beyond the last
// card are left out, and cards beyond the last rival stay hidden.
void LoadingController::fillRivals(const RaceData& race) {
    for (std::size_t index = 0; index < std::min(race.racers.size(), racers.size()); ++index) {
        const RacerLoadingUI& card = racers[index];
        const RacerData& rival = RacingController::instance()->getRacerDataFromName(race.racers[index]);
        // A rival's rating of 400 at difficulty 0.5 shows as 400 + 35 = 435. The sum is only for
        // display; the rival's data stays unchanged.
        fillRider(card, rival.avatar, rival.vehiclePR + roundToInt(race.difficulty * kRatingPerDifficulty));
        card.container->get<Image>()->setColor(rival.avatar.color);
        card.stars->setSprite(rival.stars);
        // Cleared because the card may still show a level from before.
        card.level->setText({});
        card.car->setTexture(MultiPlayerRenderCamera::instance().getRivalTexture(rival.vehicleName));
    }
}

}  // namespace brakmoor
