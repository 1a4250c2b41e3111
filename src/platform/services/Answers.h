// Lets a service answer at the start of the next frame, as a real one would, instead of inside the call.
#pragma once

#include <functional>

namespace brakmoor {

/// Answers are given in the order they were posted.
void answerLater(std::function<void()> answer);

}  // namespace brakmoor
