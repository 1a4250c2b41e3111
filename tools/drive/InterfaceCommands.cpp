// Commands that read the screen and use the mouse on it.
#include <fmt/core.h>

#include "Player.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/widgets/ScrollView.h"

namespace brakmoor {
namespace {

using Test = std::function<bool(RectTransform&)>;

/// "HANDLER [ARGUMENT or OBJECT]", or a widget's object name.
Test widgetTest(const std::string& description) {
    const std::vector<std::string_view> parts = words(description);
    if (parts.empty()) throw std::runtime_error("names no widget");
    // The words are views into the description, so the test keeps strings of its own: it may be
    // run long after the caller's text is gone.
    return [handler = std::string(parts[0]),
            detail = std::string(parts.size() > 1 ? parts[1] : "")](RectTransform& rect) {
        if (!rect.widget() || !rect.widget()->interactable) return false;
        const std::string& name = rect.object().name;
        // A single word may be the object's name or a handler. With a second word the handler must
        // match, and the second must be that action's argument or the object's name.
        return (detail.empty() && name == handler) ||
               std::ranges::any_of(rect.widget()->actions(), [&](const Action* action) {
                   return action->handlerName() == handler &&
                          (detail.empty() || action->argument() == detail || name == detail);
               });
    };
}

// Gives null for a graphic that is not text, and for text that is switched off or fully
// transparent, so callers never match a label the player cannot see.
Text* labelOf(const RectTransform& rect) {
    auto* label = dynamic_cast<Text*>(rect.graphic());
    return label && label->enabled() && label->color().a > 0.f ? label : nullptr;
}

/// Whether or not the label's style turns it into capitals.
Test labelTest(const std::string& text) {
    return [text](RectTransform& rect) {
        Text* label = labelOf(rect);
        return label && (contains(label->text(), text) || contains(label->shownText(), text));
    };
}

/// The first one that nothing covers, or else the first.
RectTransform* findShown(const Test& test) {
    RectTransform* first = nullptr;
    RectTransform* reachable = nullptr;
    forEachShownRect([&](RectTransform& rect) {
        // The walk cannot be cut short, so once a reachable match is known the remaining calls
        // return at once.
        if (reachable || !test(rect)) return;
        if (!first) first = &rect;
        // Reachability is asked of the nearest widget at or above the match, as a label usually
        // sits inside the button that takes the press. A label with no widget around it can only
        // be the fallback.
        const Widget* widget = rect.object().getInParents<Widget>();
        if (widget && isReachable(widget->rectTransform())) reachable = &rect;
    });
    return reachable ? reachable : first;
}

/// Waits for it and scrolls it into view; gives its centre in pixels.
Vec2 locate(Player& player, const Test& test) {
    RectTransform* found = nullptr;
    // The condition stores what it found, so the pointer comes from the last check before the wait
    // ended.
    player.waitFor("it to be shown", [&] { return (found = findShown(test)) != nullptr; });
    // Goes through all the ancestors, because scroll views can be nested: the inner one is
    // scrolled first, then those around it.
    for (const Object* above = found->object().parent(); above; above = above->parent()) {
        auto* view = above->get<ScrollView>();
        if (!view) continue;
        view->reveal(*found);
        // A panel may lie over that part of the view.
        if (found->widget() && !isReachable(*found))
            view->setNormalizedPosition(view->positionCentering(*found));
    }
    // Read last, since scrolling has moved the widget.
    return found->screenPoint();
}

// One event, one step. A tap therefore spans two frames, with the press and the release in
// separate ones.
void mouse(Player& player, PointerPhase phase, Vec2 pixel) {
    input().feedPointer({kMousePointer, phase, pixel});
    player.step();
}

void tap(Player& player, Vec2 pixel) {
    mouse(player, PointerPhase::Down, pixel);
    mouse(player, PointerPhase::Up, pixel);
}

Vec2 pairArgument(const std::string& text) {
    Vec2 pair;
    if (!parseValue(text, pair)) throw std::runtime_error("needs two numbers");
    return pair;
}

// Moves the pointer without pressing or releasing, so a script puts "down" before it and "up"
// after it. The distance is in interface units, split into 12 moves that each start from where the
// last one ended: 120 units at a scale of 2 make 12 moves of 20 pixels.
void drag(Player& player, Vec2 units) {
    constexpr int kSteps = 12;
    for (int step = 0; step < kSteps; ++step) {
        mouse(player, PointerPhase::Move, input().mousePosition() + units * interfaceScale() / Vec2(kSteps));
    }
}

// Collects all the labels that overflow before it throws, so one run names them all.
void requireThatLabelsFit() {
    std::string faults;
    forEachShownRect([&](RectTransform& rect) {
        Text* label = labelOf(rect);
        if (!label || label->text().empty() || !label->layout().overflows()) return;
        faults += fmt::format("\n  \"{}\" does not fit {}", label->text(), rect.object().path());
    });
    if (!faults.empty()) throw std::runtime_error(faults);
}

}  // namespace

void addInterfaceCommands(Commands& commands) {
    using Argument = const std::string&;
    commands["press"] = [](Player& player, Argument widget) {
        tap(player, locate(player, widgetTest(widget)));
    };
    commands["tap"] = [](Player& player, Argument text) { tap(player, locate(player, labelTest(text))); };
    // Takes shares of the window, not pixels: "0.5 0.5" in a window of 1280 by 720 taps at 640,
    // 360.
    commands["click"] = [](Player& player, Argument shares) {
        tap(player, pairArgument(shares) * Vec2(screen().size));
    };
    commands["down"] = [](Player& player, Argument widget) {
        mouse(player, PointerPhase::Down, locate(player, widgetTest(widget)));
    };
    commands["drag"] = [](Player& player, Argument units) { drag(player, pairArgument(units)); };
    // Lets go wherever the pointer was left, and ignores its argument.
    commands["up"] = [](Player& player, Argument) {
        mouse(player, PointerPhase::Up, input().mousePosition());
    };
    commands["wheel"] = [](Player& player, Argument notches) {
        input().feedWheel({0.f, numberArgument(notches)});
        player.step();
    };
    // A covered label counts too, because findShown falls back on the first match. "gone" is just
    // as strict the other way: it waits until no shown label matches, covered or not.
    commands["see"] = [](Player& player, Argument text) {
        player.waitFor("a label with that text",
                       [test = labelTest(text)] { return findShown(test) != nullptr; });
    };
    commands["gone"] = [](Player& player, Argument text) {
        player.waitFor("that text to go", [test = labelTest(text)] { return findShown(test) == nullptr; });
    };
    commands["resize"] = [](Player& player, Argument pixels) {
        if (screen().hasGraphics) throw std::runtime_error("works only in a script that draws nothing");
        screen().size = pairArgument(pixels);
        player.step();
    };
    commands["fits"] = [](Player&, Argument) { requireThatLabelsFit(); };
}

}  // namespace brakmoor
