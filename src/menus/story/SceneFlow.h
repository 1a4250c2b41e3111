// The way from the first scene to the menu.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

/// Loads the menu scene as the end of the game's start.
void loadMenuAtStart();
/// For the menu: reports that the game has loaded, if it was entered that way.
void reportMenuLoaded();

/// The first scene: leads to the story until that has been seen, and then straight to the menu.
class LoaderController : public Component {
public:
    /// How long the first scene shows, in real time: the time to compile what the menu's scene will show.
    static constexpr float kWaitSeconds = 1.f;

protected:
    void start() override { startRoutine(load()); }

private:
    Routine load();
};

/// Leaves for the menu when the player skips, and in any case after a while.
class IntroController : public Component {
public:
    void Skip();

protected:
    void bind(Bindings& scene) override;
    void start() override;

private:
    Handle<Object> loading;
};

}  // namespace brakmoor
