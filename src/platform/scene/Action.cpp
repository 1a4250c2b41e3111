/*
 * Calls a linked handler with the sender, its written argument and the reported value, while
 * sender and target both exist.
 */
#include "platform/scene/Action.h"

#include <stdexcept>

#include "platform/base/Log.h"

namespace brakmoor {

void throwUnfitSignal(const Object& sender) {
    throw std::invalid_argument(sender.path() + " does not give its handler the argument it takes");
}

void Action::operator()(const SignalValue& value) const {
    if (target_ && sender_) guarded(*target_, [&] { call_({*sender_, argument_, value}); });
}

}  // namespace brakmoor
