#pragma once
// What a group of assets says to the baker: pictures, sprite sheets, sounds and plain files, by the names and
// formats that the game asks for. A group is one folder of tools/bake; it is baked again only when one of its
// sources or the kit changed.
//
// The kit beside this header: Draw.h (path text, shapes, gradients, outlined text, soft shadows), Color.h (the
// palette and outline weights), Props.h (buttons, panels, coins, food, scenery, digit strips), Synth.h (effects),
// Score.h (the text form of music) and Pool.h (parallelFor, for groups with much to compute).
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace bake {

enum class Trim { Yes, No };

// A drawing in points; the baker renders it at `density` pixels a point onto a transparent canvas whose
// origin is the top-left corner, y down (Cairo's own). A picture or sheet that a 640-wide window draws at less
// than its density is baked twice: as drawn, and below "1x/" at the density that such a window needs of it (the
// table in LightSet.cpp), for the windows that show no more.
struct Picture {
    std::string name;  // "default_frames/dirt1.png", or a frame name inside a sheet
    double width = 0, height = 0;
    double density = 2;
    std::function<void(cairo_t*)> draw;
    // A loose picture may be stored trimmed to its ink, with the canvas it was cut from: it is drawn the same,
    // and a large picture that is mostly empty costs only its ink. Sheets trim their frames themselves.
    Trim trim = Trim::No;
};
// Whole frames, or frames cut into tiles with equal tiles stored once: for large frames that differ in places.
enum class Layout { Whole, Tiles };
// RGBA8888, or DXT5 blocks (a quarter of the memory, for the large sheets that stay loaded the whole run), whose
// fine edges and gentle gradients lose a little.
enum class Pixels { Rgba, Blocks };

struct Sheet {
    std::string name;  // "cat_animation3": writes cat_animation3.plist and cat_animation3.pvr.ccz
    std::vector<Picture> frames;
    Trim trim = Trim::Yes;  // trimmed frames keep their untrimmed size and offset in the sheet
    Layout layout = Layout::Whole;
    Pixels pixels = Pixels::Rgba;
};

// Mono or stereo samples in [-1, 1].
struct Sound {
    std::string name;  // "Sounds/KittenEating1.mp3"; the ending chooses MP3, AAC (.m4a) or WAV
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved
};

// Where a group's assets go. Every call finishes its file before it returns, and may come from several threads.
class Output {
public:
    virtual ~Output() = default;
    virtual void picture(const Picture& picture) = 0;  // a PNG of that name
    // Many PNGs at once, drawn on every core.
    virtual void pictures(const std::vector<Picture>& pictures) = 0;
    virtual void sheet(const Sheet& sheet) = 0;
    virtual void sound(const Sound& sound) = 0;
    // A score in the baker's text form, rendered with sampled instruments, then encoded by the name's ending.
    virtual void music(const std::string& name, const std::string& score) = 0;
    virtual void file(const std::string& name, const std::string& bytes) = 0;
    // A file from the group's own folder, such as a score; throws when it is missing.
    virtual std::string read(const std::string& file) = 0;
};

struct Group {
    std::string name;
    std::string source;  // the group's folder, for knowing when to bake it again
    std::function<void(Output&)> bake;
    // Other folders whose drawings the group packs, beside its own ("../home"); a change in any of them bakes it
    // again too.
    std::vector<std::string> drawsFrom = {};
};

// Registers a group at start-up; each folder's files write `BAKE_GROUP(name) { out.picture(...); }`.
bool registerGroup(Group group);
// Every registered group, by name.
const std::vector<Group>& groups();

}  // namespace bake

#define BAKE_CONCAT2(a, b) a##b
#define BAKE_CONCAT(a, b) BAKE_CONCAT2(a, b)
#define BAKE_GROUP(group_name)                                                             \
    static void BAKE_CONCAT(bakeGroup_, __LINE__)(::bake::Output & out);                   \
    static const bool BAKE_CONCAT(bakeGroupRegistered_, __LINE__) =                        \
        ::bake::registerGroup({group_name, __FILE__, &BAKE_CONCAT(bakeGroup_, __LINE__)}); \
    static void BAKE_CONCAT(bakeGroup_, __LINE__)(::bake::Output & out)
// A group that also packs drawings from other folders: `BAKE_GROUP_DRAWING_FROM("main", "../home") { ... }`.
#define BAKE_GROUP_DRAWING_FROM(group_name, ...)                                                            \
    static void BAKE_CONCAT(bakeGroup_, __LINE__)(::bake::Output & out);                                    \
    static const bool BAKE_CONCAT(bakeGroupRegistered_, __LINE__) = ::bake::registerGroup(                  \
        {group_name, __FILE__, &BAKE_CONCAT(bakeGroup_, __LINE__), std::vector<std::string>{__VA_ARGS__}}); \
    static void BAKE_CONCAT(bakeGroup_, __LINE__)(::bake::Output & out)
