// How code below the screens asks for one. A scene without the screen lets the request pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "platform/base/Event.h"

namespace brakmoor {

enum class PopupButtonColor { GRAY, YELLOW };

struct DialogButton {
    std::string text;
    PopupButtonColor color = PopupButtonColor::YELLOW;
    /// Runs after the popup has closed; may be empty.
    std::function<void()> action;
};

/// The texts are already translated.
struct Dialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
};

struct Dialogs {
    /// For the generic popup.
    Event<const Dialog&> popupRequested;
    /// For the game service: its picker of saved games.
    Event<> savedGamesRequested;
    /// For the menu director.
    Event<> caseOpeningRequested;
    /// For the free-bike popup: the model and the hours.
    Event<const std::string&, int> freeCarGranted;
};

inline Dialogs& dialogs() {
    return state<Dialogs>();
}

}  // namespace brakmoor
