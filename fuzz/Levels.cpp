// The minigames' level files: the hero game's beats, the piano's melodies and the word game's entries.
#include "Fuzz.h"
#include "minigames/hero/HeroRules.h"
#include "minigames/piano/PianoRules.h"
#include "minigames/words/WordRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::folder();
    if (size == 0) return 0;
    // The first byte picks the parser and the rest is its text. Bit 3 of that byte also sets a
    // flag for the hero game: 3 and 9 both leave remainder 0, but only 9 has the bit set.
    const std::string text(fuzz::text(data + 1, size - 1));
    switch (data[0] % 3) {
    case 0: {
        int skipped = 0;
        auto records = hero::parseLevel(text, &skipped);
        // The parsed records are corrected for two levels, so one input tries both.
        for (int level : {1, 20}) hero::correctedRecords(records, level, data[0] & 8);
        break;
    }
    case 1: piano::parseMelody(text); break;
    default: {
        words::Entries entries = words::parse(text);
        // Results are dropped here: an input fails only by crashing or tripping a sanitizer.
        for (const std::string& word : entries.levelWords) words::guessable(word);
        for (const std::string& explanation : entries.levelExplanations) words::clauses(explanation);
    }
    }
    return 0;
}
