// The pause panel, with the run so far.
#pragma once

#include "platform/scene/Scene.h"

namespace brakmoor {

class Text;

class PauseController : public Component, public Singleton<PauseController> {
public:
    // The instance is tested first, so the answer is false while no panel exists. Once there is
    // one, container_ must be bound.
    static bool isOpen() { return instance() && instance()->container_->isActive(); }
    void display();
    void hide();

private:
    void bind(Bindings& scene) override;

    Handle<Object> container_;
    // Active just when the run's lane type is two-way; set anew by each display().
    Handle<Object> wrongLaneRowGO_;
    Handle<Text> scorePointsLabel_;
    Handle<Text> distancePointsLabel_;
    Handle<Text> nearpassPointsLabel_;
    Handle<Text> highspeedPointsLabel_;
    Handle<Text> frontliftPointsLabel_;
    Handle<Text> wronglanePointsLabel_;
};

}  // namespace brakmoor
