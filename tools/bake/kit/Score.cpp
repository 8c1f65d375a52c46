/*
 * Turns a written score into stereo sound. The parser first reads the whole text into settings,
 * voices and named sections, then plays the sections in the order of the form, adding notes to one
 * list timed in beats. The renderer converts those beats to sample positions, sends them to
 * FluidSynth as note-on and note-off events, and finishes the end either as a loop or as a fade. A
 * voice has to be declared above the lines that play or mute it, and a section opened above its
 * own lines. Mistakes in the score end the work with a std::runtime_error that says what is wrong.
 */
#include "Score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Inputs.h"

namespace bake {

namespace {

constexpr int rate = 44100;

// Splits at runs of white space, so blank text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Cuts the text at '|' and drops pieces without tokens, so bar signs at either end add no empty
// bar: "| c d | e |" gives the two bars {c, d} and {e}. A voice's bar therefore has at least one
// token, which the divisions by bar size further down depend on.
std::vector<std::vector<std::string>> bars(const std::string& text) {
    std::vector<std::vector<std::string>> out;
    std::string rest = text;
    size_t start = 0;
    while (start <= rest.size()) {
        size_t bar = rest.find('|', start);
        std::string piece = rest.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::vector<std::string> tokens = words(piece);
        if (!tokens.empty()) out.push_back(tokens);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// Semitones above c. The letter must be a lower-case a to g, since it indexes the table unchecked;
// callers test it first.
int pitchClass(char letter) {
    static const int classes[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    return classes[letter - 'a'];
}

// Reads a plain number or a fraction of beats: "1.5" gives 1.5 and "3/4" gives 0.75. The
// conversion errors of std::stod are replaced by one that quotes the whole text.
double readLength(const std::string& text) {
    auto slash = text.find('/');
    try {
        if (slash == std::string::npos) return std::stod(text);
        return std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
    } catch (const std::exception&) {
        throw std::runtime_error("'" + text + "' is not a length in beats");
    }
}

// The intervals are semitones above the root, and their order matters: root, third (or the note
// that stands in for it), fifth, then any colour notes. The voicing takes the first three as
// possible lowest notes, and the walking bass takes the second as its passing note.
struct Chord {
    int root = 0, bass = 0;  // pitch classes
    std::vector<int> intervals;
};

// Reads root, quality and an optional bass after a slash. "F#m7/C#" gives root 6, quality "m7"
// with intervals 0 3 7 10, and bass 1. Without a slash the bass is the root.
Chord readChord(const std::string& text) {
    if (text.empty() || text[0] < 'A' || text[0] > 'G') throw std::runtime_error("'" + text + "' is not a chord");
    // Moves the position past the letter and its sharp or flat, so that what is left of the text
    // is the quality.
    auto readRoot = [](const std::string& t, size_t& at) {
        int pc = pitchClass(char(t[at] - 'A' + 'a'));
        ++at;
        if (at < t.size() && t[at] == '#')
            ++pc, ++at;
        else if (at < t.size() && t[at] == 'b')
            --pc, ++at;
        // Wraps both ways round the octave: Cb is -1 and becomes 11, B# is 12 and becomes 0.
        return (pc + 12) % 12;
    };
    size_t at = 0;
    Chord chord;
    chord.root = readRoot(text, at);
    std::string quality = text.substr(at);
    chord.bass = chord.root;
    if (auto slash = quality.find('/'); slash != std::string::npos) {
        size_t bassAt = 0;
        const std::string bass = quality.substr(slash + 1);
        if (bass.empty() || bass[0] < 'A' || bass[0] > 'G') throw std::runtime_error("'" + text + "' has no bass note");
        chord.bass = readRoot(bass, bassAt);
        quality = quality.substr(0, slash);
    }
    // The quality must match a key exactly; the empty one is the plain major chord.
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},    {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},      {"add9", {0, 4, 7, 14}},
        {"9", {0, 4, 7, 10, 14}}, {"madd9", {0, 3, 7, 14}}, {"7sus4", {0, 5, 7, 10}}};
    auto found = qualities.find(quality);
    if (found == qualities.end()) throw std::runtime_error("'" + text + "' is not a chord I know");
    chord.intervals = found->second;
    return chord;
}

// The letters a score writes for drum hits, and the key each one plays on the percussion channel.
const std::map<char, int> drumKeys = {{'k', 36}, {'s', 38}, {'x', 37}, {'a', 39}, {'h', 42},
                                      {'o', 46}, {'p', 44}, {'c', 49}, {'i', 51}, {'t', 45},
                                      {'m', 47}, {'f', 50}, {'w', 70}, {'b', 54}, {'l', 75}};

// Strips the '!' (louder) and '?' (softer) marks off a token and says how much they change its velocity.
int takeLoudness(std::string& token) {
    // Marks add up: "c!!" is 28 louder and "c!?" is 4 softer. They stand at the very end of a
    // token, after any length, so they have to come off before the rest is read.
    int loud = 0;
    while (!token.empty() && (token.back() == '!' || token.back() == '?')) {
        loud += token.back() == '!' ? 14 : -18;
        token.pop_back();
    }
    return loud;
}

// A stream prints 3.5 as "3.5", where std::to_string would give "3.500000" in the error message.
std::string formatBeats(double beats) {
    std::ostringstream out;
    out << beats;
    return out.str();
}

// The beat counts from the start of the section, not of the score, so accents can be worked out
// from it; the section's start is added when notes are placed.
struct TimedChord {
    double beat, length;
    Chord chord;
};

// What the text says about one section, kept as bars of unread tokens. Nothing here is turned into
// notes until the form plays the section, and a section named twice in the form is read from here
// twice.
struct Section {
    std::vector<std::vector<std::string>> harmony;
    std::map<std::string, std::vector<std::vector<std::string>>> lines;
    std::vector<std::string> muted;
    int line = 0;
};

// Good for one score: settings, voices, sections and notes pile up in its members. Notes are made
// only after the last line is read, so the form may stand above the sections it names, and the
// last tempo, beats and swing given hold for the whole score.
class Parser {
public:
    ParsedScore parse(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        // Points into the map of sections. Elements of a std::map stay where they are when others
        // are added, so the pointer holds while reading goes on.
        Section* section = nullptr;
        std::vector<std::string> form;
        while (std::getline(in, line)) {
            ++number_;
            if (auto hash = line.find('#'); hash != std::string::npos) {
                // '#' starts a comment unless it is a sharp right after a note or chord letter.
                size_t at = hash;
                // Passes over every '#' that follows a letter. In "f#5 g # soft" the first follows
                // an f and stays, the second follows a space and cuts the line to "f#5 g ". A '#'
                // in the first column stops the search at 0 and empties the line.
                while (at != std::string::npos && at > 0 && std::isalpha(static_cast<unsigned char>(line[at - 1])))
                    at = line.find('#', at + 1);
                if (at != std::string::npos) line = line.substr(0, at);
            }
            std::vector<std::string> w = words(line);
            if (w.empty()) continue;
            const std::string& head = w[0];
            if (head == "tempo")
                score_.tempo = number(w, 1);
            else if (head == "beats")
                score_.beats = number(w, 1);
            else if (head == "swing")
                score_.swing = number(w, 1);
            else if (head == "loop")
                score_.loop = w.size() > 1 && w[1] == "yes";
            else if (head == "voice")
                voice(w);
            else if (head == "section") {
                // Naming a section again goes on with the same one: new bars are added behind the
                // old, and its line number moves to the later heading.
                if (w.size() != 2) fail("a section needs one name");
                section = &sections_[w[1]];
                section->line = number_;
            } else if (head == "form") {
                // A later form line replaces an earlier one.
                form.assign(w.begin() + 1, w.end());
            } else if (head == "mute") {
                if (!section) fail("'mute' comes before any section");
                for (size_t i = 1; i < w.size(); ++i) {
                    if (!findVoice(w[i])) fail("there is no voice named " + w[i]);
                    section->muted.push_back(w[i]);
                }
            } else {
                if (!section) fail("'" + head + "' comes before any section");
                // The rest of the line is taken as raw text rather than from the split words,
                // because bar signs may touch the tokens, as in "|C|G|".
                const std::string content = line.substr(line.find(head) + head.size());
                auto parsed = bars(content);
                auto& target = head == "harmony" ? section->harmony : section->lines[head];
                if (head != "harmony" && !findVoice(head)) fail("there is no voice named " + head);
                // Several lines for one voice follow each other in time: two lines of four bars
                // make eight bars.
                target.insert(target.end(), parsed.begin(), parsed.end());
            }
        }
        if (form.empty()) fail("the score has no form");
        double beat = 0;
        for (const std::string& name : form) {
            // From here errors should point at the section being played, not at the last line
            // read, so the line number and section name are set before its notes are placed. Each
            // section starts at the beat where the one before it ended.
            auto found = sections_.find(name);
            if (found == sections_.end()) fail("the form names a section " + name + " that is not there");
            number_ = found->second.line;
            section_ = name;
            beat += play(found->second, beat);
        }
        score_.length = beat;
        // Notes arrive section by section and voice by voice. They can be put in order of time
        // only now, because a '-' lengthens whichever note was added last. The stable sort keeps
        // the order of voices for notes on the same beat.
        std::stable_sort(score_.notes.begin(), score_.notes.end(),
                         [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
        return score_;
    }

private:
    // The section name is added only once the form is being played; while the text is read it is
    // still empty.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("score line " + std::to_string(number_) +
                                 (section_.empty() ? "" : " (section " + section_ + ")") + ": " + what);
    }

    double number(const std::vector<std::string>& w, size_t at) const {
        if (w.size() <= at) fail("'" + w[0] + "' needs a value");
        try {
            return std::stod(w[at]);
        } catch (const std::exception&) {
            fail("'" + w[at] + "' is not a number");
        }
    }

    // Gives null for an unknown name. The pointer is into a vector, so it must not be kept across
    // the adding of another voice.
    ScoreVoice* findVoice(const std::string& name) {
        for (ScoreVoice& v : score_.voices)
            if (v.name == name) return &v;
        return nullptr;
    }

    // Reads "voice name kind", then settings as pairs of a word and its value. Octave and style
    // get defaults by kind first, so that a pair can override them.
    void voice(const std::vector<std::string>& w) {
        if (w.size() < 3) fail("a voice needs a name and a kind");
        ScoreVoice v;
        v.name = w[1];
        v.kind = w[2];
        if (v.kind != "notes" && v.kind != "chords" && v.kind != "bass" && v.kind != "drums")
            fail("a voice plays notes, chords, bass or drums");
        v.octave = v.kind == "bass" ? 2 : 4;
        v.style = v.kind == "chords" ? "pad" : v.kind == "bass" ? "root" : "";
        for (size_t i = 3; i < w.size(); i += 2) {
            if (i + 1 >= w.size()) fail("'" + w[i] + "' needs a value");
            if (w[i] == "program")
                v.program = int(number(w, i + 1));
            else if (w[i] == "volume")
                v.volume = number(w, i + 1);
            else if (w[i] == "pan")
                v.pan = number(w, i + 1);
            else if (w[i] == "reverb")
                v.reverb = number(w, i + 1);
            else if (w[i] == "octave")
                v.octave = int(number(w, i + 1));
            else if (w[i] == "style")
                v.style = w[i + 1];
            else
                fail("a voice has no setting '" + w[i] + "'");
        }
        if (v.kind == "drums") {
            v.channel = 9;
        } else {
            // MIDI channel 9 is for percussion, and all drum voices share it. The other voices
            // count up from 0 and step over it: the ninth gets 8, the tenth gets 10. The fifteenth
            // gets 15, and one more is an error.
            int used = 0;
            for (const ScoreVoice& other : score_.voices) used += other.kind != "drums";
            v.channel = used < 9 ? used : used + 1;
            if (v.channel > 15) fail("too many voices");
        }
        score_.voices.push_back(v);
    }

    // How loud a note at this beat of the bar sounds: the downbeat most, off-beats least.
    int accent(double beat, int base) const {
        // The beat counts from the start of the section. With four beats to the bar and a base of
        // 92, beat 0 gets 100, beats 1 and 3 get 87, beat 2 keeps 92, and anything between beats,
        // such as 1.5, gets 82. The small tolerance takes up rounding from added fractions.
        const double inBar = std::fmod(beat, score_.beats);
        const double nearest = std::round(inBar);
        int v = base;
        if (std::abs(inBar) < 1e-6)
            v += 8;
        else if (std::abs(inBar - nearest) > 1e-6)
            v -= 10;
        else if (int(nearest) % 2 == 1)
            v -= 5;
        return std::clamp(v, 1, 127);
    }

    // Delays only notes exactly halfway between two beats, by half the swing value: with a swing
    // of 0.2, beat 1.5 becomes 1.6. Other beats, sixteenths included, stay put.
    double swung(double beat) const {
        const double within = beat - std::floor(beat);
        if (std::abs(within - 0.5) < 1e-6) return beat + score_.swing * 0.5;
        return beat;
    }

    // Every note of the score passes through here. Swing is applied at this last step, so bar sums
    // and accents work with the written beats. A key outside MIDI's range is an error, but a
    // velocity is merely clamped, and to 1 at the least because MIDI takes a note-on of velocity 0
    // as a note-off.
    void add(const ScoreVoice& v, double beat, double length, int key, int velocity) {
        if (key < 0 || key > 127) fail("a note is out of range");
        score_.notes.push_back({swung(beat), length, v.channel, key, std::clamp(velocity, 1, 127)});
    }

    // Places one melodic line's bars, checking that each bar is full; octave and length carry on.
    void notes(const ScoreVoice& v, const std::vector<std::vector<std::string>>& line, int barCount, double start) {
        // Both start afresh each time a section is played, so a section sounds the same wherever
        // the form puts it.
        int octave = v.octave;
        double length = 1;
        for (int b = 0; b < barCount; ++b) {
            // A line with fewer bars than the section starts over: a two-bar line in a four-bar
            // section is played twice.
            const auto& bar = line[size_t(b) % line.size()];
            double at = 0;
            for (std::string token : bar) {
                const int loud = takeLoudness(token);
                std::string pitch = token;
                if (auto colon = token.find(':'); colon != std::string::npos) {
                    pitch = token.substr(0, colon);
                    length = readLength(token.substr(colon + 1));
                }
                const double beat = start + b * score_.beats + at;
                if (pitch == "-") {
                    // A voice's notes are added in one run, so the last in the list is the one to
                    // hold if it is on this voice's channel. "c:2 -:1" makes one note of three
                    // beats.
                    if (score_.notes.empty() || score_.notes.back().channel != v.channel) fail("'-' holds nothing");
                    score_.notes.back().length += length;
                } else if (pitch != "r") {
                    if (pitch.empty() || pitch[0] < 'a' || pitch[0] > 'g') fail("'" + token + "' is not a note");
                    // The pitch class is left unwrapped, so a flat or sharp may cross the octave:
                    // cb4 is 12 * 5 - 1 = 59, just below c4 at 60, and f#5 is 12 * 6 + 6 = 78. The
                    // octave is one digit, and without it the last one given goes on.
                    int pc = pitchClass(pitch[0]);
                    size_t i = 1;
                    if (i < pitch.size() && pitch[i] == '#')
                        ++pc, ++i;
                    else if (i < pitch.size() && pitch[i] == 'b')
                        --pc, ++i;
                    if (i < pitch.size()) {
                        if (!std::isdigit(static_cast<unsigned char>(pitch[i])) || i + 1 != pitch.size())
                            fail("'" + token + "' is not a note");
                        octave = pitch[i] - '0';
                    }
                    add(v, beat, length, 12 * (octave + 1) + pc, accent(beat - start, 92) + loud);
                }
                at += length;
            }
            // Lengths are sums of fractions such as 1/3, so they are compared with a tolerance.
            if (std::abs(at - score_.beats) > 1e-6)
                fail(v.name + " bar " + std::to_string(b + 1) + " holds " + formatBeats(at) + " beats, not " +
                     formatBeats(score_.beats));
        }
    }

    // The tokens share the bar evenly: in a bar of four beats, eight tokens are half a beat apart.
    // '.' is a rest, and short lines repeat as melodic ones do.
    void drums(const ScoreVoice& v, const std::vector<std::vector<std::string>>& line, int barCount, double start) {
        for (int b = 0; b < barCount; ++b) {
            const auto& bar = line[size_t(b) % line.size()];
            const double step = score_.beats / double(bar.size());
            for (size_t i = 0; i < bar.size(); ++i) {
                std::string token = bar[i];
                const int loud = takeLoudness(token);
                if (token == ".") continue;
                const double beat = start + b * score_.beats + double(i) * step;
                // Hits joined by '+' sound together: "k+h" is read as k at index 0 and h at index
                // 2, with the sign between them checked on the way.
                for (size_t k = 0; k < token.size(); k += 2) {
                    auto found = drumKeys.find(token[k]);
                    if (found == drumKeys.end() || (k + 1 < token.size() && token[k + 1] != '+'))
                        fail("'" + bar[i] + "' is not a drum hit");
                    add(v, beat, step * 0.9, found->second, accent(beat - start, 88) + loud);
                }
            }
        }
    }

    // Places the chords by sharing each bar evenly among its tokens. In four beats "C . G ." gives
    // C at beat 0 and G at beat 2, both two beats long. The list runs across bar lines, so a '.'
    // or '-' that opens a bar holds the chord before it, and a chord can be longer than a bar.
    std::vector<TimedChord> harmony(const Section& section, int barCount) const {
        std::vector<TimedChord> out;
        if (section.harmony.empty()) return out;
        for (int b = 0; b < barCount; ++b) {
            const auto& bar = section.harmony[size_t(b) % section.harmony.size()];
            const double step = score_.beats / double(bar.size());
            for (size_t i = 0; i < bar.size(); ++i) {
                const double beat = b * score_.beats + double(i) * step;
                if (bar[i] == "." || bar[i] == "-") {
                    if (out.empty()) fail("'.' holds no chord");
                    out.back().length += step;
                    continue;
                }
                try {
                    out.push_back({beat, step, readChord(bar[i])});
                } catch (const std::exception& error) {
                    // readChord knows no line number, so its message is passed on through fail,
                    // which adds the place.
                    fail(error.what());
                }
            }
        }
        return out;
    }

    // The chord's notes nearest to where the voice was, so chords move smoothly.
    std::vector<int> voicing(const Chord& chord, double& centre) const {
        auto classOf = [](int key) { return (key % 12 + 12) % 12; };
        auto mean = [](const std::vector<int>& keys) {
            double sum = 0;
            for (int key : keys) sum += key;
            return sum / double(keys.size());
        };
        std::vector<int> best;
        double bestDistance = 1e9;
        for (int lowest = int(centre) - 12; lowest <= int(centre) + 12; ++lowest) {
            // The lowest note is the root, the third or the fifth: every inversion, none with a colour note below.
            bool chordTone = false;
            for (size_t i = 0; i < std::min<size_t>(3, chord.intervals.size()); ++i)
                chordTone = chordTone || classOf(lowest) == classOf(chord.root + chord.intervals[i]);
            if (!chordTone) continue;
            std::vector<int> keys;
            // Puts each note 0 to 11 semitones above the lowest, whatever its interval, so a ninth
            // ends up inside the same octave.
            for (int interval : chord.intervals) keys.push_back(lowest + classOf(chord.root + interval - lowest));
            std::sort(keys.begin(), keys.end());
            const double distance = std::abs(mean(keys) - centre);
            if (distance < bestDistance) bestDistance = distance, best = keys;
        }
        // The 25 keys tried include every pitch class, so a set has been found and the average has
        // something to divide by.
        centre = 0.7 * centre + 0.3 * mean(best);
        return best;
    }

    void chords(const ScoreVoice& v, const std::vector<TimedChord>& progression, double start) {
        // The centre is a key number, starting on the g of the voice's octave: 67 for octave 4.
        double centre = 12 * (v.octave + 1) + 7;
        const double home = centre;
        for (const TimedChord& timed : progression) {
            std::vector<int> keys = voicing(timed.chord, centre);
            centre = 0.8 * centre + 0.2 * home;  // never drift far from the voice's own octave
            const double at = start + timed.beat;
            if (v.style == "pad") {
                for (int key : keys) add(v, at, timed.length, key, accent(timed.beat, 70));
            } else if (v.style == "strum" || v.style == "stab" || v.style == "waltz") {
                // One stroke per beat from the chord's start. The tolerance keeps a rounding error
                // in the length from adding one stroke too many; the loops below use it likewise.
                for (double b = 0; b < timed.length - 1e-6; b += 1) {
                    const double inBar = std::fmod(timed.beat + b, score_.beats);
                    // A stab rests on even beats counted from 0, so in four it plays the second
                    // and fourth; a waltz leaves out the first beat of each bar.
                    if (v.style == "stab" && int(std::round(inBar)) % 2 == 0) continue;
                    if (v.style == "waltz" && std::abs(inBar) < 1e-6) continue;
                    const double length = v.style == "strum" ? 0.95 : 0.45;
                    // In a strum each higher string starts 0.012 beats later and is shorter by as
                    // much, so all of them end together. The other two styles multiply the delay
                    // by false, which is 0, and start together.
                    for (size_t k = 0; k < keys.size(); ++k)
                        add(v, at + b + 0.012 * double(k) * (v.style == "strum"), length - 0.012 * double(k), keys[k],
                            accent(timed.beat + b, 72));
                }
            } else if (v.style == "arp" || v.style == "broken") {
                // "arp" runs up the chord and back down in eighths; "broken" picks low, fifth, the third an
                // octave up, fifth, as a guitarist's fingers do.
                std::vector<int> order = keys;
                if (v.style == "broken")
                    order = {keys[0], keys[2 % keys.size()], keys[1 % keys.size()] + 12, keys[2 % keys.size()]};
                else
                    order.push_back(keys[0] + 12);
                // For the arp, 64 67 72 gains 76 on top, so n is 4 and the cycle 6. The indices
                // run 0 1 2 3, then 4 and 5 are folded back to 2 and 1, so neither end is struck
                // twice. The broken pattern has a cycle of n and never folds.
                const int n = int(order.size()), cycle = v.style == "broken" ? n : std::max(1, 2 * n - 2);
                int step = 0;
                for (double b = 0; b < timed.length - 1e-6; b += 0.5, ++step) {
                    int index = step % cycle;
                    if (index >= n) index = cycle - index;
                    // Notes come every half beat but last 0.9, so they ring into each other.
                    add(v, at + b, 0.9, order[size_t(index)], accent(timed.beat + b, 70));
                }
            } else {
                fail("chords have no style '" + v.style + "'");
            }
        }
    }

    // Follows the harmony in the voice's own octave. The lowest note is the chord's bass, which a
    // slash may set, while the fifth is counted from its root and raised an octave if it would lie
    // below. For Am in octave 2 the root is 45, and the fifth goes from 40 to 52.
    void bass(const ScoreVoice& v, const std::vector<TimedChord>& progression, double start) {
        const int floor = 12 * (v.octave + 1);
        auto low = [floor](int pc) { return floor + ((pc - floor) % 12 + 12) % 12; };
        for (size_t i = 0; i < progression.size(); ++i) {
            const TimedChord& timed = progression[i];
            const int root = low(timed.chord.bass);
            const int fifth = low(timed.chord.root + 7) + (low(timed.chord.root + 7) < root ? 12 : 0);
            const double at = start + timed.beat;
            if (v.style == "root") {
                // A chord held past one bar is struck again every bar's length: six beats in
                // four-four give one note for four beats and one for two.
                for (double b = 0; b < timed.length - 1e-6; b += score_.beats)
                    add(v, at + b, std::min(score_.beats, timed.length - b) * 0.95, root, accent(timed.beat + b, 96));
            } else if (v.style == "pulse") {
                for (double b = 0; b < timed.length - 1e-6; b += 1)
                    add(v, at + b, 0.8, root, accent(timed.beat + b, 90));
            } else if (v.style == "walk" || v.style == "rootfifth") {
                // The note to lead to. The section's last chord has no successor, so it aims at
                // its own root.
                const int next = i + 1 < progression.size() ? low(progression[i + 1].chord.bass) : root;
                for (double b = 0; b < timed.length - 1e-6; b += 1) {
                    const int beatInBar = int(std::round(std::fmod(timed.beat + b, score_.beats)));
                    const bool last = b + 1 >= timed.length - 1e-6;
                    // Even beats get the root at the chord's start and the fifth later on; -1
                    // marks an odd beat as still open. The walk fills it below, while the
                    // root-fifth style leaves it silent.
                    int key = beatInBar % 2 == 0 ? (b == 0 ? root : fifth) : -1;
                    // The last beat leads into the next chord from a semitone away, on the side of
                    // the present root, or stays if the two are equal. Four beats of C before F
                    // walk 36, 40, 43, 40 and reach F at 41.
                    if (v.style == "walk" && last && timed.length >= 2)
                        key = next + (next > root ? -1 : 1) * (next == root ? 0 : 1);
                    if (v.style == "walk" && key < 0) key = root + (timed.chord.intervals[1] % 12);
                    if (key >= 0) add(v, at + b, v.style == "walk" ? 0.9 : 1.8, key, accent(timed.beat + b, 92));
                }
            } else {
                fail("a bass has no style '" + v.style + "'");
            }
        }
    }

    // Returns the section's length in beats, which is where the next one starts. The longest of
    // the harmony and the voices' lines sets the number of bars, even if that voice is muted, and
    // shorter ones repeat to fill it.
    double play(const Section& section, double start) {
        int barCount = int(section.harmony.size());
        for (const auto& [name, line] : section.lines) barCount = std::max(barCount, int(line.size()));
        if (barCount == 0) fail("a section with nothing in it");
        const std::vector<TimedChord> progression = harmony(section, barCount);
        for (const ScoreVoice& v : score_.voices) {
            if (std::find(section.muted.begin(), section.muted.end(), v.name) != section.muted.end()) continue;
            // A line written for the voice comes before anything made from the harmony. A voice
            // that has neither is silent in this section.
            auto own = section.lines.find(v.name);
            if (own != section.lines.end() && !own->second.empty()) {
                if (v.kind == "drums")
                    drums(v, own->second, barCount, start);
                else
                    notes(v, own->second, barCount, start);
            } else if (v.kind == "chords" && !progression.empty()) {
                chords(v, progression, start);
            } else if (v.kind == "bass" && !progression.empty()) {
                bass(v, progression, start);
            }
        }
        return barCount * score_.beats;
    }

    ParsedScore score_;
    std::map<std::string, Section> sections_;
    std::string section_;  // the one being played, once the form is read
    // The line being read, and later the heading of the section being played, for error messages.
    int number_ = 0;
};

// One deleter serves both FluidSynth types through its overloads.
struct SynthDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

}  // namespace

// A new parser for every call, so nothing carries over from one score to the next.
ParsedScore parseScore(const std::string& score) {
    return Parser().parse(score);
}

Sound renderScore(const std::string& text) {
    const ParsedScore score = parseScore(text);
    // The synthesiser's chatter goes; its errors still show. Its log table is global, so it is set once.
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
    // Declared before the synthesiser so that it is destroyed after it: FluidSynth needs the
    // settings to outlive the synth made from them.
    std::unique_ptr<fluid_settings_t, SynthDeleter> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) throw std::runtime_error("the synthesiser does not start");
    // Has to come before the program changes below, which pick their instruments from the loaded
    // font.
    if (fluid_synth_sfload(synth.get(), inputs::soundfont, 1) == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot load the soundfont ") + inputs::soundfont);
    fluid_synth_set_reverb_group_roomsize(synth.get(), -1, 0.55);
    fluid_synth_set_reverb_group_damp(synth.get(), -1, 0.4);
    fluid_synth_set_reverb_group_width(synth.get(), -1, 0.9);
    fluid_synth_set_reverb_group_level(synth.get(), -1, 0.7);

    for (const ScoreVoice& v : score.voices) {
        if (v.kind != "drums")
            fluid_synth_program_change(synth.get(), v.channel, v.program);
        else
            fluid_synth_program_change(synth.get(), 9, v.program);
        // MIDI controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send. Volume
        // and reverb map 0 to 1 onto 0 to 127; pan maps -1, 0 and 1 onto 1, 64 and 127. Values
        // beyond are clamped.
        fluid_synth_cc(synth.get(), v.channel, 7, std::clamp(int(std::lround(v.volume * 127)), 0, 127));
        fluid_synth_cc(synth.get(), v.channel, 10, std::clamp(int(std::lround(64 + v.pan * 63)), 0, 127));
        fluid_synth_cc(synth.get(), v.channel, 91, std::clamp(int(std::lround(v.reverb * 127)), 0, 127));
        fluid_synth_cc(synth.get(), v.channel, 93, 0);
    }

    struct Event {
        long sample;
        bool on;
        int channel, key, velocity;
    };
    // At a tempo of 120 this is 44100 * 60 / 120 = 22050.
    const double samplesPerBeat = rate * 60.0 / score.tempo;
    std::vector<Event> events;
    for (const ScoreNote& note : score.notes) {
        // At 22050 samples a beat, a note on beat 1 lasting one beat starts at 22050 and ends at
        // 44100 - 441 = 43659. However short the note, its end stays at least one sample after its
        // start.
        const long on = std::lround(note.beat * samplesPerBeat);
        // Notes let go a touch early, so repeated notes are heard as two.
        const long off = std::max(on + 1, std::lround((note.beat + note.length) * samplesPerBeat) - long(rate / 100));
        events.push_back({on, true, note.channel, note.key, note.velocity});
        events.push_back({off, false, note.channel, note.key, 0});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.sample != b.sample) return a.sample < b.sample;
        return !a.on && b.on;  // a note ends before the same key starts again
    });

