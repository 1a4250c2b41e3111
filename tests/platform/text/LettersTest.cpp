#include <gmock/gmock.h>

#include "platform/text/Letters.h"
#include "platform/text/Utf8.h"

namespace brakmoor {
namespace {

TEST(LettersTest, AMalformedSequenceReadsAsOneReplacementLetter) {
    const struct {
        std::string_view bytes;
        std::u32string shown;
    } cases[] = {
        {"ab", U"ab"},
        {"\xc3\xa9", U"é"},
        {"a\xc3", U"a\uFFFD"},            // cut through 'é'
        {"\xf0\x9f\x98z", U"\uFFFDz"},    // three bytes of a four-byte emoji
        {"\x80\x80\x80!", U"\uFFFD!"},    // stray followers
        {"\xc0\xaf", U"\uFFFD"},          // '/' spelt too long
        {"\xed\xa0\x80", U"\uFFFD"},      // half of a surrogate pair
        {"\xf4\x90\x80\x80", U"\uFFFD"},  // beyond the last character
        {"\xe2\x82\xac\xe2\x82", U"€\uFFFD"},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(decodeUtf8(bytes), shown) << bytes;
        EXPECT_EQ(isWellFormedUtf8(bytes), shown.find(kReplacementCharacter) == shown.npos) << bytes;
    }
    EXPECT_TRUE(isWellFormedUtf8("\uFFFD"));
}

TEST(LettersTest, TextIsCutOnlyBetweenWholeLetters) {
    // Each holds two letters of several characters: a base with its accent, a family, a flag, a Hangul
    // syllable in jamo, and a Devanagari consonant with its vowel sign.
    for (const std::u32string_view letters : {U"e\u0301e\u0301", U"👨‍👩‍👧👨‍👩‍👧",
                                              U"🇩🇪🇪🇸", U"\u1100\u1161\u11a8\u1100\u1161\u11a8", U"कीकी"}) {
        const std::size_t half = letters.size() / 2;
        EXPECT_THAT(letterStarts(letters), testing::ElementsAre(0, half, letters.size()));
        EXPECT_EQ(previousLetter(letters, letters.size()), half);
        EXPECT_EQ(nextLetter(letters, 0), half);
        EXPECT_EQ(cutBetweenLetters(letters, letters.size() - 1), letters.substr(0, half));
        EXPECT_EQ(cutBetweenLetters(letters, half - 1), U"");
        const std::string bytes = encodeUtf8(letters);
        EXPECT_EQ(cutBetweenLetters(bytes, bytes.size() - 1), encodeUtf8(letters.substr(0, half)));
    }
    EXPECT_EQ(cutBetweenLetters(std::string_view("Zoë\xc3"), 64), "Zoë\uFFFD");
    EXPECT_EQ(cutBetweenLetters(std::string_view("ééé"), 5), "éé");
}

}  // namespace
}  // namespace brakmoor
