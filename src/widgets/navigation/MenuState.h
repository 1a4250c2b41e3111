// Which screen the player is on. It outlives scenes, and the bike only moves while it says INGAME.
#pragma once

#include "platform/Process.h"

namespace brakmoor {

enum class MenuState {
    PLAYNOWSCREEN,
    CARSELECT,
    MODESELECT,
    CUSTOMIZE,
    INGAME,
    MAIN_MENU,
    GANGS_MENU,
    FREERIDE_MENU,
    ONLINE_RACES_MENU,
    POLICE_MODE_MENU,
    MISSIONS_MENU,
    DAILY_RACES_MENU,
};

struct MenuStatus {
    MenuState menuState = MenuState::PLAYNOWSCREEN;
    /// Where the garage's back button leads.
    MenuState prevMenuState = MenuState::PLAYNOWSCREEN;
};

inline MenuStatus& menuStatus() {
    return state<MenuStatus>();
}

}  // namespace brakmoor
