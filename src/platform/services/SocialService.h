// The social network's library, which only wants to be started.
#pragma once

#include <functional>

namespace brakmoor {

class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool isInitialised() const = 0;
    virtual void initialise(std::function<void()> completed) = 0;
};

}  // namespace brakmoor
