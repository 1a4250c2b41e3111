/*
 * Shows one message box at a time, with buttons drawn from a pool. display closes the open box and
 * starts a routine that opens the new one at the end of the frame; addButton, called after it,
 * takes a button from usableButtons into activeButtons and gives it its text, colors and action.
 * hide gives the buttons back and clears their handlers, so display has to come before addButton.
 * Requests also arrive through dialogs().popupRequested.
 */
#include "widgets/overlays/PopupController.h"

#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/widgets/Button.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {

void PopupController::bind(Bindings& scene) {
    scene.reference("container", container);
    scene.reference("titleLabel", titleLabel);
    scene.reference("messageLabel", messageLabel);
    scene.references("usableButtons", usableButtons);
    scene.required("yellowColor", yellowColor);
    scene.required("grayColor", grayColor);
    scene.handler("buttonCloseClicked", &PopupController::buttonCloseClicked);
}

void PopupController::onEnable() {
    listen(dialogs().popupRequested, [](const Dialog& dialog) {
        display(dialog.title, dialog.message);
        for (const DialogButton& button : dialog.buttons) {
            addButton(button.text, button.action, button.color);
        }
    });
}

void PopupController::display(const std::string& title, const std::string& message) {
    if (!instance()) return;
    hide();
    instance()->startRoutine(instance()->show(title, message));
}

void PopupController::tell(std::string_view titleTerm, const std::string& message) {
    display(translate(titleTerm), message);
    addButton(translate("ok"), nullptr, PopupButtonColor::YELLOW);
}

// The texts are taken by value because the routine goes on after display has returned, when the
// caller's strings may be gone.
Routine PopupController::show(std::string title, std::string message) {
    co_await endOfFrame();
    container->setActive(true);
    titleLabel->setText(title);
    messageLabel->setText(message);
    MenuSoundController::playFromPool(AudioType::UI_POPUP);
}

Button& PopupController::takeButton() {
    if (usableButtons.empty()) {
        // With the pool used up, the button taken last is cloned under the same parent, and the
        // clone stays in the pool afterwards. The scene must therefore supply at least one button.
        const Object& last = activeButtons.back()->object();
        usableButtons.emplace_back(instantiate(last, last.parent()).get<Button>());
    }
    activeButtons.push_back(usableButtons.front());
    usableButtons.erase(usableButtons.begin());
    return *activeButtons.back();
}

void PopupController::addButton(const std::string& text, std::function<void()> buttonDelegate,
                                PopupButtonColor color) {
    if (!instance()) return;
    // Copied before the delegate is moved into the click handler below. A gray button with a null
    // action still sets declineAction_, to an empty function.
    if (color == PopupButtonColor::GRAY) instance()->declineAction_ = buttonDelegate;
    Button& button = instance()->takeButton();
    Object& object = button.object();
    object.setActive(true);
    // hide appends used buttons to the pool: from A, B, C, a box that took A and B leaves C, A, B.
    // Moving each to the end shows the answers in the order they were added.
    object.moveToLastSibling();
    button.addClickHandler([action = std::move(buttonDelegate)] {
        playClick();
        hide();
        if (action) action();
    });

    const bool yellow = color == PopupButtonColor::YELLOW;
    const Color ink = yellow ? GameColors::popupButtonYellow : GameColors::popupButtonGray;
    button.prompt = yellow;
    object.get<Image>()->setColor(yellow ? instance()->yellowColor : instance()->grayColor);
    GetChild::Text(object, "label")->setText(text);
    GetChild::Text(object, "label")->setColor(ink);
    GetChild::Image(object, "icon")->setSprite(yellow ? "icon:check" : "icon:close");
    GetChild::Image(object, "icon")->setColor(ink);
}

void PopupController::hide() {
    if (!instance()) return;
    PopupController& popup = *instance();
    popup.container->setActive(false);
    popup.declineAction_.reset();
    for (const Handle<Button>& button : std::exchange(popup.activeButtons, {})) {
        button->clearClickHandlers();
        button->object().setActive(false);
        popup.usableButtons.push_back(button);
    }
}

void PopupController::dismiss() {
    if (!instance()) return;
    // Taken out before hide, which clears it. Both tests below are needed: the box may have no
    // gray button, or one whose action is null.
    const std::optional<std::function<void()>> decline = std::move(instance()->declineAction_);
    hide();
    if (decline && *decline) (*decline)();
}

void PopupController::buttonCloseClicked() {
    playClick();
    dismiss();
}

}  // namespace brakmoor
