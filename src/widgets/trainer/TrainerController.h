// The guide of the menus: she types her lines over a veil, then opens a hole in it around a widget and waits
// for the player to press that.
#pragma once

#include <deque>

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "widgets/trainer/TrainingSteps.h"

namespace brakmoor {

class AudioSource;
class Button;
class Image;
class Text;
class Typewriter;

class TrainerController : public Component, public Singleton<TrainerController> {
public:
    /// `target` is any graphic or widget, or null for a step that only talks. She stands on the right or the
    /// left, and the arrow hovers `arrowAnimateConstant` units higher than usual.
    static void display(TrainingTypes type, RectPart* target, float radius, bool right,
                        float arrowAnimateConstant);
    /// The same after a moment, for a screen that has only just opened.
    static void displaySoon(TrainingTypes type, RectPart* target, float radius, float arrowAnimateConstant);
    static bool isOpen() { return instance() && instance()->container->activeSelf(); }

    /// Completes the line being typed, or goes on to the next.
    void buttonNextClicked();
    void hide();

protected:
    void bind(Bindings& scene) override;
    /// The hint stays beside the hole when the window changes.
    void lateUpdate() override;

private:
    Routine open(TrainingTypes type, Handle<RectPart> target, float radius, bool right, float arrowOffset);
    void ShowScript();
    void show(RectPart& target, float radius, float arrowAnimateConstant);
    Routine highlight(Handle<RectPart> target, float radius, float arrowOffset);
    Routine bobArrow(float offset);
    Routine blinkTouchText(Handle<RectTransform> text);
    /// Puts the step's hint beside the hole, with the way on for a step that only explains.
    void showHint(float radius, bool onlyExplains);
    Routine fadeOut();
    void setFade(float box, float veil);
    void hideArrow();
    void handleCharacterPrinted(const std::string& printedCharacter);
    void handlePrintCompleted();

    Handle<Object> container;
    Handle<RectTransform> boxGroup;
    Handle<Image> background;
    Handle<Typewriter> label;
    /// Mirrored back when the whole overlay is mirrored.
    std::vector<Handle<Object>> upright;
    MaterialPtr maskMaterial;
    Handle<AudioSource> printSound;
    Handle<Button> garageButton;
    Handle<RectTransform> arrow;
    Handle<Button> eventButton;
    Handle<RectTransform> touchToContinue;
    Handle<RectTransform> hint;
    Handle<Text> hintLabel;
    Handle<RectTransform> hintTouch;

    std::deque<std::string> dialogueLines;
    TrainingTypes currentType = TrainingTypes::Scenario;
    bool hiding = false;
    /// The hole is on a picture, and any tap or the back key closes it.
    bool onlyExplains_ = false;
    std::string hintText_;
    float hintRadius_ = 0.f;
    /// Steps in their opening delay.
    int openings_ = 0;
    RoutineId highlightRoutine_{};
    RoutineId arrowRoutine_{};
    RoutineId touchTextRoutine_{};
    /// Held back until the lines are typed.
    Handle<RectPart> currentTarget;
    float targetRadius = 0.f;
};

}  // namespace brakmoor
