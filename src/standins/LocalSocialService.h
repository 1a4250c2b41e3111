// A stand-in for the social network, which has nothing to show on a desktop.
#pragma once

#include "platform/services/Answers.h"
#include "platform/services/SocialService.h"

namespace brakmoor {

class LocalSocialService final : public SocialService {
public:
    bool isInitialised() const override { return initialised_; }
    void initialise(std::function<void()> completed) override {
        initialised_ = true;
        answerLater(std::move(completed));
    }

private:
    bool initialised_ = false;
};

}  // namespace brakmoor
