// The timed offer of a second chance, for tickets or a video: to ride on after a crash, or to skip a race
// that was lost twice.
#pragma once

#include "platform/scene/Scene.h"

namespace brakmoor {

class Animator;
class Image;
class Text;

class ExtraLifeUIController : public Component, public Singleton<ExtraLifeUIController> {
public:
    static bool isOpen() { return instance() && instance()->open_; }

    void display(bool skipRace);
    /// Also lets game time run again.
    void hide();
    void buttonCancelClicked();

private:
    void bind(Bindings& scene) override;
    void update() override;

    int ticketPrice() const;
    void buttonContinueWithTicketClicked();
    void buttonContinueWithAdClicked();
    void RewardedVideoFinished(bool completed);

    Handle<Animator> animator_;
    Handle<Image> timerProgress_;
    Handle<Text> messageLabel_;
    Handle<Text> ticketLabel_;
    Handle<Text> walletLabel_;
    Handle<Object> lifeIcon_;
    Handle<Object> skipIcon_;
    Handle<Object> skipWithTicketButton_;
    Handle<Object> skipWithAdButton_;

    /// Seconds of game time, so the count stands still under a video or the store.
    float timerLeft_ = 0.f;
    bool isRace_ = false;
    bool open_ = false;
};

}  // namespace brakmoor
