// "monkey SECONDS": seeded random taps, keys, drags, resizes and trips to the background, for that much play.
// Every few minutes it must find its way back to the home screen, so a state without a way out fails the run.
#include <set>

#include <fmt/core.h>

#include "Player.h"
#include "autopilot/Autopilot.h"
#include "platform/base/Enum.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Widget.h"
#include "race/director/RunState.h"
#include "widgets/navigation/MenuState.h"

namespace brakmoor {
namespace {

// Seconds of play.
constexpr float kSpree = 180.f;
constexpr float kWayHome = 900.f;

constexpr Size2 kWindowSizes[] = {{1280, 720}, {960, 720}, {1680, 720}, {640, 360}, {2560, 1440}, {500, 900}};
constexpr const char* kTypings[] = {
    "Ann", " ", "<color=#f00>", "©®", "Zoë 🏍", "{0}%1${x}", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// The pointers hold for the present frame only. A step may close a panel or change the scene, so
// callers ask again after each one.
std::vector<RectTransform*> reachableWidgets() {
    std::vector<RectTransform*> widgets;
    forEachShownRect([&](RectTransform& rect) {
        if (rect.widget() && rect.widget()->interactable) widgets.push_back(&rect);
    });
    std::erase_if(widgets, [](const RectTransform* rect) { return !isReachable(*rect); });
    return widgets;
}

// Gives the first reachable widget with an action of that handler, or null.
RectTransform* reachableWith(std::string_view handler) {
    for (RectTransform* rect : reachableWidgets()) {
        if (std::ranges::count(rect->widget()->actions(), handler, &Action::handlerName) > 0) return rect;
    }
    return nullptr;
}

class Monkey {
public:
    // Its seed is drawn from the game's own generator, so the seed of the game settles the
    // monkey's choices too. After that one draw it uses its own numbers.
    explicit Monkey(Player& player) : player_(player), random_(static_cast<std::int32_t>(rng().bits())) {}

    void play(float duration) {
        while (played_ < duration) {
            // A spree ends after 180 s or at the full duration, whichever comes first. The trip
            // home adds to played_ as well: if the first takes 20 s of a 400 s run, the second
            // spree runs from 200 to 380.
            for (const double end = std::min<double>(played_ + kSpree, duration); played_ < end;) {
                act();
            }
            // Also follows the last, shortened spree, so the run cannot end in a state without a
            // way out.
            goHome();
        }
        fmt::print("{:.0f} s of play, {} scenes, {} kinds of widget pressed\n", played_, scenes_.size(),
                   pressed_.size());
    }

private:
    // The only place where time passes for the monkey. It runs at least one step, so wait(0.f)
    // means a single frame.
    void wait(float duration) {
        for (int frames = std::max(roundToInt(duration / Player::kStep), 1); frames > 0; --frames) {
            player_.step();
            played_ += Player::kStep;
            // A press may have asked the game to quit. Starting it again lets the rest of the time
            // be played.
            if (screen().quitRequested) player_.restart();
        }
        scenes_.insert(sceneName());
    }

    Vec2 anyPoint() {
        // x is drawn in a statement of its own because the order in which arguments are evaluated
        // is not fixed; with both draws in one call, the same seed could give different points.
        const float x = random_.value();
        return Vec2(x, random_.value()) * Vec2(screen().size);
    }

    // Each phase but the last is followed by at least one frame. The release is only fed, and the
    // caller's next wait lets the game see it.
    void touch(Vec2 from, Vec2 to, float held, int finger = kMousePointer) {
        input().feedPointer({finger, PointerPhase::Down, from});
        wait(0.f);
        input().feedPointer({finger, PointerPhase::Move, to});
        wait(held);
        input().feedPointer({finger, PointerPhase::Up, to});
    }

    // Notes the handlers before the touch, since the press may remove the widget.
    void press(const RectTransform& widget) {
        for (const Action* action : widget.widget()->actions()) {
            pressed_.insert(action->handlerName());
        }
        touch(widget.screenPoint(), widget.screenPoint(), 0.f);
    }

    void pressAnyWidget() {
        const std::vector<RectTransform*> widgets = reachableWidgets();
        if (!widgets.empty()) press(*random_.pick(widgets));
    }

    /// Two fingers that land and lift in the same frames.
    void pressTwoWidgets() {
        const std::vector<RectTransform*> widgets = reachableWidgets();
        if (widgets.empty()) return;
        // Both points are taken before any step, as the first finger may change the screen. The
        // two picks may be the same widget.
        const Vec2 points[] = {random_.pick(widgets)->screenPoint(), random_.pick(widgets)->screenPoint()};
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            input().feedPointer({0, phase, points[0]});
            input().feedPointer({1, phase, points[1]});
            wait(0.f);
        }
    }

    void strike(Key key, float held) {
        input().feedKey(key, true);
        wait(held);
        input().feedKey(key, false);
    }

    // Rides for 1 to 40 s, or until the run is over or the game has left it.
    void ride() {
        Autopilot pilot({.skill = random_.value(),
                         .close = true,
                         .wheelie = random_.value() < 0.3f,
                         .crash = random_.value() < 0.2f});
        for (const double end = played_ + random_.range(1.f, 40.f);
             played_ < end && !Autopilot::isRunOver() && runState().isInGame();) {
            pilot.pressKeys();
            wait(0.f);
        }
        // Without this, keys the pilot still held would stay down in the menus that follow.
        Autopilot::releaseKeys();
    }

    void act() {
        // The limits below add up: a roll of 64 is past 62 but under 66, so two widgets are
        // pressed. The roll goes unused when the monkey rides, which happens in 40 of 100 turns
        // while a run is on.
        const int roll = random_.range(0, 100);
        if (runState().carController && runState().isInGame() && random_.value() < 0.4f) {
            ride();
        } else if (roll < 62) {
            pressAnyWidget();
        } else if (roll < 66) {
            pressTwoWidgets();
        } else if (roll < 74) {
            const Vec2 from = anyPoint();
            // Rolls 66 to 69 press and release on one spot; 70 to 73 drag to another.
            touch(from, roll < 70 ? from : anyPoint(), random_.range(0.f, 0.5f), random_.range(-1, 2));
        } else if (roll < 81) {
            strike(Key::Escape, 0.f);
        } else if (roll < 90) {
            const auto key = static_cast<Key>(random_.range(0, static_cast<int>(Key::Count)));
            strike(key, random_.range(0.f, 1.f));
        } else if (roll < 93) {
            input().feedText(random_.pick(kTypings));
        } else if (roll < 95) {
            input().feedWheel({0.f, random_.range(-5.f, 5.f)});
        } else if (roll < 97) {
            // A drawing context keeps the size it was made with.
            if (!screen().hasGraphics) screen().size = random_.pick(kWindowSizes);
        } else {
            // Mostly a short absence of up to 6 s, but the highest roll allows up to 200000 s,
            // more than two days. The clock moves by the full time, while resume is told at most
            // 60 s.
            const float away = roll < 99 ? random_.range(0.f, 6.f) : random_.range(0.f, 200000.f);
            player_.runtime().pause();
            player_.clock().advance(away);
            player_.runtime().resume(std::min(away, 60.f));
        }
        // Mostly in a hurry, to catch screens that are only half open.
        wait(2.f * std::pow(random_.value(), 3.f));
    }

    // Tries for up to 900 s of play and returns as soon as it is home. Running out of time throws,
    // which fails the script.
    void goHome() {
        screen().size = screen().hasGraphics ? screen().size : kWindowSizes[0];
        for (const double end = played_ + kWayHome; played_ < end;) {
            // The menu state alone is not enough: the button must be reachable too, so a panel
            // lying over the home screen still has to be closed.
            if (menuStatus().menuState == MenuState::PLAYNOWSCREEN &&
                reachableWith("OnButtonOnlineRacesClicked"))
                return;
            if (const RectTransform* home = reachableWith("homeClicked")) {
                press(*home);
            } else if (random_.value() < 0.5f) {
                strike(Key::Escape, 0.f);
            } else {
                // The letter goes in before the press, in case the screen wants some text before
                // it lets the player on.
                input().feedText("A");
                pressAnyWidget();
            }
            wait(0.7f);
        }
        // Lists what could still be pressed, to show where the monkey was stuck.
        std::string offered;
        for (const RectTransform* rect : reachableWidgets()) {
            offered += "\n  " + rect->object().path();
        }
        throw std::runtime_error(fmt::format("after {:.0f} s there is no way home from {} ({}); it offers:{}",
                                             played_, sceneName(), enumName(menuStatus().menuState),
                                             offered));
    }

    Player& player_;
    Random random_;
    // Seconds of play, the trips home included.
    double played_ = 0.0;
    std::set<std::string> scenes_;
    std::set<std::string> pressed_;
};

}  // namespace

void addMonkeyCommand(Commands& commands) {
    commands["monkey"] = [](Player& player, const std::string& duration) {
        // Each command makes a new monkey, so its time and its counts start from nothing.
        Monkey(player).play(numberArgument(duration));
    };
}

}  // namespace brakmoor
