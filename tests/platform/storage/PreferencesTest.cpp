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
    FullDisk() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit none{1, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
};

TEST_F(PreferencesTest, ValuesKeepTheirKindsAcrossARestart) {
    const std::string awkward("it's \0 \"x\"; --", 14);
    prefs().set("whole", -7);
    prefs().set("real", 0.1f);
    prefs().set("digits", "007");
    prefs().set(awkward, awkward);
    prefs().set("flag", true);
    prefs().set("fruit", Fruit::Pear);
    prefs().set("gone", 1);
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
    EXPECT_EQ(prefs().get("digits", 3), 3) << "a text is not a number";
    EXPECT_EQ(prefs().get("digits", Fruit::Apple), Fruit::Apple);
}

TEST_F(PreferencesTest, OpensAFileWithJustTheTableAndCommitsAtTheEndOfAFrame) {
    Database outside(file());
    outside.run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    outside.run("INSERT INTO prefs VALUES('coins', 99999999999), ('nothing', NULL)");
    EXPECT_EQ(prefs().get("coins", 0), INT_MAX);
    EXPECT_EQ(prefs().get("nothing", "fallback"), "fallback");

    const auto onDisk = [&] { return outside.run("SELECT value FROM prefs WHERE key = 'coins'")[0][0]; };
    prefs().set("coins", 5);
    EXPECT_EQ(onDisk(), Database::Value(99999999999));
    runFrames();
    EXPECT_EQ(onDisk(), Database::Value(5));
}

TEST_F(PreferencesTest, AKillInMidWriteLeavesOneWholeState) {
    constexpr int kKeys = 200;
    for (int attempt = 1; attempt <= 8; ++attempt) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Preferences store(dataDirectory.path());
            for (int round = 1;; ++round) {
                store.deleteAll();
                for (int key = 0; key < kKeys; ++key) {
                    store.set(std::to_string(key), round);
                }
                store.commit();
                if (round == 1) close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        EXPECT_THROW(Preferences second(dataDirectory.path()), StorageError) << "the folder is in use";
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 1700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Preferences store(dataDirectory.path());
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
        runSeconds(5.f);
    }
    EXPECT_EQ(complaints, 1);
    EXPECT_EQ(onDisk(), (std::vector<Database::Row>{{100}}));
    runSeconds(3.f);
    EXPECT_EQ(onDisk(), (std::vector<Database::Row>{{1}, {0}}));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    prefs().set("coins", 100);
    restart();
    prefs().set("coins", 200);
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
        EXPECT_EQ(readFile(file("player.db.damaged-" + std::to_string(++number))), damaged);
    }

    runtime.reset();
    ASSERT_TRUE(writeFile(file(), "both") && writeFile(file("player.db.good"), "damaged"));
    restart();
    EXPECT_EQ(prefs().get("coins", 0), 0);
}

TEST_F(PreferencesTest, AProtectedValueNeedsItsKeyFile) {
    using std::filesystem::perms;
    prefs().setProtected("pass", "open sesame");
    restart();
    EXPECT_THAT(*readFile(file()), testing::Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(prefs().getProtected("pass"), "open sesame");
    EXPECT_EQ(status(file("player.key")).permissions(), perms::owner_read | perms::owner_write);

    ASSERT_TRUE(writeFile(file("player.key"), std::string(32, 'k')));
    EXPECT_EQ(prefs().getProtected("pass"), "");
}

}  // namespace
}  // namespace brakmoor
