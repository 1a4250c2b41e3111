/*
 * Each lesson is shown in a new run, and its pulsing frame is measured against the button it
 * points at and the name of the key beneath. The rectangles are compared in world space on every
 * frame, so the check also covers the moment when the frame is smallest.
 */
#include "platform/text/Localization.h"
#include "platform/ui/RectTransform.h"
#include "race_ui/lesson/TutorialController.h"
#include "support/RaceFixture.h"

namespace brakmoor {
namespace {

using LessonTest = RaceFixture;

TEST_F(LessonTest, TheFrameHoldsTheButtonAndTheKeysNameBeneathIt) {
    DataController::controlMode.set(ControlMode::JOYSTICK);
    // Edges that touch still count as held.
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
               glm::all(glm::greaterThanEqual(outer.max(), inner.max()));
    };
    const struct {
        void (*lesson)();
        const char* control;
        const char* key;
    } lessons[] = {
        {&TutorialController::displayControls, "joystick_normal/gas", "gasKey"},
        {&TutorialController::displayNitro, "nitroButton", "nitroKey"},
        {&TutorialController::displayfrontLift, "frontLiftButton", "frontLiftKey"},
    };
    // The key names vary in width with the language, so a frame that fits one need not fit the
    // other.
    for (const char* language : {"English", "German"}) {
        setLanguage(language);
        for (const auto& [lesson, control, key] : lessons) {
            // A new run for each lesson, so that nothing of the lesson before is still on screen.
            startRun(GameType::FreeRide);
            lesson();
            // Through a whole beat of the frame's pulse.
            for (int frame = 0; frame < 60; ++frame) {
                runFrames();
                const Rect ring = findObject("ring")->get<RectTransform>()->worldRect();
                ASSERT_TRUE(holds(ring, findObject(control)->get<RectTransform>()->worldRect())) << control;
                ASSERT_TRUE(holds(ring, findObject(key)->get<RectTransform>()->worldRect()))
                    << key << " in " << language << ", frame " << frame;
            }
        }
    }
}

}  // namespace
}  // namespace brakmoor
