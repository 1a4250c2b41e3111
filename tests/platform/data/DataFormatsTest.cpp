/*
 * Covers the data formats at the edge of the program: JSON records, hashes, Base64 and gzip. Text
 * from outside yields an empty optional when it does not fit, while a mistake in one of our own
 * assets throws and says where it is.
 */
#include <map>

#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

enum class Size { Small, Large };

struct Box {
    int count = 7;
    float weight = 0.f;
    Size size = Size::Small;
    std::optional<std::string> label;
    std::map<int, bool> slots;
    std::vector<Color> paints;

    // Reading and writing both go through this one list, and its order is the order of the written
    // keys.
    void fields(auto& field) {
        field("count", count);
        field("weight", weight);
        field("size", size);
        field("label", label);
        field("slots", slots);
        field("paints", paints);
    }
};

TEST(Json, OneDefinitionReadsAndWritesARecord) {
    // The reader is lenient: null keeps the default 7, a quoted number is accepted, an enum may be
    // named, and the unknown key "new" is passed over.
    const auto box = readJson<Box>(
        R"({"paints":["#ff8000"],"size":"large","weight":"0.1","count":null,"slots":{"3":true},"new":1})");
    const std::string written =
        R"({"count":7,"weight":0.1,"size":1,"label":null,"slots":{"3":true},"paints":[{"r":255,"g":128,"b":0,"a":255}]})";
    EXPECT_EQ(writeJson(box.value()), written);
    // The written form, with enums as numbers and colours as objects, must be readable too and
    // give the same text again.
    EXPECT_EQ(writeJson(readJson<Box>(written).value()), written);
}

TEST(Json, UnfitTextFromOutsideGivesNothing) {
    // Among these are a fraction and 3000000000 for an int, a number beyond a float's range, an
    // enum value past the last, and a map key that is no number.
    for (const char* text : {"", "[]", "null", "{", R"({"count":1.5})", R"({"count":3000000000})",
                             R"({"count":"x"})", R"({"weight":1e60})", R"({"size":2})", R"({"label":5})",
                             R"({"slots":{"x":true}})", R"({"paints":{}})"}) {
        EXPECT_FALSE(readJson<Box>(text)) << text;
    }
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to be refused.
    EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // The escaped quote does not end the text, so the brackets after it must still not count.
    EXPECT_TRUE(parseJson("\"\\\"" + std::string(100, '[') + "\"")) << "brackets in a text are no nesting";
}

using JsonAssetTest = EngineTest;

TEST_F(JsonAssetTest, ATypingErrorInOurOwnFileNamesItsPlace) {
    writeAsset("boxes.json", R"([{}, {"cuont": 1}])");
    // Here an unknown key is an error, and /1/cuont points to the second element of the array.
    EXPECT_THAT([] { loadJson<std::vector<Box>>("boxes.json"); },
                testing::ThrowsMessage<LoadError>(testing::StrEq("boxes.json: /1/cuont: unknown key")));
}

TEST(Encoding, MatchesKnownValuesAndRefusesFaults) {
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    // The literal is split because "ab" would otherwise be read as further hex digits of the
    // escape.
    EXPECT_EQ(encodeBase64("\xff\xfe"
                           "ab"),
              "//5hYg==");
    EXPECT_EQ(decodeBase64("//5h\nYg=="),
              "\xff\xfe"
              "ab");
    EXPECT_FALSE(decodeBase64("ab$d"));
    EXPECT_EQ(gunzip(*decodeBase64("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==")), "hello");

    const std::string packed = gzip(std::string(100'000, 'x'));
    // The limit is the largest size allowed, so exactly 100,000 bytes pass and a limit one lower
    // refuses them.
    EXPECT_EQ(gunzip(packed, 100'000), std::string(100'000, 'x'));
    EXPECT_FALSE(gunzip(packed, 99'999));
    // A single byte missing at the end makes the data invalid, even though the text itself was
    // complete.
    EXPECT_FALSE(gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(gunzip(""));
}

}  // namespace
}  // namespace brakmoor
