#include "standins/ads/AdScreen.h"

#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/system/Clock.h"
#include "platform/ui/Interface.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {

void AdScreen::bind(Bindings& scene) {
    scene.required("format", format_);
    scene.required("duration", duration_);
    scene.reference("cards", cards_);
    scene.reference("running", running_);
    scene.reference("finished", finished_);
    scene.reference("progress", progress_);
    scene.reference("secondsLeft", secondsLeft_);
    scene.handler("closeAd", &AdScreen::closeAd);
}

void AdScreen::start() {
    // A generator of its own, so that an ad never shifts the game's draws.
    shown_ = &cards_->child(Random(utcTimestamp()).range(0, cards_->childCount()));
    shown_->setActive(true);
}

void AdScreen::update() {
    elapsed_ += frameTime().realDelta;
    progress_->fillAmount = duration_ > 0.f ? clamp01(elapsed_ / duration_) : 1.f;
    secondsLeft_->setText(std::to_string(saturated(std::ceil(duration_ - elapsed_))));
    running_->setActive(elapsed_ < duration_);
    finished_->setActive(elapsed_ >= duration_);

    for (const Key key : {Key::Escape, Key::PadStart}) {
        if (!input().wentDown(key)) continue;
        input().consume(key);
        return closeAd();
    }
}

void AdScreen::closeAd() {
    // Its card's place is painted for this showing, and a change of scene would keep it through two more.
    if (shown_) {
        shown_->forEach([](Object& part) {
            if (const Image* image = part.get<Image>()) handBackPicture(image->spriteName());
        });
    }
    object().destroy();
    const auto& adEvent = service<AdService>().adEvent;
    if (format_ == AdFormat::RewardedVideo && elapsed_ >= duration_)
        adEvent.raise(format_, AdEvent::RewardReceived);
    adEvent.raise(format_, AdEvent::Closed);
}

}  // namespace brakmoor
