// The interface as a whole: its steps in the frame, and what lies where on the screen.
// Points are units from the screen's lower left corner.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/Math.h"

namespace brakmoor {

class RectTransform;
class Widget;

/// Hands this frame's input to the widgets.
void routeInterfaceInput();
/// Lays out what has changed.
void layOutInterface();
/// Over whatever the bound frame buffer holds. Needs graphics.
void drawInterface();
/// Something shown paints every pixel of the screen opaquely, so that nothing drawn before the interface
/// shows.
bool interfaceHidesTheScene();
/// Starts painting a picture that a screen about to be shown will show at rest at that size in units, so
/// that its first frame need not. Without graphics, does nothing.
void preparePicture(std::string_view name, Vec2 size);

/// The topmost rectangle that takes or blocks the pointer there; null when the pointer reaches the scene.
RectTransform* rectAt(Vec2 point);
/// The widget that a press there would go to.
Widget* widgetAt(Vec2 point);
/// A press on its centre lands on it, or on something in it.
bool isReachable(const RectTransform& rect);
/// In the order they are drawn, without those that are wholly transparent. Do not change the tree meanwhile.
void forEachShownRect(const std::function<void(RectTransform&)>& visit);

}  // namespace brakmoor
