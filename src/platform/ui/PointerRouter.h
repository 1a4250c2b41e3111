// Hands each finger, the mouse, the wheel and the keys that press a prompt to the widgets they are meant for.
#pragma once

#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/widgets/Widget.h"

namespace brakmoor {

class PointerRouter {
public:
    void route();

private:
    /// One pointer, from down to up.
    struct Contact {
        int id = 0;
        Vec2 start{0.f};
        Vec2 position{0.f};
        Handle<Widget> pressed;
        Handle<Widget> dragged;
        bool dragging = false;
    };

    void begin(int id, Vec2 position, Widget* widget);
    void move(Contact& contact, Vec2 position);
    void end(int id, bool mayClick);
    void endPress(Contact& contact);
    Contact* find(int id);
    void routePromptKeys();
    void routeWheel();
    void followMouse();

    std::vector<Contact> contacts_;
    Handle<Widget> hovered_;
};

}  // namespace brakmoor
