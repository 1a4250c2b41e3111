// libFuzzer's way in; tools/fuzz builds and runs it. BRAKMOOR_FUZZ names the kind of input.
#include <cstdlib>

#include "FuzzedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    // Never destroyed: the libraries it uses may be gone by the time statics are.
    static auto* const game = new brakmoor::FuzzedGame();
    const char* kind = std::getenv("BRAKMOOR_FUZZ");
    game->feed(kind ? kind : "", {reinterpret_cast<const char*>(bytes), count});
    return 0;
}
