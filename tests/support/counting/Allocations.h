// Counts the calls of operator new, for the benchmarks and for the tests of what must allocate nothing.
// Linking this in replaces the program's operator new.
#pragma once

#include <cstddef>

namespace brakmoor {

/// How often operator new has been called on this thread.
std::size_t allocationsSoFar();

}  // namespace brakmoor
