// The interface as a whole: its steps in the frame, and what lies where on the screen.
// Points are units from the screen's lower left corner.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace brakmoor {

class Object;
class RectTransform;
class Widget;

/// Hands this frame's input to the widgets.
void routeInterfaceInput();
/// Lays out what has changed.
void layOutInterface();
/// Where the interface is about to paint opaquely, so that nothing drawn before it, or below it in the
/// interface, can show there.
class InterfaceCover {
public:
    /// Upright rectangles of whole pixels, the largest first.
    std::span<const Rect> pixels() const { return pixels_; }
    /// Every pixel of the screen.
    bool hidesTheScreen() const;

private:
    friend InterfaceCover findInterfaceCover();
    friend void drawInterface(const InterfaceCover& cover);

    std::vector<Rect> pixels_;
    /// Whose graphic paints each rectangle.
    std::vector<const RectTransform*> painters_;
};

/// Of the interface as it stands now.
InterfaceCover findInterfaceCover();
/// Over whatever the bound frame buffer holds, leaving out what lies wholly under its cover, found since the
/// interface last changed. Needs graphics.
void drawInterface(const InterfaceCover& cover);
/// Starts painting a picture that a screen about to be shown will show at rest at that size in units, so
/// that its first frame need not. Without graphics, does nothing.
void preparePicture(std::string_view name, Vec2 size);
/// Prepares the pictures of the images in it, shown or not, laid out as they would be if shown.
void preparePictures(Object& root);
/// At a change of scene: lets go of the large pictures that have not been shown since the start of that
/// scene, and of those prepared for screens that did not show, and starts the small pictures' sheet anew if
/// it has no room for another scene.
void handBackPictures(int scene);
/// Lets go at once of the large paintings of that picture, for one shown only for a while, such as a cover
/// while a scene loads, which a change of scene would keep through two more scenes.
void handBackPicture(std::string_view sprite);
/// Has the shaders compiled that pictures of every size and kind need, so that the first screen or crash that
/// shows one does not wait for them, while the frames go by. Without graphics, does nothing.
void compilePicturesAhead();

/// The topmost rectangle that takes or blocks the pointer there; null when the pointer reaches the scene.
RectTransform* rectAt(Vec2 point);
/// The widget that a press there would go to.
Widget* widgetAt(Vec2 point);
/// A press on its centre lands on it, or on something in it.
bool isReachable(const RectTransform& rect);
/// In the order they are drawn, without those that are wholly transparent. Do not change the tree meanwhile.
void forEachShownRect(const std::function<void(RectTransform&)>& visit);

}  // namespace brakmoor
