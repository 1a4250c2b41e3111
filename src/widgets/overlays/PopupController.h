// The scene's one message box. Call `display`, then `addButton` for each answer; in a scene without the box
// these do nothing.
#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Scene.h"
#include "services/application/Dialogs.h"

namespace brakmoor {

class Button;
class Text;

class PopupController : public Component, public Singleton<PopupController> {
public:
    /// Closes what is open, and opens at the end of the frame. The texts are already translated.
    static void display(const std::string& title, const std::string& message);
    /// The box is closed before the action runs, so that may open it again.
    static void addButton(const std::string& text, std::function<void()> buttonDelegate,
                          PopupButtonColor color);
    static void hide();
    /// The back key and the close button: answer as the gray button (No, Cancel) would, or only close the
    /// box where it has none.
    static void dismiss();
    static bool isOpen() { return instance() && instance()->container->activeSelf(); }

    /// A box with only an OK button, under the term `titleTerm`.
    static void tell(std::string_view titleTerm, const std::string& message);

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;

private:
    Routine show(std::string title, std::string message);
    void buttonCloseClicked();
    Button& takeButton();

    Handle<Text> titleLabel;
    Handle<Text> messageLabel;
    Color yellowColor;
    Color grayColor;
    std::vector<Handle<Button>> usableButtons;
    std::vector<Handle<Button>> activeButtons;
    /// What the gray button does, when the box has one.
    std::optional<std::function<void()>> declineAction_;
    Handle<Object> container;
};

}  // namespace brakmoor
