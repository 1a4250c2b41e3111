// The search for an online opponent, as the screens that interrupt it see it.
#pragma once

#include "platform/Process.h"
#include "platform/base/Event.h"

namespace brakmoor {

struct OpponentSearch {
    /// Kept by the online client.
    bool isSearching = false;
    /// The screen that started the search listens, ends it, and shows its rooms again.
    Event<> cancelRequested;

    void cancel() const {
        if (isSearching) cancelRequested.raise();
    }
};

inline OpponentSearch& opponentSearch() {
    return state<OpponentSearch>();
}

}  // namespace brakmoor
