/*
 * Turns a level number into a file name and that file's text into parallel lists of words, hints
 * and explanations, then picks the entry to play and prepares text for drawing. The words decide
 * how many entries there are; hints and explanations are matched to them by position alone.
 * Nothing is kept between calls, so the caller holds the entries and the shuffled order and passes
 * both to turnEntry.
 */
#include "minigames/words/WordRules.h"

#include <cstdio>
#include <utility>

namespace words {

int fileNumber(int level) {
    // Rounds the half up: level 3 gives 1 + 1 = 2, level 4 gives 2 + 0 = 2.
    return level / 2 + level % 2;
}

std::string fileName(int level) {
    return "Doveriri Level " + std::to_string(fileNumber(level)) + ".txt";
}

namespace {

// The next item between two `mark`s from `cursor` on; the cursor moves past it. With no opening mark the
// closing one is looked for from the start, so a list shorter than the words starts again from its first item.
bool nextItem(const std::string& text, char mark, std::size_t& cursor, bool& lost, std::string& item) {
    const std::size_t open = lost ? std::string::npos : text.find(mark, cursor);
    const std::size_t close = text.find(mark, open == std::string::npos ? 0 : open + 1);
    if (open == std::string::npos || close == std::string::npos) {
        // On failure item stays as it was. Past the last item the cursor lands on the first mark,
        // so this entry gets nothing and the next call returns the first item; a missing closing
        // mark costs one entry more.
        lost = close == std::string::npos;
        cursor = lost ? 0 : close;
        return false;
    }
    item = text.substr(open + 1, close - open - 1);
    cursor = close + 1;
    lost = false;
    return true;
}

}  // namespace

Entries parse(const std::string& text) {
    Entries entries;
    std::size_t wordCursor = 0, hintCursor = 0, explanationCursor = 0;
    bool hintLost = false, explanationLost = false;
    for (int i = 0; i < kMaxEntries; ++i) {
        const std::size_t open = text.find('/', wordCursor);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('/', open + 1);
        if (close == std::string::npos) break;
        entries.levelWords.push_back(text.substr(open + 1, close - open - 1));
        wordCursor = close + 1;
        std::string hint = " ", explanation = " ";
        nextItem(text, '+', hintCursor, hintLost, hint);
        nextItem(text, '*', explanationCursor, explanationLost, explanation);
        entries.levelHints.push_back(hint);
        entries.levelExplanations.push_back(explanation);
    }
    return entries;
}

bool guessable(const std::string& word) {
    if (word.empty() || int(word.size()) > kMaxWordLength) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::vector<int> shuffle(int count, long (*next)()) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i) order.push_back(i);
    for (int i = 0; i < count; ++i) {
        // A negative draw would put j before i, so next must not give one. With count 3 and a
        // first draw of 5, place 0 swaps with 0 + 5 % 3 = 2.
        const int j = i + int(next() % (count - i));
        std::swap(order[std::size_t(i)], order[std::size_t(j)]);
    }
    return order;
}

int turnEntry(const Entries& entries, const std::vector<int>& order) {
    for (int i : order)
        if (i >= 0 && i < entries.entryCount() && guessable(entries.levelWords[std::size_t(i)])) return i;
    return -1;
}

namespace {
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

bool hintDraws(char c) {
    return isLetter(c) || c == ' ' || c == '!' || c == ',' || c == '-' || c == '?' || c == '\'';
}

bool textDraws(char c) {
    return hintDraws(c) || c == '"' || c == '.';
}

std::string glyphPicture(char c, bool capital) {
    std::string x;
    if (isLetter(c)) {
        if (capital || (c >= 'A' && c <= 'Z'))
            x = std::string("Cap_") + char(c >= 'a' ? c - 'a' + 'A' : c);
        else
            x = std::string(1, c);
    } else {
        // The cast keeps bytes above 127 from turning negative where char is signed; '?' gives 63.
        x = std::to_string(int(static_cast<unsigned char>(c)));
    }
    return "doveriri/Hint_Letter/Hint_" + x + ".png";
}

std::vector<std::string> clauses(const std::string& explanation) {
    std::vector<std::string> out;
    std::string clause;
    bool append = true, flush = false;
    for (char c : explanation) {
        if (!textDraws(c)) continue;
        if (flush) {
            // A space ends a clause only once another drawable character follows. "A b." gives "A"
            // and "b.", while "A. B." gives "A.", an empty clause and "B.".
            out.push_back(clause);
            clause.clear();
            append = true;
            flush = false;
        }
        if (c == ' ') {
            append = false;
            flush = true;
        }
        if (append) clause += c;
        if (c == '.') {
            out.push_back(clause);
            clause.clear();
            append = true;
            flush = false;
        }
    }
    return out;
}

}  // namespace words
