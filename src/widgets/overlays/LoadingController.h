// What is shown while the next scene loads: a plain panel, or a card with the race and its riders.
#pragma once

#include "core/catalogue/MultiPlayerCarData.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

class Image;
class Text;
struct RaceData;

/// The online opponent as the card shows them. The online client fills in `state<OpponentCard>()`.
struct OpponentCard {
    std::string name;
    std::string country;
    int level = 0;
    MultiPlayerCarData carData;
    /// Taken by the race card, and shown again on the result panel; let go of by the next load.
    DeflatedBitmap carPicture;
};

/// One rider's card.
struct RacerLoadingUI {
    Handle<Object> container;
    Handle<Text> name;
    Handle<Image> stars;
    Handle<Text> level;
    Handle<Image> photo;
    Handle<Image> flag;
    Handle<Image> car;
    Handle<Text> pr;

    void bind(Bindings& scene);
};

class LoadingController : public Component, public Singleton<LoadingController> {
public:
    static void display(bool isRace, bool isOnline);
    static void hide();
    static bool isOpen();

protected:
    void bind(Bindings& scene) override;

private:
    void fillRaceCard(bool isOnline);
    void fillPlayer();
    void fillOpponent();
    void fillRivals(const RaceData& race);

    Handle<Object> loadingContainer;
    /// The place that the player is going to, behind either panel.
    Handle<Image> flagContainer;
    // A scene that never shows the race card has none of the rest.
    Handle<Object> racingContainer;
    Handle<Object> vsContainer;
    Handle<Text> prize;
    Handle<Text> title;
    Handle<Text> comment;
    std::vector<RacerLoadingUI> player;
    std::vector<RacerLoadingUI> opponent;
    std::vector<RacerLoadingUI> racers;
};

}  // namespace brakmoor
