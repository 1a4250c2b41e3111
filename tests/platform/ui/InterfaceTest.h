// A fixture that shows a layout on a canvas and notes what its widgets report.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace brakmoor {

/// Offers the handler "note", which takes a text.
class Notebook : public Component {
public:
    // In the order in which the handler was called.
    std::vector<std::string> notes;

protected:
    void bind(Bindings& scene) override { scene.handler("note", &Notebook::note); }
    void start() override { started_ = true; }

private:
    // A call that comes before start() leaves "too early" in place of its text, so a comparison of
    // notes also shows events that reach a scene too soon.
    void note(const std::string& text) { notes.push_back(started_ ? text : "too early"); }

    bool started_ = false;
};

class InterfaceTest : public EngineTest {
protected:
    // Scene text can name `<Notebook/>` only once the type is registered.
    void prepare() override { state<ComponentRegistry>().add<Notebook>("Notebook"); }

    void show(const std::string& elements) {
        loadSceneXml(R"(<Use src="ui/styles"/><Notebook/><Canvas>)" + elements + "</Canvas>");
        runFrames();
    }
    template <class T = RectTransform>
    T& named(std::string_view path) {
        // The object must exist and hold a T, as neither pointer is tested.
        return *findObject(path)->get<T>();
    }
    /// Left, bottom, width and height in whole units.
    std::array<int, 4> box(std::string_view path) {
        const Rect rect = named(path).worldRect();
        return {roundToInt(rect.min.x), roundToInt(rect.min.y), roundToInt(rect.size.x),
                roundToInt(rect.size.y)};
    }
    void point(PointerPhase phase, Vec2 units, int id = kMousePointer) {
        // Tests give canvas units, which are scaled here to the window's pixels. The frame that
        // follows lets the scene handle the event before the caller goes on.
        input().feedPointer({id, phase, units * interfaceScale()});
        runFrames();
    }
    void tap(Vec2 units) {
        point(PointerPhase::Down, units);
        point(PointerPhase::Up, units);
    }
    // Press and release fall in separate frames.
    void strike(Key key) {
        input().feedKey(key, true);
        runFrames();
        input().feedKey(key, false);
        runFrames();
    }
    // Leaves the list empty, so each call gives only what was noted since the last one.
    std::vector<std::string> takeNotes() { return std::exchange(findComponent<Notebook>()->notes, {}); }
};

}  // namespace brakmoor
