// The word game's file reading, its choice of entry and the cutting of texts into glyphs and clauses.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/words/WordRules.h"

namespace {

// Levels pair up from 1, so the file is half the level rounded up: level 11 falls in file 6, and
// 19 and 20 both in file 10.
TEST(WordRules, TwoLevelsShareEachFile) {
    const struct { int level, file; } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {11, 6}, {19, 10}, {20, 10}};
    for (const auto& c : cases) EXPECT_EQ(words::fileNumber(c.level), c.file) << c.level;
    EXPECT_EQ(words::fileName(20), "Doveriri Level 10.txt");
}

TEST(WordRules, AClosingDelimiterNeverOpensTheNextItem) {
    // The slashes are taken in pairs. In "/cat/dog/" the second one closes cat, so dog lies
    // outside any item and the third slash opens one that never closes: one entry, not two.
    EXPECT_EQ(words::parse("/cat//dog/").entryCount(), 2);
    EXPECT_EQ(words::parse("/cat/dog/").entryCount(), 1);
    EXPECT_EQ(words::parse("no words here").entryCount(), 0);
    // One entry more than the limit, to show that the 101st is dropped.
    std::string many;
    for (int i = 0; i < 101; ++i) many += "/w/+h+*e.*\n";
    EXPECT_EQ(words::parse(many).entryCount(), 100);
}

// Four words with two hints: the third entry gets a single space, not an empty string, and the
// fourth wraps round to h1.
TEST(WordRules, AShortListLeavesOneBlankThenStartsAgainFromItsFirstItem) {
    const words::Entries e = words::parse("/one//two//three//four/\n+h1++h2+\n*e1**e2**e3**e4*");
    ASSERT_EQ(e.entryCount(), 4);
    EXPECT_EQ(e.levelHints[0], "h1");
    EXPECT_EQ(e.levelHints[1], "h2");
    EXPECT_EQ(e.levelHints[2], " ");
    EXPECT_EQ(e.levelHints[3], "h1");
    EXPECT_EQ(e.levelExplanations[3], "e4");
}

TEST(WordRules, ATurnSkipsWordsThatCannotBeGuessed) {
    // Each of the first three fails in its own way: a capital, a space, and a length of 17
    // letters. Only entry 3 is left to deal, and a list with none gives -1.
    const words::Entries e = words::parse("/Cat//two words//seventeenletterss//ok/");
    EXPECT_FALSE(words::guessable(e.levelWords[0]));
    EXPECT_FALSE(words::guessable(e.levelWords[1]));
    EXPECT_FALSE(words::guessable(e.levelWords[2]));
    EXPECT_EQ(words::turnEntry(e, {0, 1, 2, 3}), 3);
    EXPECT_EQ(words::turnEntry(words::parse("/A/"), {0}), -1);
}

// Takes the place of a random source with 0, 1, 2 and so on; the count is static, so it carries on
// from one call to the next.
long counting() {
    static long n = 0;
    return n++;
}

TEST(WordRules, TheShuffleIsAnOrderOfEveryEntry) {
    std::vector<int> order = words::shuffle(30, &counting);
    // Once sorted, the order must read 0 to 29, which a repeated or a lost entry would break.
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 30; ++i) EXPECT_EQ(order[std::size_t(i)], i);
    EXPECT_TRUE(words::shuffle(0, &counting).empty());
}

TEST(WordRules, GlyphsAreCapitalSmallOrByCode) {
    EXPECT_EQ(words::glyphPicture('a', true), "doveriri/Hint_Letter/Hint_Cap_A.png");
    EXPECT_EQ(words::glyphPicture('a', false), "doveriri/Hint_Letter/Hint_a.png");
    // The capital flag only raises a small letter. A letter already capital stays so without it,
    // and characters other than letters go by their code, 39 for the apostrophe.
    EXPECT_EQ(words::glyphPicture('Z', false), "doveriri/Hint_Letter/Hint_Cap_Z.png");
    EXPECT_EQ(words::glyphPicture('\'', false), "doveriri/Hint_Letter/Hint_39.png");
    EXPECT_EQ(words::glyphPicture(' ', true), "doveriri/Hint_Letter/Hint_32.png");
    EXPECT_FALSE(words::hintDraws('.'));
    EXPECT_FALSE(words::hintDraws('"'));
    EXPECT_TRUE(words::textDraws('.'));
    EXPECT_FALSE(words::textDraws('7'));
}

TEST(WordRules, AnExplanationIsCutBeforeSpacesAndAfterPeriods) {
    using V = std::vector<std::string>;
    EXPECT_EQ(words::clauses("Cats purr. They sleep."), (V{"Cats", "purr.", "", "They", "sleep."}));
    // The clause after the last space is never ended, so it is not drawn.
    EXPECT_EQ(words::clauses("Cats purr"), (V{"Cats"}));
    // The 4 has no glyph and is dropped, which leaves an empty clause between its two spaces.
    EXPECT_EQ(words::clauses("Pets 4 you."), (V{"Pets", "", "you."}));
    EXPECT_TRUE(words::clauses("").empty());
}

}  // namespace
