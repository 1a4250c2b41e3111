// Something that opens over the screens without changing the menu state. Its own object stays on; its
// "container" comes and goes.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

/// In the order in which the back key closes them.
enum class OverlayKind {
    Promotion,
    FreeBike,
    Store,
    Exit,
    Settings,
    PlayCenter,
    Profile,
    CustomRace,
    DailyBonus,
    DailyRaces,
    Highlight,
    CaseOpening,
    LoginBonus,
    DailyGifts,
    Share,
};

class Overlay : public Component {
public:
    // A scene without an overlay of that kind gives null, false, and no effect.
    static Overlay* find(OverlayKind kind);
    static bool isShown(OverlayKind kind);
    static void open(OverlayKind kind);
    static void close(OverlayKind kind);

    bool isOpen() const { return container->activeSelf(); }
    virtual void display() { container->setActive(true); }
    virtual void hide() { container->setActive(false); }
    /// Hides it with the back sound.
    virtual void backKeyPressed();
    /// For the dialogs that the menu opens by itself on the home screen: it has something to show.
    virtual bool isDue() { return false; }

protected:
    explicit Overlay(OverlayKind kind) : kind_(kind) {}
    /// Takes "container".
    void bind(Bindings& scene) override;

    Handle<Object> container;

private:
    OverlayKind kind_;
};

}  // namespace brakmoor
