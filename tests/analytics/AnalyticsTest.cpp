/*
 * Checks the analytics library against a fake network and a simulated clock: how records are
 * written and ordered, how uploads back off and survive a restart, and what is limited or sent
 * once. prepare() builds the library anew at a restart and reads the fixture's `tests` and
 * `advertisingId`, so a test sets these first and then calls restart(). The network and the
 * records belong to the fixture and carry on across restarts.
 */
#include "analytics/AnalyticsFiles.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// The library alone, without the game's wrapper.
class AnalyticsTest : public EngineTest {
protected:
    void prepare() override {
        provide<HttpClient>(network);
        provide(std::make_shared<DeviceFacts>(
            DeviceFacts{.osVersion = 30, .uniqueId = "u", .advertisingId = advertisingId}));
        // Subscribed before Build(), so that records queued while it runs are caught too.
        recording = Analytics::RecordQueued().subscribe(
            [this](const std::string& record) { records.push_back(record); });
        Analytics::Builder()
            .SetLogLevel(LogLevel::FATAL)
            .SetApp("app", "1.0", "https://host")
            .SetAbTests(tests)
            .Build();
    }

    std::vector<std::string> typesInBatch(std::size_t index) const {
        std::vector<std::string> types;
        for (const Json& event :
             Json::parse(network->sentTo("https://host/eventv5").at(index)->form->value("datas"))) {
            types.push_back(event["type"]);
        }
        return types;
    }

    std::shared_ptr<FakeHttp> network = std::make_shared<FakeHttp>();
    std::vector<ABTest> tests;
    std::optional<std::string> advertisingId;
    std::vector<std::string> records;
    Subscription recording;
};

TEST(EventRecord, ValuesAreWrittenAsTheEndpointExpects) {
    // Floats keep seven significant digits at most, so 1234567.8f comes out as 1234568. NaN
    // becomes 0, as JSON has no such number, and an empty value leaves its key out.
    const std::vector<std::pair<EventValue, std::string>> cases{
        {0.1f, "0.1"},
        {1234567.8f, "1234568"},
        {1e15, "1E+15"},
        {0.00001, "1E-05"},
        {NAN, "0"},
        {true, "true"},
        {std::int64_t{1709726400000}, "1709726400000"},
        {AdType::BANNER, R"("BANNER")"},
        {"\\u001f\x1f\n\"ü", R"("\\u001f\u001F\n\"ü")"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(encodeEventRecord({{"k", value}, {"absent", {}}}), "{\"k\":" + text + "}");
    }
}

TEST_F(AnalyticsTest, ARecordHoldsDefaultsGroupsPropertiesAndParametersInThatOrder) {
    Analytics::SetUserProperty("shared", 0.1f);
    Analytics::SetUserProperty("kept", 0.1234567891);
    Analytics::SetUserProperty("ab_no", 1);
    prefs().set("abr_t", 0.3f);
    tests = {{0.5f, "t", 4}};
    restart();
    // The event's own "time" and "shared" replace the earlier values but keep their places in the
    // order. Its "ab_t" of 9 gives way to the drawn group: 0.3 falls in the third slice of 0.125.
    // The property "ab_no" is expected to be dropped.
    Analytics::LogLevelSucceeded("L1", 75, {{"own", 1}, {"time", 5}, {"shared", "mine"}, {"ab_t", 9}});
    EXPECT_THAT(
        records.back(),
        testing::MatchesRegex(R"(\{"type":"level_success","time":5,"sid":"[0-9a-f]{32}","app_id":"app",.*)"));
    EXPECT_THAT(
        records.back(),
        EndsWith(R"("version":"1.0","os":"android","os_version":30,"udid":"u","ab_t":3,"shared":"mine",)"
                 R"("kept":0.1234567891,"own":1,"level_id":"L1","level_duration":75})"));
    Analytics::LogAdjustAttribution({.network = "n", .campaign = "c"});
    EXPECT_THAT(records.back(), EndsWith(R"("kept":0.1234567891,"network":"n","campaign":"c"})"));
}

