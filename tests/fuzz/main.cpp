// libFuzzer's way in; tools/fuzz builds and runs it. BRAKMOOR_FUZZ names the kind of input.
#include <cstdlib>

#include "FuzzedGame.h"

namespace {

brakmoor::FuzzedGame& game() {
    // Never destroyed: the libraries it uses may be gone by the time statics are.
    static auto* const game = new brakmoor::FuzzedGame();
    return *game;
}

}  // namespace

/// The game starts here so that its start does not count towards the first input's time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    const char* kind = std::getenv("BRAKMOOR_FUZZ");
    game().feed(kind ? kind : "", {reinterpret_cast<const char*>(bytes), count});
    return 0;
}
