// A full-screen ad of the stand-in service. It runs on real time; a rewarded one pays once it has run out.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/AdService.h"

namespace brakmoor {

class Image;
class Text;

class AdScreen : public Component {
private:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override;
    /// It takes the back key before the game beneath sees it.
    int order() const override { return -10000; }

    void closeAd();

    AdFormat format_ = AdFormat::Interstitial;
    float duration_ = 0.f;
    float elapsed_ = 0.f;
    Handle<Object> cards_;
    Handle<Object> shown_;
    Handle<Object> running_;
    Handle<Object> finished_;
    Handle<Image> progress_;
    Handle<Text> secondsLeft_;
};

}  // namespace brakmoor
