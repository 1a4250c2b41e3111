// One screen's search for an opponent in the selected room, up to the start of the race.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

/// Stands on the screen that offers the search, and must stay switched on while the race card shows.
class RoomSearch : public Component {
public:
    /// With whether this screen is searching now.
    Event<bool> searchingChanged;
    /// The stake has been taken, and the race is about to start.
    Event<> GameReady;

    bool isSearching() const { return searching_; }
    /// Does nothing while any search runs; without the stake it offers the store instead.
    void FindRandomOpponent();
    void CancelFindRandomOpponent();

private:
    void onEnable() override;
    void onDisable() override { CancelFindRandomOpponent(); }

    void setSearching(bool searching);
    void searchEnded(bool found);
    void startMultiPlayerGame();

    RoutineId FindGameCoroutine_{};
    bool searching_ = false;
};

}  // namespace brakmoor
