// The game with a way in for each kind of data that comes from outside. Any bytes may go in; a crash, a
// sanitizer's report, an exception or an error in the log is a fault.
#pragma once

#include <optional>
#include <string_view>

#include "app/Game.h"
#include "platform/base/Files.h"
#include "standins/server/Routes.h"

namespace brakmoor {

class FuzzedGame {
public:
    FuzzedGame();

    /// `kind` is the name of a folder of tests/fuzz/cases.
    void feed(std::string_view kind, std::string_view bytes);

private:
    class ScriptedServer;

    void settle();
    void postToServer(std::string_view bytes);
    static void restoreAndSaveAgain(std::string_view bytes);

    TemporaryFolder folder_;
    Game game_;
    std::shared_ptr<ScriptedServer> server_;
    ServerStore store_{":memory:"};
    std::vector<Routes::FormHandler> routes_;
};

}  // namespace brakmoor
