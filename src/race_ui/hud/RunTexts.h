// The numbers of a run as the race screens write them.
#pragma once

#include <string>

namespace brakmoor {

/// "12.3", a space and the word for seconds.
std::string secondsText(float duration);

}  // namespace brakmoor
