/*
 * Checks the sound side of the baker, from a text score to a finished loop and from raw samples to
 * encoded files. The score cases parse or render one short tune and compare it with counts worked
 * out by hand. The audio cases build samples with the synth, wrap them with toSound and hand the
 * result to a function that changes it in place, so the order of those calls matters. Encoded
 * bytes are written to a temporary file and decoded again, and the sound that returns is compared
 * with the one that went in.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "kit/Audio.h"
#include "kit/Baker.h"
#include "kit/Score.h"
#include "kit/Synth.h"

namespace fs = std::filesystem;
using namespace bake;

namespace {

// The section is two bars of four beats and the form plays it twice, so the tune lasts 16 beats.
// The lead's first bar adds up as 1 + 1/2 + 1/2 + 2, because g takes over the length given to e.
// In the second bar "-" takes over the 2 of b4:2 and brings that note to 4 beats. The kit line
// writes one bar for a section of two, and that bar is played again.
const char* tune = R"(
tempo 120
beats 4
voice lead notes program 73
voice keys chords program 0 style pad
voice bass bass program 32 style root
voice kit drums
section a
harmony | C | G7/B |
lead | c4 e:1/2 g c5:2 | b4:2 - |   # a comment; "-" holds the b
kit  | k+h h s h |
form a a
)";

// Expects two interleaved channels and reads the left one alone. A result near 1 means the loop's
// join is no rougher than an ordinary step. The sound needs at least two frames and some movement,
// since the typical step is the divisor.
double seam(const Sound& sound) {
    // The step from the last sample to the first, against the typical step inside the sound.
    const size_t n = sound.samples.size() / 2;
    double typical = 0;
    for (size_t i = 1; i < n; ++i) typical += std::abs(sound.samples[i * 2] - sound.samples[(i - 1) * 2]);
    typical /= double(n - 1);
    return std::abs(sound.samples[0] - sound.samples[(n - 1) * 2]) / typical;
}

}  // namespace

TEST(Score, NotesCarryTheirOctaveAndLengthAndChordsFollowTheHarmony) {
    ParsedScore score = parseScore(tune);
    EXPECT_DOUBLE_EQ(score.length, 16);
    std::vector<ScoreNote> lead;
    int bassNotes = 0, keysNotes = 0, kit = 0;
    for (const ScoreNote& note : score.notes) {
        // The first three voices sit on channels 0, 1 and 2 in the order the tune declares them,
        // while the drums are on channel 9.
        if (note.channel == 0) lead.push_back(note);
        if (note.channel == 1) ++keysNotes;
        if (note.channel == 2) ++bassNotes;
        if (note.channel == 9) ++kit;
    }
    ASSERT_EQ(lead.size(), 10u);
    EXPECT_EQ(lead[0].key, 60);             // c4 is middle C
    EXPECT_EQ(lead[1].key, 64);             // e keeps octave 4
    EXPECT_DOUBLE_EQ(lead[2].length, 0.5);  // g keeps the half beat
    EXPECT_EQ(lead[3].key, 72);
    EXPECT_DOUBLE_EQ(lead[4].length, 4);  // b4:2 held two beats more by "-"
    EXPECT_EQ(keysNotes, 2 * (3 + 4));    // C, then G7 in four voices, twice
    EXPECT_EQ(bassNotes, 4);
    // A bar of "k+h h s h" makes 2 + 1 + 1 + 1 = 5 hits, in two bars, played twice: 20.
    EXPECT_EQ(kit, 2 * 2 * 5);  // "k+h" is two hits
    for (const ScoreNote& note : score.notes) {
        if (note.channel != 2) continue;
        EXPECT_TRUE(note.key == 36 || note.key == 47) << note.key;  // C2, and B2 under G7/B
    }
}

TEST(Score, MistakesNameTheirLine) {
    struct Case {
        const char* score;
        const char* says;
    };
    // Each row breaks one rule of the score and gives a part of the message that must come back.
    // In the first, three notes of one beat leave a bar of four short; in the third, the lines are
    // counted from 1.
    const Case cases[] = {
        {"voice a notes\nsection s\na | c d e |\nform s", "holds 3 beats, not 4"},
        {"voice a notes\nsection s\na | h:4 |\nform s", "is not a note"},
        {"voice a notes\nsection s\nb | c:4 |\nform s", "line 3: there is no voice named b"},
        {"voice a chords\nsection s\nharmony | Cblue |\nform s", "not a chord"},
        {"voice a notes\nsection s\na | c:4 |\nform t", "not there"},
        {"voice a notes\nsection s\na | c:4 |\n", "no form"},
        {"voice a drums\nsection s\na | k z |\nform s", "not a drum hit"},
    };
    for (const Case& c : cases) {
        try {
            parseScore(c.score);
            // Reached only when the parser accepts a faulty score, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << c.score;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(Score, LoopIsExactlyItsBarsLongAndHasNoSeam) {
    Sound sound = renderScore(tune);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.rate, 44100);
    // 16 beats of half a second are 8 seconds: 352800 frames, or 705600 samples in two channels.
    // The equality is exact because a ringing last note must not lengthen the loop.
    EXPECT_EQ(sound.samples.size(), size_t(16 * 0.5 * 44100) * 2);
    EXPECT_LT(seam(sound), 8.0);
    // Guards against a nearly silent render, which would say nothing about the notes.
    EXPECT_GT(peak(sound), 0.01);
    EXPECT_EQ(renderScore(tune).samples, sound.samples);  // the same every time
}

TEST(Audio, Mp3AndAacAreRealAndDecodeToTheSameSound) {
    synth::Samples tone = synth::sine(1.0, synth::line({{0, 440}}));
    synth::envelope(tone, 0.01, 0, 0.05);
    Sound sound = synth::toSound("tone", tone);
    levelLoudness(sound);
    for (const char* name : {"tone.mp3", "tone.m4a", "tone.wav"}) {
        const std::string bytes = encodeAudio(sound, name);
        // Encoding twice must give equal bytes, so nothing that changes from run to run may get
        // into the file.
        EXPECT_EQ(encodeAudio(sound, name), bytes) << name << " differs between runs";
        const fs::path path =
            fs::temp_directory_path() / ("bake-sound-test-" + std::to_string(::getpid()) + "-" + name);
        writeFile(path.string(), bytes);
        Sound back = decodeAudio(path.string());
        fs::remove(path);
        EXPECT_EQ(back.rate, 44100) << name;
        // Dividing by the channels and the rate gives seconds however many channels the decoder
        // returns. The 0.03 leaves room for the padding that lossy codecs add.
        EXPECT_NEAR(double(back.samples.size()) / back.channels / back.rate, 1.0, 0.03) << name;
        EXPECT_NEAR(loudness(back), loudness(sound), 0.5) << name;
        EXPECT_LT(peak(back), 1.0) << name;
    }
    EXPECT_EQ(encodeAudio(sound, "tone.mp3").substr(0, 3), "ID3");
    // An MPEG-4 file opens with a box whose first four bytes are its size, so the type "ftyp"
    // starts at offset 4.
    EXPECT_EQ(encodeAudio(sound, "tone.m4a").substr(4, 4), "ftyp");
    EXPECT_THROW(encodeAudio(sound, "tone.ogg"), std::runtime_error);
}

TEST(Audio, LevellingMeetsTheTargetWithoutPassingTheCeiling) {
    Sound quiet = synth::toSound("hum", synth::sine(1.0, synth::line({{0, 220}})));
    // A factor of 0.01 takes the sound down by 40 dB, so levelling has to raise it a long way.
    for (float& s : quiet.samples) s *= 0.01f;
    levelLoudness(quiet);
    EXPECT_NEAR(loudness(quiet), targetLoudness, 0.1);

    // A lone click cannot reach the target loudness; its peak stops at the ceiling instead.
    Sound click = synth::toSound("click", synth::silence(0.5));
    click.samples[100] = 0.2f;
    levelLoudness(click);
    // The peak is a linear value and the ceiling is in decibels, hence 20 log10. The two bounds
    // together show that the click was raised up to the ceiling and not merely kept below it.
    EXPECT_LE(20 * std::log10(peak(click)), peakCeiling + 0.01);
    EXPECT_GT(20 * std::log10(peak(click)), peakCeiling - 1);

    // A soft sound with one sharp crack, like a whip: the crack is limited, the rest comes up to loudness.
    synth::Samples whip = synth::sine(0.5, synth::line({{0, 300}}));
    for (float& s : whip) s *= 0.05f;
    // The crack is 40 samples of alternating sign, under a millisecond at 44100 a second. If its
    // peak alone set the gain, the soft tone around it would stay too quiet for the loudness check
    // below.
    for (int i = 0; i < 40; ++i) whip[10000 + size_t(i)] = (i % 2 ? -0.25f : 0.25f);
    Sound cracked = synth::toSound("whip", whip);
    levelLoudness(cracked);
    EXPECT_LE(20 * std::log10(peak(cracked)), peakCeiling + 0.01);
    EXPECT_NEAR(loudness(cracked), targetLoudness, 1.5);
}

TEST(Audio, EffectsStartAtOnce) {
    synth::Samples late = synth::silence(0.3);
    synth::mix(late, synth::sine(0.1, synth::line({{0, 500}})), 0.2);
    Sound sound = synth::toSound("late", late);
    startAtOnce(sound);
    // The tone starts at 0.2 s and lasts 0.1 s, so about 4410 samples should be left once the
    // silence before it is cut. The bounds allow a hundredth of a second either way.
    EXPECT_LT(sound.samples.size(), size_t(0.11 * 44100));
    EXPECT_GT(sound.samples.size(), size_t(0.09 * 44100));
}

TEST(Synth, MeowGlidesInPitch) {
    // The pitch of a voice follows its curve: count zero crossings early and at the top of the glide.
    synth::Samples voiced =
        synth::voice(0.6, synth::line({{0, 400}, {0.6, 800}}),
                     {{synth::line({{0, 500}}), synth::line({{0, 300}}), synth::line({{0, 1}})}}, 0, 1);
    // Counts sign changes between neighbouring samples, starting one in because it looks back at i
    // - 1. A tone crosses zero twice a cycle, so a higher pitch gives more crossings in the same
    // tenth of a second.
    auto crossings = [&](double from, double to) {
        int n = 0;
        for (size_t i = size_t(from * 44100) + 1; i < size_t(to * 44100); ++i)
            n += (voiced[i - 1] < 0) != (voiced[i] < 0);
        return n;
    };
    EXPECT_LT(crossings(0, 0.1), crossings(0.5, 0.6));
}
