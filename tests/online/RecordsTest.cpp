/*
 * Checks what a client takes in from recorded races and match replies. Recordings go from structs
 * to bytes and back, so the byte layout is pinned in both directions. Replies start from one sound
 * JSON text that is damaged in one place at a time, and the reader must then give an empty
 * optional rather than a half-filled match. The reward bar and the cutting of long names are
 * checked with worked values.
 */
#include <gtest/gtest.h>

#include "online/client/Season.h"
#include "online/records/GameData.h"
#include "platform/base/Strings.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"

namespace brakmoor {
namespace {

using namespace std::string_literals;

// An event is a kind byte, a little-endian float time and six payload bytes, with zeros filling
// what the kind does not use. The crash count 258 is 0x0102, so it is stored as 02 01 00 00,
// followed by the side and the flag.
TEST(RunRecordingTest, EventsAreTheseElevenBytes) {
    // The s suffix is needed because the bytes contain zeros, at which a plain literal would end.
    const std::pair<IngameData, std::string> cases[] = {
        {{1.5f, IngameDataCrash{258, CollisionType::BACK, true}},
         "\x01\x00\x00\xc0\x3f\x02\x01\x00\x00\x03\x01"s},
        {{2.f, IngameDataMultiplierChanged{7}}, "\x02\x00\x00\x00\x40\x07\x00\x00\x00\x00\x00"s},
        {{64.f, IngameDataFinished{}}, "\x03\x00\x00\x80\x42\x00\x00\x00\x00\x00\x00"s},
        {{1.f, IngameDataNitroChanged{true}}, "\x04\x00\x00\x80\x3f\x01\x00\x00\x00\x00\x00"s},
        {{1.f, IngameDataLiftChanged{false}}, "\x05\x00\x00\x80\x3f\x00\x00\x00\x00\x00\x00"s},
    };
    for (const auto& [event, bytes] : cases) {
        EXPECT_EQ(event.Serialize(), bytes);
        EXPECT_EQ(IngameData::Deserialize(bytes), event);
    }
}

TEST(RunRecordingTest, ReadsSamplesAndSkipsWhatIsPartialOrUnknown) {
    const std::string sample =
        "\x00\x00\x80\x3f\x00\x00\xe0\xbf\x00\x00\xc8\x42\x00\x00\x00\x3f\x00\x00\x7a\x44"s;
    const std::string unknown = "\x09\x00\x00\x80\x3f\x00\x00\x00\x00\x00\x00"s;
    // The crash holds flag byte 2 and reads as false, while the nitro event holds 7 and reads as
    // true.
    const std::string oddFlags =
        "\x01\x00\x00\x80\x3f\x00\x00\x00\x00\x01\x02\x04\x00\x00\x80\x3f\x07\x00\x00\x00\x00\x00"s;
    // A sample takes 20 bytes and an event 11, so "abc" and the lone 03 are tails too short to be
    // read.
    const RunRecording run = RunRecording::fromBlocks(sample + "abc", unknown + oddFlags + "\x03");
    EXPECT_EQ(run.positions, (std::vector<CarPositionData>{{1.f, -1.75f, 100.f, 0.5f, 1000.f}}));
    EXPECT_EQ(run.positionBlock(), sample);
    EXPECT_EQ(run.events, (std::vector<IngameData>{{1.f, IngameDataCrash{0, CollisionType::RIGHT, false}},
                                                   {1.f, IngameDataNitroChanged{true}}}));
}

TEST(GameDataTest, AMatchThatCouldNotBeRacedIsNone) {
    const Json sound =
        Json::parse(R"({"Opponent": {"CarData": {"CarModel": "x"}}, "MultiplayerData": {}, "Speed": 0.4})");
    EXPECT_TRUE(GameData::fromReply(sound.dump()));

    // The sample travels as Base64 bytes, since JSON itself has no way to write NaN.
    const auto positions = [](CarPositionData sample) {
        return Json{{"MultiplayerData",
                     {{"OpponentPositions", encodeBase64(RunRecording{{sample}}.positionBlock())}}}};
    };
    for (const Json& fault : {Json{{"Opponent", nullptr}}, Json{{"Opponent", {{"CarData", nullptr}}}},
                              Json{{"MultiplayerData", nullptr}}, Json{{"Speed", -1}}, Json{{"Speed", 1e30}},
                              Json{{"MultiplayerData", {{"IngameData", "?"}}}}, positions({.PosZ = NAN}),
                              positions({.PosX = 500.f})}) {
        Json reply = sound;
        // In a merge patch null removes the key, and nested objects keep the members the patch
        // does not mention.
        reply.merge_patch(fault);
        EXPECT_FALSE(GameData::fromReply(reply.dump())) << fault;
    }
    for (const char* nonsense : {"", "null", "[]", "<html>"}) {
        EXPECT_FALSE(GameData::fromReply(nonsense)) << nonsense;
    }
}

TEST(SeasonTest, TheBarLeapsPastEachMark) {
    // Past the mark at 10 the fill jumps from 0.107 to a base of 0.273, then gains 0.267 over the
    // 15 wins up to 25, which gives 0.54. Beyond the last mark it stays at 1.
    const std::pair<int, float> cases[] = {{0, 0.f},    {10, 0.107f}, {11, 0.273f + 0.267f / 15.f},
                                           {25, 0.54f}, {50, 1.f},    {60, 1.f}};
    for (const auto& [wins, fill] : cases) {
        EXPECT_NEAR(rewardBarFill(wins, {10, 25, 50}), fill, 1e-5f) << wins;
    }
}

TEST(GameDataTest, ALongOpponentNameIsCutBetweenWholeLetters) {
    std::string name = "Fifteen letters";
    for (int count = 0; count < 30; ++count) {
        name += "é";
    }
    Json reply =
        Json::parse(R"({"Opponent": {"CarData": {"CarModel": "x"}}, "MultiplayerData": {}, "Speed": 0.4})");
    reply["Opponent"]["Name"] = name;
    const std::string kept = GameData::fromReply(reply.dump())->Opponent.Name;
    // 64 bytes would end in the first half of an 'é'.
    EXPECT_EQ(kept, name.substr(0, 63));

    // A server that cuts through a letter itself.
    const std::string broken = replaceAll(reply.dump(), "Fifteen", "Fift\xc3");
    // The stray byte goes in after dump, which throws on text that is not UTF-8. 0xC3 announces a
    // second byte, but a space follows, so only that byte is replaced.
    const std::optional<GameData> match = GameData::fromReply(broken);
    ASSERT_TRUE(match);
    EXPECT_TRUE(match->Opponent.Name.starts_with("Fift\uFFFD letters")) << match->Opponent.Name;
}

}  // namespace
}  // namespace brakmoor