TEST_F(AnalyticsTest, DrawsFallIntoGroups) {
    // Four groups split the share of 0.5 into slices of 0.125. A draw of 0.125 still belongs to
    // the first, while 0.5 itself lies outside the test and gives group 0.
    for (const auto& [draw, group] : {std::pair{0.f, 1}, {0.125f, 1}, {0.126f, 2}, {0.499f, 4}, {0.5f, 0}}) {
        prefs().set("abr_t", draw);
        EXPECT_EQ((ABTest{0.5f, "t", 4}.GroupID()), group) << draw;
    }
    // No draw is stored for this one beforehand. With 1000 groups, two separate draws would agree
    // about once in a thousand, so equality shows that the first was kept.
    const ABTest fresh{1.f, "fresh", 1000};
    EXPECT_EQ(fresh.GroupID(), fresh.GroupID());
}

TEST_F(AnalyticsTest, FailedUploadsBackOffAndLoseNothing) {
    network->respond = [](const HttpExchange&) { return std::nullopt; };
    runSeconds(2.9f);
    EXPECT_TRUE(network->exchanges.empty());
    runSeconds(0.2f);
    Analytics::LogEvent("meanwhile");
    network->exchanges.at(0)->reply = {.error = "down"};
    network->respond = [](const HttpExchange&) { return HttpReply{.error = "down"}; };
    // The wait grows by a second with each failure, from 3 to 4 and then 5: the second upload
    // comes about 7.1 seconds in, and the third is not due before about 12.1, just after this
    // stretch ends at 11.9.
    runSeconds(4.f + 5.f - 0.2f);
    EXPECT_EQ(network->exchanges.size(), 2u);
    // The failed batch is put back behind the event logged in the meantime.
    EXPECT_THAT(typesInBatch(1), ElementsAre("meanwhile", "session_start"));

    network->respond = [](const HttpExchange&) { return HttpReply{200}; };
    runSeconds(10.f);
    EXPECT_EQ(network->exchanges.size(), 3u);
    EXPECT_EQ(Analytics::Builder().settings.PushInterval, 3.f);
    EXPECT_TRUE(LoadEventLog().empty());
}

TEST_F(AnalyticsTest, ABatchStaysOnDiskUntilTheServerHasIt) {
    network->respond = [](const HttpExchange&) { return std::nullopt; };
    Analytics::LogEvent("precious");
    runSeconds(3.1f);
    // The upload is still unanswered here, so both the session's start and the event must remain
    // in the file.
    EXPECT_EQ(LoadEventLog().size(), 2u);
    restart();
    runSeconds(3.1f);
    EXPECT_THAT(typesInBatch(1), ElementsAre("session_start", "precious", "session_start"));
}

TEST_F(AnalyticsTest, DamagedFilesAreReportedAndStartEmpty) {
    // The runtime goes first, so that no running library can write over the damaged files.
    runtime.reset();
    ASSERT_TRUE(writeFile(dataDirectory.path() / "qx_an_el5", "[1") &&
                writeFile(dataDirectory.path() / "qx_an_us", "{}"));
    restart();
    EXPECT_EQ(takeErrors(), 2);
    runSeconds(3.1f);
    EXPECT_THAT(typesInBatch(0), ElementsAre("session_start"));
}

TEST_F(AnalyticsTest, LogMessagesBecomeEventsWithinARateLimit) {
    engineLog().echo = false;
    const auto captured = [this](int messages) {
        records.clear();
        for (int number = 0; number < messages; ++number) {
            logWarning("noise");
        }
        return records.size();
    };
    EXPECT_EQ(captured(60), 50u);
    EXPECT_THAT(records[0], EndsWith(R"("log_message":"noise","log_stack":"","log_type":"Warning"})"));
    // Game time stops while the simulated seconds run on. The allowance used up by the first burst
    // recovers all the same, as three of the next five messages get through.
    frameTime().scale = 0.f;
    runSeconds(11.f);
    EXPECT_EQ(captured(5), 3u);
    // Equals the messages that made no record: 10 of the first 60 and 2 of the last 5.
    EXPECT_EQ(takeErrors(), 12);
    EXPECT_TRUE(network->exchanges.empty()) << "nothing is uploaded while game time stands still";
}

TEST_F(AnalyticsTest, AnAdvertisingIdIsCollectedOnce) {
    advertisingId = "ad-1";
    // Both starts see the same id, and the records of both are searched together, so a second
    // collection would raise the count to 2.
    for (int start = 0; start < 2; ++start) {
        restart();
        runFrames();
    }
    EXPECT_THAT(records, testing::Contains(testing::AllOf(testing::HasSubstr("idfaCollected"),
                                                          EndsWith(R"("idfa":"ad-1"})")))
                             .Times(1));
}

}  // namespace
}  // namespace brakmoor
