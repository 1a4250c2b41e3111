// The standings of an online race, and who has won it.
#pragma once

#include "platform/scene/Scene.h"
#include "race_ui/standings/RaceOrder.h"
#include "race_ui/standings/RacerCursor.h"

namespace brakmoor {

class Text;

/// Enabled only in an online race, once both bikes are there.
class MultiPlayerUIController : public Component, public Singleton<MultiPlayerUIController> {
public:
    /// Counts a win and shows the two riders' results.
    void displayRaceEnd();

private:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override { UpdateRacerCursors(); }
    /// Before the director, which ends the race on its side in the frame of the finish.
    int order() const override { return -20; }

    void UpdateRacerCursors();
    void UpdateCursor(std::size_t index);
    void endRacing();

    Handle<Object> racingContainer_;
    Handle<Text> playerPosition_;
    Handle<Text> riderCount_;
    Handle<Text> titleLabel_;
    /// The parts of the shared standings that only other races use.
    std::vector<Handle<Object>> notOnline_;
    CursorTemplates templates_;
    /// Both hold the player and then the opponent.
    RaceOrder order_;
    std::vector<RacerCursor> racerCursors_;
};

}  // namespace brakmoor
