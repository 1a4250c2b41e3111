// A fixture for the real menu scene, with a player who is past the guided first run.
#pragma once

#include "core/AppState.h"
#include "core/player/DataController.h"
#include "platform/input/Input.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/Widget.h"
#include "support/GameTest.h"

namespace brakmoor {

// Stores what a returning player would have, after the app has started but before enterMenu loads
// the menu that reads it.
class MenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DataController::playerName.set("Ann");
        DataController::lastSelectedCarModel.set("honda_pcx_125");
        // The date lies two days ahead, so no login bonus is due when the menu opens.
        DataController::nextLoginBonusDate.set(localNow() + std::chrono::days(2));
        for (const char* flag :
             {"trainingScenario", "trainingMap", "tutorialGangSelect", "trainingFreeMode", "firstMotoBuy",
              "trainingPoliceMode", "trainingCustomizableMode", "trainingOnlineMode", "trainingUpgrade",
              "trainingPolice", "trainingTheEnd"}) {
            // False marks a lesson as no longer to be given.
            prefs().set(flag, false);
        }
    }

    void enterMenu() {
        loadScene("mainmenu");
        runFrames(8);
    }
    Object& at(std::string_view path) {
        Object* found = findObject(path);
        // Throwing fails the test with the missing path in its message, where a null pointer would
        // crash it.
        if (!found) throw std::runtime_error("the scene has no " + std::string(path));
        return *found;
    }
    bool shown(std::string_view path) { return at(path).isActive(); }
    std::string label(std::string_view path) { return at(path).get<Text>()->shownText(); }
    void tapAt(Vec2 pixel) {
        // Down and up get a frame each, so the game sees both. Unlike press, this goes through the
        // pointer input, so what lies at the pixel matters.
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            input().feedPointer({kMousePointer, phase, pixel});
            runFrames();
        }
    }
    /// Does what a tap on that widget would, wherever it is.
    void press(std::string_view path) {
        // Calls the widget directly, so one that is covered or scrolled out of view is clicked
        // too.
        at(path).get<Widget>()->click();
        runFrames(2);
    }
    void back() {
        // The key is released again, so that a later call counts as a new press.
        input().feedKey(Key::Escape, true);
        runFrames();
        input().feedKey(Key::Escape, false);
        runFrames();
    }
};

}  // namespace brakmoor
