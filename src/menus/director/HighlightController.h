// Darkens the screen around one widget and says, in a box beside it, what it is for.
#pragma once

#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Text;
class VeilHole;

class HighlightController : public Overlay, public Singleton<HighlightController> {
public:
    HighlightController() : Overlay(OverlayKind::Highlight) {}

    static void show(RectPart& target, float radius, const std::string& title,
                     const std::string& description);
    void hide() override;
    void backKeyPressed() override { hide(); }

protected:
    void bind(Bindings& scene) override;
    void update() override;

private:
    Routine closeIn(std::string titleText, std::string descriptionText);
    void placeBox();
    /// A press near the target closes the highlight and presses that.
    void click(Vec2 pixel);

    Handle<VeilHole> hole;
    Handle<RectTransform> box;
    /// Bottom left, bottom right, top left, top right.
    std::vector<Handle<Object>> arrows;
    Handle<Text> title;
    Handle<Text> description;
    Handle<RectPart> target;
    float targetRadius = 0.f;
};

}  // namespace brakmoor
