// The panel of a police chase: how hard the police press, who is on the road, and how many were shaken off.
#pragma once

#include "platform/scene/Scene.h"

namespace brakmoor {

class Image;
class RectTransform;
class Text;

/// Enabled only in a police chase.
class PoliceUIController : public Component, public Singleton<PoliceUIController> {
private:
    void bind(Bindings& scene) override;
    void start() override { policeContainer_->setActive(true); }
    void update() override { UpdatePoliceCursors(); }

    void UpdatePoliceCursors();

    Handle<Object> policeContainer_;
    Handle<RectTransform> policeLights_;
    Handle<Image> difficultyFG_;
    Handle<Text> difficultyLabel_;
    Handle<Text> eliminatedValueLabel_;
    /// One for each class of police car.
    std::vector<Handle<Object>> rows_;
    std::vector<Handle<Text>> rowValues_;
};

}  // namespace brakmoor
