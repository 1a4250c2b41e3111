/*
 * Starts the game under conditions that must stop it and checks the text a player would read. In
 * the first three cases a real start throws, `explained` turns the exception into the message, and
 * the matchers look for the cause, the folder and a remedy. The damaged asset needs no start: its
 * LoadError goes straight to explainStartFailure.
 */
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "app/Game.h"
#include "app/StartFailure.h"
#include "platform/base/Assets.h"
#include "platform/base/Files.h"
#include "platform/storage/Preferences.h"

namespace brakmoor {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// What the player would read when `start` fails.
std::string explained(const std::function<void()>& start, const std::string& folder) {
    try {
        start();
    } catch (const std::exception& error) {
        return explainStartFailure(error, folder);
    }
    return "it started";
}

TEST(StartFailureTest, NamesTheCauseTheFolderAndWhatToDo) {
    const TemporaryFolder place;
    // A plain file stands where a parent folder is needed, so no folder can be made below it.
    ASSERT_TRUE(writeFile(place.path() / "file", ""));
    const std::string blocked = (place.path() / "file" / "brakmoor").string();
    EXPECT_THAT(explained([&] { Game game({.dataFolder = blocked}, {}); }, blocked),
                AllOf(HasSubstr(blocked), HasSubstr("cannot be used"), HasSubstr("Not a directory"),
                      HasSubstr("--data-dir")));

    const std::string folder = place.path().string();
    {
        // As another process would: the lock is on an open folder, not on the process.
        const Preferences otherCopy(folder);
        EXPECT_THAT(explained([&] { Game second({.dataFolder = folder}, {}); }, folder),
                    AllOf(HasSubstr("Another copy"), HasSubstr(folder), HasSubstr("Close that copy")));
    }
    {
        // No file may grow, as on a full disk.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit drops to one byte; as the hard limit is kept, the process may raise
        // it again. SIGXFSZ has to be ignored first, or a write past the limit would end the test
        // instead of returning an error.
        const rlimit none{1, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        const TemporaryFolder empty;
        const std::string message =
            explained([&] { Game game({.dataFolder = empty.path()}, {}); }, empty.path());
        // Restored before the check, since reporting a failure may itself write to a file.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_THAT(message, AllOf(HasSubstr("is full"), HasSubstr(empty.path().string()),
                                   HasSubstr("Free some space")));
    }
    EXPECT_THAT(explainStartFailure(LoadError("ui/home.xml:3: there is no term 'play'"), folder),
                AllOf(HasSubstr("ui/home.xml:3"), HasSubstr("Install the game again")));
}

}  // namespace
}  // namespace brakmoor
