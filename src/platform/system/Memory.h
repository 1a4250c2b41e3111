// What the process holds of the machine's memory.
#pragma once

namespace brakmoor {

/// The allocator keeps what is freed in its heaps, one for each busy thread, rather than give it back: pages
/// that a scene or a worker used stay with the process under what comes next. This gives back every whole
/// page that is free, which takes some milliseconds where the heaps are large.
void giveBackFreedMemory();

}  // namespace brakmoor
