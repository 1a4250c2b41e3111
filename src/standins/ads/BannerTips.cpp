/*
 * Puts a tip on its text as the banner starts and moves on whenever the interval runs out; the
 * turn lives in shared state, not in the component.
 */
#include "standins/ads/BannerTips.h"

#include "platform/scene/Bindings.h"
#include "platform/text/Localization.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {

void BannerTips::bind(Bindings& scene) {
    scene.required("tips", terms_);
    scene.required("interval", interval_);
    if (terms_.empty()) scene.node().fail("needs at least one tip");
    for (const std::string& term : terms_) {
        if (!hasTerm(term)) scene.node().fail("has no text for the tip " + term);
    }
    label_ = object().get<Text>();
    if (!label_) scene.node().fail("stands on a text");
}

void BannerTips::start() {
    showNext();
}

void BannerTips::update() {
    shownFor_ += frameTime().realDelta;
    if (shownFor_ >= interval_) showNext();
}

void BannerTips::showNext() {
    int& next = state<BannerTipTurn>().next;
    // The stored turn may come from a longer list, so it is wrapped on reading too: turn 4 of
    // three tips shows index 1.
    label_->setTerm(terms_[static_cast<std::size_t>(next) % terms_.size()]);
    next = (next + 1) % static_cast<int>(terms_.size());
    shownFor_ = 0.f;
}

}  // namespace brakmoor
