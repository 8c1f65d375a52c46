#pragma once
// The word game's rules that need no screen: which file a level reads, how a level file is cut into entries,
// which entry a turn takes, which characters each text can draw and how an explanation is cut into clauses.
#include <string>
#include <vector>

namespace words {

constexpr int kMaxEntries = 100;
constexpr int kMaxWordLength = 16;     // letter places 0 to 15 are the ones cleared between turns
constexpr int kMisses = 7;             // rope pieces
constexpr float kMissHp = 15.142858f;  // seven misses take 106 HP, so the seventh always ends the game

// Levels 1 and 2 read file 1, ..., levels 19 and 20 read file 10.
int fileNumber(int level);
std::string fileName(int level);

// The three lists of a level file, entry by entry; an item a list does not provide is a single space.
struct Entries {
    std::vector<std::string> levelWords, levelHints, levelExplanations;
    int entryCount() const { return int(levelWords.size()); }
};
// Words between "/", hints between "+", explanations between "*"; a closing delimiter never opens the next
// item, and at most 100 entries are read.
Entries parse(const std::string& text);

// Whether a word can be guessed on the keyboard: 1 to 16 small letters.
bool guessable(const std::string& word);

// Entries 0 to count - 1 in a shuffled order, drawn from `next`, as the C library's generator gives.
std::vector<int> shuffle(int count, long (*next)());
// The entry a turn plays: the first one in that order whose word can be guessed; -1 when there is none.
int turnEntry(const Entries& entries, const std::vector<int>& order);

// What each text draws: the hint no period and no double quote.
bool hintDraws(char c);
bool textDraws(char c);
// The picture of a glyph: the capital glyph, the small one, or a mark by its character code.
std::string glyphPicture(char c, bool capital);

// The explanation cut into clauses as the bubble sets them: each ends before a space or after a period, and
// one that is never ended is not drawn. Characters that cannot be drawn are left out.
std::vector<std::string> clauses(const std::string& explanation);

// Points of a turn.
inline int letterPoints(int level) {
    return 10 * level;
}
inline int solveBonus(int level, int misses) {
    return 10 * level * (kMisses - misses);
}
inline int levelPoints(int level) {
    return 100 * level;
}
inline int levelCoins(int level) {
    return level * level;
}

}  // namespace words
