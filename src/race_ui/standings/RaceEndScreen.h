// The screen between the finish and the results: a card for each rider, and whether the player won.
#pragma once

#include <memory>

#include "core/racing/RaceCatalogue.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

class Animator;
class Texture;

struct RaceEndCard {
    AvatarData avatar;
    /// A picture's name.
    std::string stars;
    /// 0 shows no level.
    int level = 0;
    int performanceRating = 0;
    std::shared_ptr<Texture> bikePhoto;
    int finalPos = 0;
    float finalTime = 0.f;

    /// With all but the position and the time filled in.
    static RaceEndCard ofPlayer();
};

class RaceEndScreen : public Component, public Singleton<RaceEndScreen> {
public:
    static bool isOpen() { return instance() && instance()->container_->activeSelf(); }

    /// The player's card comes first. A moment later the traffic goes and the bike stops.
    void display(const std::vector<RaceEndCard>& cards, bool isWin);
    /// On to the results screen.
    void buttonContinueClicked();

private:
    void bind(Bindings& scene) override;
    Routine reveal(bool isWin);

    Handle<Object> container_;
    Handle<Object> winnerLabel_;
    Handle<Object> loserLabel_;
    Handle<Object> particles_;
    Handle<Object> vs_;
    Handle<Object> card_;
    Handle<Animator> animator_;
    std::vector<Handle<Object>> shownCards_;
};

}  // namespace brakmoor
