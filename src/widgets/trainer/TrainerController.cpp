/*
 * Runs the guided steps over the menus: a veil fades in, lines are typed as the player taps, then
 * a hole closes in around the target and a press there is passed on to the real widget. display()
 * starts open(), which after its delay either points at once or keeps the target until
 * ShowScript() has run out of lines. The veil's material doubles as state: while it is set, the
 * step is pointing, and an empty script no longer ends it.
 */
#include "widgets/trainer/TrainerController.h"

#include "core/player/DataController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/effects/Typewriter.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "widgets/trainer/Funnel.h"
#include "widgets/trainer/VeilHole.h"

namespace brakmoor {
namespace {

// Seconds.
constexpr float kScreenSettling = 0.3f;
constexpr float kOpeningDelay = 0.5f;
constexpr float kFadeIn = 0.5f;
constexpr float kFadeOut = 0.05f;
constexpr float kClosingIn = 0.8f;
constexpr float kArrowDelay = 0.2f;
constexpr float kArrowLeg = 0.7f;

constexpr float kVeilOpacity = 0.8f;
/// The fade-out starts from this share of the full strength.
constexpr float kFadeOutFrom = 0.1f;
constexpr float kArrowLift = 50.f;
/// "Tap to continue" breathes between these opacities, once in this many seconds: never gone, since on a step
/// that only explains it is the one word on what to do.
constexpr float kTouchFaintest = 0.35f;
constexpr float kTouchBreath = 2.f;
constexpr float kGarageRadius = 80.f;

/// The button or toggle that the target is, or else the one that it lies on, as a card's picture does.
Widget* widgetOf(const Object& target) {
    // The target itself comes first and then its parent, no higher; null means a picture that
    // merely gets explained.
    for (const Object* part : {&target, static_cast<const Object*>(target.parent())}) {
        if (Button* button = part->get<Button>()) return button;
        if (Toggle* toggle = part->get<Toggle>()) return toggle;
    }
    return nullptr;
}

}  // namespace

void TrainerController::bind(Bindings& scene) {
    scene.reference("container", container);
    scene.reference("boxGroup", boxGroup);
    scene.reference("background", background);
    scene.reference("label", label);
    scene.references("upright", upright);
    scene.reference("printSound", printSound);
    scene.optionalReference("garageButton", garageButton);
    scene.reference("arrow", arrow);
    scene.reference("eventButton", eventButton);
    scene.reference("touchToContinue", touchToContinue);
    scene.reference("hint", hint);
    scene.reference("hintLabel", hintLabel);
    scene.reference("hintTouch", hintTouch);
    scene.handler("buttonNextClicked", &TrainerController::buttonNextClicked);
    scene.handler("hidefromToogle", &TrainerController::hide);
    scene.handler("handleCharacterPrinted", &TrainerController::handleCharacterPrinted);
    scene.handler("handlePrintCompleted", &TrainerController::handlePrintCompleted);
    maskMaterial = std::make_shared<Material>("Veil");
}

void TrainerController::display(TrainingTypes type, RectPart* target, float radius, bool right,
                                float arrowAnimateConstant) {
    if (instance())
        instance()->startRoutine(instance()->open(type, target, radius, right, arrowAnimateConstant));
}

void TrainerController::displaySoon(TrainingTypes type, RectPart* target, float radius,
                                    float arrowAnimateConstant) {
    if (!instance()) return;
    instance()->invoke("display", kScreenSettling, [=, held = Handle<RectPart>(target)] {
        // A quick player has left that screen again.
        if (held && held->object().isActive()) display(type, held.get(), radius, true, arrowAnimateConstant);
    });
}

void TrainerController::setFade(float box, float veil) {
    boxGroup->opacity = box;
    background->setAlpha(veil * kVeilOpacity);
}

Routine TrainerController::open(TrainingTypes type, Handle<RectPart> target, float radius, bool right,
                                float arrowOffset) {
    currentTarget = nullptr;
    currentType = type;
    hintText_ = trainingHint(type);
    onlyExplains_ = false;
    hint->object().setActive(false);
    stopRoutine(highlightRoutine_);
    eventButton->object().setActive(false);
    hideArrow();
    background->setMaterial(nullptr);
    // A guide on the left is mirrored by a scale of -1; the upright parts get the same factor, and
    // -1 times -1 leaves them unmirrored.
    const Vec3 side(right ? 1.f : -1.f, 1.f, 1.f);
    container->setLocalScale(side);
    for (const Handle<Object>& part : upright) {
        part->setLocalScale(side);
    }
    label->clear();
    std::ranges::copy(trainingLines(type), std::back_inserter(dialogueLines));
    noteTrainingShown(type);
    boxGroup->object().setActive(!dialogueLines.empty());
    container->setActive(true);
    setFade(0.f, 0.f);

    ++openings_;
    co_await seconds(kOpeningDelay);
    --openings_;
    // Without lines the hole starts to close at once. Otherwise the target waits for ShowScript();
    // a null one stays null, and the step then ends after its last line.
    if (target && dialogueLines.empty()) {
        show(*target, radius, arrowOffset);
    } else {
        currentTarget = target;
        targetRadius = radius;
    }
    for (const Stopwatch watch; watch.elapsed() < kFadeIn;) {
        setFade(watch.share(kFadeIn), target ? 1.f : watch.share(kFadeIn));
        co_await nextFrame();
    }
    // The loop can end before a full share has been written, and ShowScript() turns back while the
    // box is below 1, so without this line the first text might not be typed.
    setFade(1.f, 1.f);
    ShowScript();
}

void TrainerController::buttonNextClicked() {
    if (onlyExplains_) return hide();
    label->isTyping() ? label->skip() : ShowScript();
}

// Takes the next turn of the step: a line if one is left, then the held target, then the end. Taps
// during the fade-in or while a hole is open find the box below 1 and do nothing. A step that
// pointed from the start comes here with nothing left, and the veil's material keeps it from being
// closed.
void TrainerController::ShowScript() {
    touchToContinue->object().setActive(false);
    if (boxGroup->opacity < 1.f) return;
    if (!dialogueLines.empty()) {
        // Tested before the line is removed, so it picks the last of the scenario's four. show()
        // sets the box to 0, so that line is typed unseen while the same words stand beside the
        // hole as the hint.
        if (dialogueLines.size() == 1 && currentType == TrainingTypes::Scenario && garageButton) {
            reachFunnelStep(FunnelStep::Landing_GarageButtonShown);
            show(*garageButton, kGarageRadius, 0.f);
        }
        stopRoutine(touchTextRoutine_);
        label->type(dialogueLines.front());
        dialogueLines.pop_front();
    } else if (currentTarget) {
        show(*std::exchange(currentTarget, nullptr), targetRadius, 0.f);
    } else if (!background->material()) {
        boxGroup->object().setActive(false);
        hide();
    }
}

void TrainerController::handleCharacterPrinted(const std::string& printedCharacter) {
    if (printedCharacter == " " || printedCharacter == "\n" || DataController::sfxVolume() <= 0.f) return;
    if (boxGroup->opacity > 0.f) printSound->play();
}

void TrainerController::handlePrintCompleted() {
    touchToContinue->object().setActive(true);
    touchTextRoutine_ = startRoutine(blinkTouchText(touchToContinue));
}

Routine TrainerController::blinkTouchText(Handle<RectTransform> text) {
    for (const Stopwatch watch;;) {
        // The phase is folded into a rise and a fall: opacity is 1 at 0 s, 0.35 at 1 s and 1 again
        // at 2 s. The loop has no end of its own, so its id is kept in touchTextRoutine_ to stop
        // it.
        const float phase = wrap(watch.elapsed(), kTouchBreath) / kTouchBreath;
        text->opacity = sinLerp(1.f, kTouchFaintest, 1.f - std::abs(2.f * phase - 1.f));
        co_await nextFrame();
    }
}

void TrainerController::show(RectPart& target, float radius, float arrowAnimateConstant) {
    boxGroup->opacity = 0.f;
    background->setMaterial(maskMaterial);
    eventButton->object().setActive(false);
    stopRoutine(highlightRoutine_);
    highlightRoutine_ = startRoutine(highlight(target, radius, arrowAnimateConstant));
}

Routine TrainerController::highlight(Handle<RectPart> target, float radius, float arrowOffset) {
    VeilHole& hole = *background->object().get<VeilHole>();
    co_await hole.closeIn(&target->rectTransform(), radius / kInterfaceHeight, kClosingIn);
    co_await seconds(kArrowDelay);
    // Nothing could be pressed any more, and the veil would never lift.
    if (!target || !target->object().isActive()) co_return hide();

    const Handle<Widget> widget = widgetOf(target->object());
    hideArrow();
    // On a picture too, so that the player sees what she speaks of; and within the hole, so that it points at
    // nothing above the target.
    const float holeRadius = radius / kInterfaceHeight * interfaceSize().x;
    // Leaves room for the lift, the bob and half the arrow: a hole of 240 and an arrow 60 high
    // leave 110, so an offset of 150 is cut to 110. A small hole gives a negative number, and the
    // max below then keeps the clamp's bounds in order.
    const float highest = holeRadius - 2.f * kArrowLift - arrow->size().y / 2.f;
    arrow->object().setActive(true);
    arrowRoutine_ = startRoutine(bobArrow(kArrowLift + std::clamp(arrowOffset, 0.f, std::max(highest, 0.f))));
    showHint(radius, !widget);
    eventButton->object().setActive(true);
    eventButton->rectTransform().setSize(kHoleClearance + radius);
    // Without this, a handler left by an earlier step would run on the same press.
    eventButton->clearClickHandlers();
    eventButton->addClickHandler([this, widget] {
        if (widget) widget->click();
        hide();
    });
}

void TrainerController::lateUpdate() {
    if (!hint->object().activeSelf()) return;
    const VeilHole& hole = *background->object().get<VeilHole>();
    // hangBeside() stores this same quotient as the anchor, so the exact comparison holds until
    // the hole moves, and the layout is left alone meanwhile.
    if (hole.center() / interfaceSize() != hint->rules().anchorMin) hole.hangBeside(*hint, hintRadius_);
}

void TrainerController::showHint(float radius, bool onlyExplains) {
    onlyExplains_ = onlyExplains;
    hintLabel->setText(hintText_);
    hintTouch->object().setActive(onlyExplains);
    // Both prompts share one routine id, so the old blinking stops before the id is overwritten.
    stopRoutine(touchTextRoutine_);
    if (onlyExplains) touchTextRoutine_ = startRoutine(blinkTouchText(hintTouch));
    hintRadius_ = radius;
    background->object().get<VeilHole>()->hangBeside(*hint, radius);
    hint->object().setActive(!hintText_.empty());
}

Routine TrainerController::bobArrow(float offset) {
    const Vec2 low(0.f, offset);
    // With an offset of 50 the arrow starts at 100, glides down to 50 in 0.7 seconds and back up
    // in the next 0.7.
    Vec2 from = low + Vec2(0.f, kArrowLift);
    for (Vec2 to = low;; std::swap(from, to)) {
        for (const Stopwatch watch; watch.elapsed() < kArrowLeg;) {
            arrow->setAnchoredPosition(sinLerp(from, to, watch.share(kArrowLeg)));
            co_await nextFrame();
        }
    }
}

void TrainerController::hideArrow() {
    stopRoutine(arrowRoutine_);
    arrow->object().setActive(false);
}

// The resets run on every call, but a fade under way is not started again: `hiding` stays set
// until fadeOut() ends. The container stays on that long too, so isOpen() remains true.
void TrainerController::hide() {
    eventButton->clearClickHandlers();
    eventButton->object().setActive(false);
    touchToContinue->object().setActive(false);
    hint->object().setActive(false);
    onlyExplains_ = false;
    if (std::exchange(hiding, true)) return;
    hideArrow();
    startRoutine(fadeOut());
}

Routine TrainerController::fadeOut() {
    for (const Stopwatch watch; watch.elapsed() < kFadeOut;) {
        const float strength = lerp(kFadeOutFrom, 0.f, watch.share(kFadeOut));
        setFade(strength, strength);
        co_await nextFrame();
    }
    setFade(0.f, 0.f);
    // A step that the pressed widget started is waiting to open, and the screen stays covered until then.
    container->setActive(openings_ > 0);
    hiding = false;
}

}  // namespace brakmoor
