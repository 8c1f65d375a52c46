// The hero game's five melodies and the level file of each, made from one score so that every kitten head
// rides on a note of the tune: one record a note of the score's "lead" voice, at the second it sounds, on a
// lane that follows its pitch. Also the game's two own effects.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "hero/Melodies.h"
#include "kit/Bake.h"
#include "kit/Pool.h"
#include "kit/Score.h"
#include "kit/Synth.h"

using namespace bake;
using namespace bake::synth;

namespace hero {

const std::vector<std::string>& melodyScores() {
    static const std::vector<std::string> scores = {"twinkle.score", "susanna.score", "joy.score", "mountain.score",
                                                    "jacques.score"};
    return scores;
}

std::string levelFile(const ParsedScore& score) {
    const ScoreVoice* lead = nullptr;
    for (const ScoreVoice& voice : score.voices)
        if (voice.name == "lead") lead = &voice;
    if (!lead) throw std::runtime_error("a melody needs a voice named lead");
    std::vector<const ScoreNote*> notes;
    std::set<int> pitches;
    for (const ScoreNote& note : score.notes)
        if (note.channel == lead->channel) notes.push_back(&note), pitches.insert(note.key);
    if (notes.empty()) throw std::runtime_error("the lead plays nothing");
    // Lanes by the pitch's rank among the tune's own pitches: higher notes further right.
    const std::vector<int> ranked(pitches.begin(), pitches.end());
    std::string text;
    for (const ScoreNote* note : notes) {
        const int rank = int(std::lower_bound(ranked.begin(), ranked.end(), note->key) - ranked.begin());
        const int lane = 1 + rank * 5 / int(ranked.size());
        char record[32];
        std::snprintf(record, sizeof record, "%.3f-%d\n", note->beat * 60 / score.tempo, lane);
        text += record;
    }
    return text;
}

}  // namespace hero

namespace {

// A miss: a soft rubbery "bwomp" that sags in pitch, with a dull knock under it.
Samples miss() {
    Samples body = sine(0.32, glide({{0, 330}, {0.08, 260}, {0.3, 150}}));
    Samples wobble = sine(0.32, glide({{0, 335}, {0.08, 252}, {0.3, 146}}));
    mix(body, wobble, 0, 0.6);
    envelope(body, 0.004, 0.12, 0.06);
    filter(body, Filter::LowPass, glide({{0, 1800}, {0.3, 500}}), 0.9);
    Samples knock = sine(0.08, glide({{0, 140}, {0.07, 70}}));
    envelope(knock, 0.001, 0.025, 0.02);
    Samples out = body;
    mix(out, knock, 0, 0.7);
    return out;
}

}  // namespace

BAKE_GROUP("hero") {
    const auto& scores = hero::melodyScores();
    std::vector<std::function<void()>> jobs;
    for (size_t i = 0; i < scores.size(); ++i) {
        const std::string score = out.read(scores[i]);
        const int melody = int(i) + 1;
        jobs.push_back([&out, score, melody] {
            const std::string n = std::to_string(melody);
            out.music("ZumiHero_Melody" + n + ".mp3", score);
            out.file("ZumiHero_Level" + n + ".txt", hero::levelFile(parseScore(score)));
        });
    }
    jobs.push_back([&] { out.music("minigame_common/sound/ZHero_Combo_success.mp3", out.read("combo.score")); });
    jobs.push_back([&] { out.sound(toSound("minigame_common/sound/HeroMiss.mp3", miss())); });
    parallelFor(jobs.size(), [&](size_t i) { jobs[i](); });
    hero::bakePictures(out);
}
