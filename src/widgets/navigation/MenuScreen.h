// The screen of one menu state. The director finds it in the scene, shows and hides it, and passes it the
// back key. Its own object stays on; its "container" comes and goes.
#pragma once

#include "platform/scene/Component.h"
#include "widgets/navigation/MenuState.h"

namespace brakmoor {

class MenuScreen : public Component {
public:
    /// Null when the scene has none.
    static MenuScreen* find(MenuState state);

    bool isOpen() const { return container->activeSelf(); }
    /// Makes its state the current one and shows the container.
    virtual void display();
    virtual void hide() { container->setActive(false); }
    /// Only the container, for an overlay that takes its place for a while.
    void setContainerShown(bool shown) { container->setActive(shown); }
    /// Leads to the home screen.
    virtual void OnButtonBackClicked();

protected:
    explicit MenuScreen(MenuState state) : state_(state) {}
    /// Takes "container" and offers "OnButtonBackClicked".
    void bind(Bindings& scene) override;
    /// With the back sound.
    void goBackTo(MenuState state);

    Handle<Object> container;

private:
    MenuState state_;
};

/// What more the director asks of the garage.
class GarageScreen : public MenuScreen {
public:
    virtual void displayCarModel(const std::string& model) = 0;
    /// Drops a preview that was not bought.
    virtual void buttonCancelClicked() = 0;
    /// Leads to the screen that the player came from.
    void OnButtonBackClicked() override;

protected:
    GarageScreen() : MenuScreen(MenuState::CARSELECT) {}
};

}  // namespace brakmoor
