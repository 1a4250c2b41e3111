// The client of the game server for online races: finds opponents, asks for rematches and uploads runs.
#pragma once

#include "core/settings/SyncedData.h"
#include "online/records/GameData.h"
#include "platform/scene/Scene.h"

namespace brakmoor {

/// What the menu scene and the race scene share.
struct OnlineSession {
    MultiPlayerGameType SelectedRoomType;
    /// The last match that was found.
    GameData match;
    bool isConnected = true;
    /// A rematch is under way, or has been refused.
    bool IsRematchRequested = false;
};

inline OnlineSession& onlineSession() {
    return state<OnlineSession>();
}

/// That entry of the remote settings' list; null when there is none, or it has no distance to race.
const MultiPlayerGameType* offeredRoom(int index);

/// The selected room's stake, in coins.
int stake();
void takeStake();

/// Outlives scenes, so that an upload does too.
class MultiplayerConnection : public Component, public Singleton<MultiplayerConnection> {
public:
    /// With whether a match was found; it is then the session's.
    using ResultHandler = std::function<void(bool isSuccess)>;

    /// The routines that ask; each ends with whoever started it. Neither takes the stake.
    static Routine FindRandomOpponent(ResultHandler result);
    static Routine RematchOpponent(ResultHandler rematchResult);

    /// Without a run, only the outcome is sent. The reply does not matter.
    static void SaveGame(const RunRecording* run, bool didWin, bool didFinish);

private:
    void awake() override { keepFirstInstance(); }
};

}  // namespace brakmoor
