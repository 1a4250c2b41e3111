// The dialogs that greet the player on the home screen, one after the other.
#pragma once

#include <deque>

#include "platform/ui/RectTransform.h"

namespace brakmoor {

class StartupQueue {
public:
    /// Queues those that are due.
    void fill(RectPart& questsIcon);
    /// Opens the next one, three frame ends from now.
    Routine runNext();

private:
    std::deque<std::function<void()>> actions_;
};

/// Tells of a newer version, at most once an hour.
void checkNewVersion();
void openStorePage();

}  // namespace brakmoor
