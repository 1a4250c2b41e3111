/*
 * Runs the online lobby, from choosing a room to the search for an opponent. Selecting a card puts
 * its room in the online session, where the search display reads it, and remembers the map here.
 * The find button starts or cancels the search, and RoomSearch reports back through signals:
 * searchingChanged redraws the button and the cover, and GameReady makes the remembered map the
 * current one. Browsing the rooms therefore leaves the app's current map alone until a game is
 * ready.
 */
#include "menus/online/OnlineRacesController.h"

#include <fmt/core.h>

#include "core/AppState.h"
#include "menus/modes/MapChoiceScreen.h"
#include "menus/online/Room.h"
#include "menus/online/RoomSearch.h"
#include "online/client/MultiplayerConnection.h"
#include "platform/base/Strings.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/sound/MenuSoundController.h"
#include "widgets/trainer/TrainerController.h"

namespace brakmoor {
namespace {

constexpr float kPointerRadius = 100.f;
constexpr float kPointerLift = 150.f;

// Null when no room is offered for the map; callers must check. Rooms are looked up by the map's
// number, so reordering LevelType would change which room belongs to which map.
const MultiPlayerGameType* roomOf(LevelType map) {
    return offeredRoom(static_cast<int>(map));
}

}  // namespace

void OnlineRacesController::bind(Bindings& scene) {
    MenuScreen::bind(scene);
    scene.references("mapButtons", mapButtons_);
    scene.required("unlockLevels", unlockLevels_);
    scene.reference("searchingGO", searchingGO_);
    scene.reference("roomCard", roomCard_);
    scene.reference("buttonSearchOpponent", findButton_);
    scene.required("findColor", findColor_);
    scene.required("cancelColor", cancelColor_);
    scene.handler("OnRoomButtonClicked", &OnlineRacesController::OnRoomButtonClicked);
    scene.handler("buttonFindClicked", &OnlineRacesController::buttonFindClicked);
    search_ = object().get<RoomSearch>();
}

void OnlineRacesController::onEnable() {
    listen(search_->searchingChanged, &OnlineRacesController::showSearching);
    // Selecting a card sets only lastSelectedMap_; the shared map and the stored one follow here,
    // once there is a game to play.
    listen(search_->GameReady, [this] {
        appState().setCurrentLevelType(lastSelectedMap_);
        DataController::selectedLevel.set(lastSelectedMap_);
    });
}

void OnlineRacesController::start() {
    preparePictures(*container);
}

void OnlineRacesController::display() {
    MenuScreen::display();
    SharedMenusController::instance()->showPanel(SharedMenusController::Panel::onlineRacesMenu, true);
    for (std::size_t index = 0; index < mapButtons_.size(); ++index) {
        // at() throws on a list of levels shorter than the cards, since bind() does not compare
        // the two lengths.
        fillCard(*mapButtons_[index], unlockLevels_.at(index));
        // Silent, so that preparing the screen does not act as a click. The selection itself is
        // made by selectRoom() below for Village, which is why the first card has to be Village's.
        mapButtons_[index]->setOnSilently(index == 0);
    }
    selectRoom(LevelType::Village);
    // Puts the button's label, icon and colour back to finding and takes the cover away, whatever
    // the last visit left.
    showSearching(false);

    // If Village has no room to search in, the flag stays set and the guide waits for a later
    // visit.
    if (!DataController::shouldDisplayTrainerForOnlineMode() || !findButton_->interactable) return;
    DataController::shouldDisplayTrainerForOnlineMode.set(false);
    // Arms the second step of the guide: the next room clicked makes it point at the find button,
    // until that button is pressed.
    DataController::shouldDisplayTutorialForOnlineModeMap.set(true);
    TrainerController::displaySoon(TrainingTypes::FirstRaceFromMap, mapButtons_.front().get(), kPointerRadius,
                                   kPointerLift);
}

void OnlineRacesController::hide() {
    // Leaving the lobby ends the search, so that no game becomes ready behind another screen.
    search_->CancelFindRandomOpponent();
    MenuScreen::hide();
    SharedMenusController::instance()->showPanel(SharedMenusController::Panel::onlineRacesMenu, false);
}

void OnlineRacesController::fillCard(Toggle& card, int unlockLevel) {
    Object& parts = card.object();
    const MultiPlayerGameType* room = roomOf(levelNamedBy(parts));
    // Set both ways at each display, so a card hidden for want of a room returns when one is
    // offered. The rest of the card needs the room's data.
    parts.setActive(room != nullptr);
    if (!room) return;
    GetChild::Text(parts, "roomName")->setText(room->Name);
    GetChild::Text(parts, "roomName")->setColor(room->Color);
    GetChild::Text(parts, "userCount")->setText(groupDigits(room->Online));
    // The decimal is fixed text: a target of 3 reads "3.0 KM", so this relies on whole kilometres.
    GetChild::Text(parts, "distance")->setText(fmt::format("{}.0 KM", room->TargetDistance));
    GetChild::Text(parts, "prize")
        ->setText(fmt::format("<color=#f2c50f>{}©</color>", groupDigits(room->Bet)));
    // Early installs have the level check waived here without a Kind flag, as this screen does not
    // derive from MapChoiceScreen.
    SetMenuButtonState(card, isEarlyInstall() || DataController::level() >= static_cast<float>(unlockLevel),
                       unlockLevel);
}

void OnlineRacesController::selectRoom(LevelType map) {
    lastSelectedMap_ = map;
    const MultiPlayerGameType* room = roomOf(map);
    // Without a room the session keeps its previous one, so the button must be disabled, or a
    // search would run for a room that is not the selected one.
    findButton_->interactable = room != nullptr;
    if (room) onlineSession().SelectedRoomType = *room;
}

void OnlineRacesController::OnRoomButtonClicked(Object& buttonMap) {
    playClick();
    selectRoom(levelNamedBy(buttonMap));
    if (DataController::shouldDisplayTutorialForOnlineModeMap()) {
        TrainerController::display(TrainingTypes::OnlineRoom, findButton_.get(), kPointerRadius, true, 0.f);
    }
}

void OnlineRacesController::buttonFindClicked() {
    playClick();
    // Pressing the button at all completes the guide, even if the search is then cancelled.
    DataController::shouldDisplayTutorialForOnlineModeMap.set(false);
    // One button does both jobs. Its look is not changed here but by the searchingChanged
    // listener, so a search ended by hide() is drawn the same way as one cancelled by a click.
    if (search_->isSearching()) {
        search_->CancelFindRandomOpponent();
    } else {
        search_->FindRandomOpponent();
    }
}

void OnlineRacesController::showSearching(bool searching) {
    // It also covers the menu's back and garage buttons.
    searchingGO_->setActive(searching);
    // Needs selectRoom() to have stored a room first; display() does so before any search can
    // start.
    if (searching) roomCard_->Setup(onlineSession().SelectedRoomType);
    Object& button = findButton_->object();
    button.get<Image>()->setColor(searching ? cancelColor_ : findColor_);
    GetChild::Text(button, "label")->setTerm(searching ? "cancel" : "findopponent");
    GetChild::Image(button, "icon")->setSprite(searching ? "icon:close" : "icon:magnify");
}

}  // namespace brakmoor