    // The written length, where a loop closes. The last event may lie beyond it if a note is held
    // or swung past the end.
    const long length = std::lround(score.length * samplesPerBeat);
    long last = length;
    for (const Event& e : events) last = std::max(last, e.sample);
    const long total = last + 4 * rate;  // room for the release and the reverb
    std::vector<float> left(static_cast<size_t>(total)), right(static_cast<size_t>(total));
    long at = 0;
    size_t next = 0;
    // Sends every event that is due, then renders up to the next event or 4096 samples, whichever
    // is nearer. Blocks thus end exactly where an event falls, and notes start on their own sample
    // rather than on a block boundary.
    while (at < total) {
        while (next < events.size() && events[next].sample <= at) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth.get(), e.channel, e.key);
        }
        const long until = next < events.size() ? std::min(total, events[next].sample) : total;
        const long count = std::min<long>(until - at, 4096);
        if (count <= 0) continue;
        fluid_synth_write_float(synth.get(), int(count), left.data() + at, 0, 1, right.data() + at, 0, 1);
        at += count;
    }

    Sound sound;
    sound.rate = rate;
    sound.channels = 2;
    long keep = total;
    if (score.loop) {
        // What rings on past the end sounds again over the start, as it would when the track repeats.
        for (long i = length; i < total; ++i) {
            // With a length of 88200, sample 88300 is added to sample 100. The remainder lets a
            // tail longer than the track wrap round several times.
            left[size_t((i - length) % length)] += left[size_t(i)];
            right[size_t((i - length) % length)] += right[size_t(i)];
        }
        keep = length;
    } else {
        // Stop once the sound has died away, with a short fade so it ends on silence.
        float top = 0;
        for (long i = 0; i < total; ++i) top = std::max({top, std::abs(left[size_t(i)]), std::abs(right[size_t(i)])});
        keep = total;
        // Drops samples from the end while both channels are below a hundredth of the peak, but
        // never goes back past the last event. If everything is silent the peak is 0, nothing is
        // below it, and the full length stays.
        while (keep > last &&
               std::max(std::abs(left[size_t(keep - 1)]), std::abs(right[size_t(keep - 1)])) < top * 0.01f)
            --keep;
        // A quarter of a second, or the whole sound if that is shorter. The index runs backwards
        // from the end, so the very last sample is multiplied by 0.
        const long fade = std::min<long>(keep, rate / 4);
        for (long i = 0; i < fade; ++i) {
            const float gain = float(i) / float(fade);
            left[size_t(keep - 1 - i)] *= gain;
            right[size_t(keep - 1 - i)] *= gain;
        }
    }
    // The two channels are interleaved, left before right, so sample i lands at 2i and 2i + 1.
    sound.samples.resize(size_t(keep) * 2);
    for (long i = 0; i < keep; ++i) {
        sound.samples[size_t(i) * 2] = left[size_t(i)];
        sound.samples[size_t(i) * 2 + 1] = right[size_t(i)];
    }
    return sound;
}

}  // namespace bake
