#pragma once
// Music written as text, rendered with the sampled instruments of the system's General MIDI soundfont.
//
//     tempo 92                      beats a minute
//     beats 4                       beats in a bar
//     loop yes                      a loop wraps its tail round to its start, so it repeats without a seam
//     voice flute notes program 73 volume 0.8 pan -0.2 reverb 0.4
//     voice keys chords program 4 style arp octave 4
//     voice bass bass program 33 style walk
//     voice kit drums volume 0.5
//     section verse
//     harmony | C | Am | F G | C |        chords split their bar evenly; "." holds the one before
//     flute   | e5 d c d | e e e:2 | d:1/2 d d:1 r:2 | c:4 |
//     kit     | k h s h |               a line shorter than its section repeats
//     mute keys                         silent in this section
//     form verse verse
//
// Notes are a letter, '#' or 'b', an octave (c4 is middle C) and ":beats"; octave and length carry on to the
// next note. "r" rests, "-" holds the note before, a trailing '!' or '?' plays it louder or softer. Chord and
// bass voices play the harmony in their style unless the section gives them notes of their own. Drum hits are
// k kick, s snare, x rim, a clap, h hat, o open hat, p pedal hat, c crash, i ride, t m f toms, w shaker,
// b tambourine, l claves, "." nothing; "k+h" plays two at once.
#include <string>
#include <vector>

#include "Bake.h"

namespace bake {

// One note as the synthesiser gets it.
struct ScoreNote {
    double beat = 0, length = 0;
    int channel = 0, key = 60, velocity = 100;
};

struct ScoreVoice {
    std::string name, kind, style;
    int program = 0, channel = 0, octave = 4;
    double volume = 0.8, pan = 0, reverb = 0.3;
};

struct ParsedScore {
    double tempo = 100, beats = 4, swing = 0;
    bool loop = true;
    double length = 0;  // in beats
    std::vector<ScoreVoice> voices;
    std::vector<ScoreNote> notes;  // by start
};

// Throws with the line number on anything it cannot read, such as a bar of the wrong length.
ParsedScore parseScore(const std::string& score);

// Renders a score at 44.1 kHz in stereo.
Sound renderScore(const std::string& score);

}  // namespace bake
