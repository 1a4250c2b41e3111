// Makes the scroll view on its object settle on one page of its content, and marks that page.
#pragma once

#include <span>

#include "core/Enums.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

class ScrollView;
class Toggle;

/// A page, and the map it stands for.
class ScrollElement : public Component {
public:
    LevelType levelType = LevelType::Village;

protected:
    void bind(Bindings& scene) override { scene.required("levelType", levelType); }
};

class ScrollSnap : public Component {
public:
    int currentElement() const { return currentElement_; }
    /// At once.
    void GotoTarget(int target);
    /// Gliding.
    void GotoLevel(LevelType levelType);
    /// The lower index wins a tie, and an empty list gives 0.
    static int FindNearest(float f, std::span<const float> array);

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;

private:
    void setPositions();
    /// -1 when no page stands for it.
    int pageOf(LevelType levelType) const;
    void glideTo(int page);
    void dragEnded();
    void CheckPages() const;
    void RescaleElements(float share) const;

    float snapSpeed = 10.f;
    /// Units a second from which a short drag still turns the page.
    float inertiaCutoffMagnitude = 200.f;
    float activeElementScale = 1.f;
    float inactiveElementScale = 1.f;
    std::vector<Handle<Toggle>> pagination;
    Handle<ScrollView> scroll;
    std::vector<ScrollElement*> elements;
    /// The scroll position that centres each page, in a view of `measuredLength_`.
    std::vector<float> points;
    float measuredLength_ = 0.f;
    int currentElement_ = 0;
    int dragStartNearest = 0;
    bool snapping_ = false;
};

}  // namespace brakmoor
