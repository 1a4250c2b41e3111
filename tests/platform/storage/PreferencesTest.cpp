/*
 * Runs the preference store against real files in a data directory and checks what survives
 * restarts, kills, a full disk, and damaged or lost files. Tests write through prefs(), let
 * runFrames() or runSeconds() bring the commit, and call restart() to read back what reached the
 * disk. Where a test alters the files by hand, it first calls runtime.reset() so that no running
 * store has them open. The kill tests fork a child that owns a store of its own, as a SIGKILL must
 * not hit the test process.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Database.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

enum class Fruit { Apple, Pear };

class PreferencesTest : public EngineTest {
protected:
    std::filesystem::path file(const std::string& name = "player.db") const {
        return dataDirectory.path() / name;
    }
};

/// While it lives, no file can grow.
class FullDisk {
public:
    // SIGXFSZ ends the process by default; ignored, it lets the write past the limit fail with an
    // error the store can handle.
    FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit drops. The hard limit stays, because an unprivileged process could
        // not raise it again in the destructor.
        const rlimit none{1, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit is lifted before the handler returns, so no write can meet the low limit with the
    // signal active again.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
};

TEST_F(PreferencesTest, ValuesKeepTheirKindsAcrossARestart) {
    // The length is given because the text holds a NUL: without it the string would end after the
    // first 5 of its 14 characters.
    const std::string awkward("it's \0 \"x\"; --", 14);
    prefs().set("whole", -7);
    prefs().set("real", 0.1f);
    prefs().set("digits", "007");
    prefs().set(awkward, awkward);
    prefs().set("flag", true);
    prefs().set("fruit", Fruit::Pear);
    prefs().set("gone", 1);
    // Commits "gone" first, so the deletion has to remove a stored row and not just a pending
    // change.
    runFrames();
    prefs().deleteKey("gone");
    restart();

    EXPECT_EQ(prefs().get("whole", 0), -7);
    EXPECT_EQ(prefs().get("real", 0.f), 0.1f);
    EXPECT_EQ(prefs().get("digits", ""), "007");
    EXPECT_EQ(prefs().get(awkward, ""), awkward);
    EXPECT_TRUE(prefs().get("flag", false));
    EXPECT_EQ(prefs().get("fruit", Fruit::Apple), Fruit::Pear);
    EXPECT_EQ(prefs().get("gone", 5), 5);
    // The type of the default decides how a value is read, and a mismatch yields the default:
    // "007" read as an int gives 3, not 7.
    EXPECT_EQ(prefs().get("digits", 3), 3) << "a text is not a number";
    EXPECT_EQ(prefs().get("digits", Fruit::Apple), Fruit::Apple);
}

TEST_F(PreferencesTest, OpensAFileWithJustTheTableAndCommitsAtTheEndOfAFrame) {
    Database outside(file());
    outside.run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    outside.run("INSERT INTO prefs VALUES('coins', 99999999999), ('nothing', NULL)");
    // A stored number too large for an int is clamped, not wrapped.
    EXPECT_EQ(prefs().get("coins", 0), INT_MAX);
    EXPECT_EQ(prefs().get("nothing", "fallback"), "fallback");

    // Reads over a second connection, which sees committed data only; prefs() would already answer
    // 5 before the commit.
    const auto onDisk = [&] { return outside.run("SELECT value FROM prefs WHERE key = 'coins'")[0][0]; };
    prefs().set("coins", 5);
    EXPECT_EQ(onDisk(), Database::Value(99999999999));
    runFrames();
    EXPECT_EQ(onDisk(), Database::Value(5));
}

TEST_F(PreferencesTest, AKillInMidWriteLeavesOneWholeState) {
    constexpr int kKeys = 200;
    // The delay grows from 1.7 ms to 13.6 ms over the attempts, so the kills land at different
    // points of the writer's loop.
    for (int attempt = 1; attempt <= 8; ++attempt) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Preferences store(dataDirectory.path());
            // The loop has no exit, so the child never runs on into the parent's half of the test.
            for (int round = 1;; ++round) {
                store.deleteAll();
                for (int key = 0; key < kKeys; ++key) {
                    store.set(std::to_string(key), round);
                }
                store.commit();
                if (round == 1) close(started[1]);
            }
        }
        // The parent must drop its own write end, or the read below would never see end of file.
        // That read returns 0 once the child closes its end, after its first commit.
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        EXPECT_THROW(Preferences second(dataDirectory.path()), StorageError) << "the folder is in use";
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 1700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Preferences store(dataDirectory.path());
        // Round 1 was committed before the kill, so key 0 holds at least 1. Every other key must
        // hold the same round: if key 0 says 7, a 6 or a missing key means a torn write.
        ASSERT_GE(store.get("0", 0), 1);
        for (int key = 1; key < kKeys; ++key) {
            ASSERT_EQ(store.get(std::to_string(key), 0), store.get("0", 0));
        }
        ASSERT_FALSE(std::filesystem::exists(file("player.db.damaged-1")));
    }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldStateSaysSoOnceAndCatchesUpLater) {
    prefs().set("coins", 100);
    runFrames();
    int complaints = 0;
    const Subscription listening = prefs().savingFailed.subscribe([&] { ++complaints; });
    const auto onDisk = [&] { return Database(file()).run("SELECT value FROM prefs ORDER BY key"); };
    {
        const FullDisk full;
        prefs().set("coins", 0);
        prefs().set("bike", 1);
        // Many frames pass with the save still failing, yet the listener is called once.
        runSeconds(5.f);
    }
    EXPECT_EQ(complaints, 1);
    EXPECT_EQ(onDisk(), (std::vector<Database::Row>{{100}}));
    // Nothing is set again here: the pending changes reach the disk by themselves. Sorted by key,
    // bike's 1 comes before coins' 0.
    runSeconds(3.f);
    EXPECT_EQ(onDisk(), (std::vector<Database::Row>{{1}, {0}}));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    prefs().set("coins", 100);
    restart();
    prefs().set("coins", 200);
    // The good copy dates from before this run's change, so recovery below yields 100, not 200.
    runtime.reset();
    const std::string good = *readFile(file());
    const std::string scrambled = good.substr(0, 4096) + std::string(good.size() - 4096, '\xff');

    int number = 0;
    for (const std::string& damaged :
         {std::string("not a database"), good.substr(0, 5000), scrambled, std::string()}) {
        runtime.reset();
        ASSERT_TRUE(writeFile(file(), damaged));
        restart();
        EXPECT_EQ(prefs().get("coins", 0), 100);
        // Files set aside earlier stay in place, so the number rises with each round, and the
        // double damage below gets 5 and 6.
        const std::string aside = "player.db.damaged-" + std::to_string(++number);
        EXPECT_EQ(readFile(file(aside)), damaged);
        EXPECT_EQ(prefs().recovery().loss, StoreRecovery::Loss::Damaged);
        EXPECT_EQ(prefs().recovery().setAside, std::vector<std::string>{aside});
        EXPECT_TRUE(prefs().recovery().copyTakenAt);
    }

    runtime.reset();
    ASSERT_TRUE(writeFile(file(), "both") && writeFile(file("player.db.good"), "damaged"));
    restart();
    EXPECT_EQ(prefs().get("coins", 0), 0);
    EXPECT_EQ(prefs().recovery().setAside,
              (std::vector<std::string>{"player.db.damaged-5", "player.db.damaged-6"}));
    EXPECT_FALSE(prefs().recovery().copyTakenAt) << "a new game has begun";
    prefs().recoveryTold();
    EXPECT_EQ(prefs().recovery().loss, StoreRecovery::Loss::None);
}

TEST_F(PreferencesTest, AMissingOrEmptiedFileIsALossAndTheCopyComesBack) {
    prefs().set("coins", 1234);
    restart();
    // Called for its effect alone: the store has to be up in this second run for the copy to be
    // taken.
    prefs();
    runtime.reset();
    const auto lose = [&](const std::string& how) {
        runtime.reset();
        if (how == "emptied") {
            // The file stays a valid database without rows, which is reported as Damaged and not
            // as Missing.
            Database(file()).run("DELETE FROM prefs");
        } else {
            for (const char* ending : {"", "-wal", "-shm"}) {
                const std::filesystem::path place = file("player.db" + std::string(ending));
                if (!exists(place)) continue;
                // A kill between setting a damaged file aside and moving the copy in leaves it so.
                if (how == "set aside") rename(place, file("player.db.damaged-1" + std::string(ending)));
                // After the rename nothing is left at this path, and remove() then just returns
                // false.
                remove(place);
            }
        }
        restart();
    };
    for (const std::string how : {"deleted", "set aside", "emptied"}) {
        lose(how);
        EXPECT_EQ(prefs().get("coins", 0), 1234) << how;
        EXPECT_EQ(prefs().recovery().loss,
                  how == "emptied" ? StoreRecovery::Loss::Damaged : StoreRecovery::Loss::Missing);
        EXPECT_TRUE(prefs().recovery().copyTakenAt);
        // The next start takes its copy from what came back, so a second loss costs nothing either.
        restart();
        EXPECT_EQ(prefs().recovery().loss, StoreRecovery::Loss::None);
        lose("deleted");
        EXPECT_EQ(prefs().get("coins", 0), 1234) << how;
    }
}

TEST_F(PreferencesTest, TheJournalOfALostFileIsNotReplayedIntoTheCopy) {
    prefs().set("coins", 1234);
    restart();
    prefs();
    runtime.reset();
    // Killed with a write in the journal, and then between setting the file aside and its journal.
    const pid_t writer = fork();
    if (writer == 0) {
        Preferences store(dataDirectory.path());
        store.set("coins", 666);
        store.commit();
        // SIGKILL skips the destructors. An orderly close would let SQLite fold the journal into
        // the main file and delete it.
        kill(getpid(), SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(exists(file("player.db-wal")));
    rename(file(), file("player.db.damaged-1"));

    restart();
    // A 666 here would mean that the leftover journal was applied to the restored copy.
    EXPECT_EQ(prefs().get("coins", 0), 1234);
    EXPECT_TRUE(exists(file("player.db.damaged-2-wal")));
}

TEST_F(PreferencesTest, AFullDiskAtStartSaysSoAndChangesNothing) {
    prefs().set("coins", 100);
    restart();
    prefs();
    runtime.reset();
    // Maps file names to content hashes, so an added, removed or altered file shows up in the
    // comparison.
    const auto folderContents = [&] {
        std::map<std::string, std::size_t> contents;
        for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.path())) {
            // SQLite leaves empty journals behind, which hold nothing.
            if (entry.file_size() == 0) continue;
            contents[entry.path().filename().string()] = std::hash<std::string>()(*readFile(entry.path()));
        }
        return contents;
    };
    const auto before = folderContents();
    {
        const FullDisk full;
        try {
            const Preferences store(dataDirectory.path());
            ADD_FAILURE() << "a full disk went unnoticed";
        } catch (const DiskFull& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(dataDirectory.path().string()));
        }
    }
    EXPECT_EQ(folderContents(), before);
}

TEST_F(PreferencesTest, AProtectedValueNeedsItsKeyFile) {
    using std::filesystem::perms;
    prefs().setProtected("pass", "open sesame");
    restart();
    EXPECT_THAT(*readFile(file()), testing::Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(prefs().getProtected("pass"), "open sesame");
    EXPECT_EQ(status(file("player.key")).permissions(), perms::owner_read | perms::owner_write);

    // The key is swapped while the store is open, and the next read must already notice, without a
    // restart.
    ASSERT_TRUE(writeFile(file("player.key"), std::string(32, 'k')));
    EXPECT_EQ(prefs().getProtected("pass"), "");
}

}  // namespace
}  // namespace brakmoor
