// The loop of a piston engine: firing pulses that ring in the exhaust, with the hiss of the intake.
#pragma once

#include "platform/audio/Filters.h"
#include "platform/markup/Node.h"

namespace brakmoor {

Waveform engineLoop(const Node& node, int sampleCount);

}  // namespace brakmoor
