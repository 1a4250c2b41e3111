// The home screen's mode buttons: locked below their levels, spread over the screen's width, and pointed out
// by the guide once they open.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class Button;

class MainMenuController : public Component {
protected:
    void bind(Bindings& scene) override;
    void onEnable() override { refreshDue_ = true; }
    /// After the director, which may leave the home screen in the very frame the scene starts.
    void lateUpdate() override;

private:
    struct Mode {
        std::string name;
        Handle<Button> button;
        int unlockLevel = 0;
        /// On a screen of the reference shape.
        float x = 0.f;
        float width = 0.f;

        void bind(Bindings& scene);
        bool isUnlocked() const;
    };

    const Mode* find(std::string_view name) const;
    void showLocks() const;
    void pointAtSomethingNew() const;
    void buttonLockClicked(Object& modeLock);

    std::vector<Mode> modes_;
    Handle<Button> caseOpenIcon;
    bool refreshDue_ = false;
};

}  // namespace brakmoor
