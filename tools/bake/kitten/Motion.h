#pragma once
// Timing for the kitten's clips: key poses eased in and out, ears and tail that follow a little late, and
// the clip tables that say which frames each sheet holds.
#include <functional>
#include <string>
#include <vector>

#include "Rig.h"

namespace kitten {

double smooth(double t);  // ease in and out over [0, 1]

struct Key {
    double frame;
    Pose pose;
};

// Poses between keys, eased. Ears follow `earLag` frames late and the tail `tailLag` frames late; before the
// first key and after the last the pose holds, so a clip whose keys end early ends exactly on its last key.
class Timeline {
public:
    Timeline(std::vector<Key> keys, double earLag = 2, double tailLag = 4, double loop = 0);
    Pose at(double frame) const;

private:
    Pose raw(double frame) const;
    std::vector<Key> keys_;
    double earLag_, tailLag_, loop_;
};

// What a clip's frames are drawn on.
enum class Stage {
    Sitting,  // the 200 x 215 canvas
    Bowl,     // taller, for the cat that is placed lower while it eats: the bowl stands in front of it
};

struct Clip {
    std::string prefix;  // frames are prefix + three digits + ".png", numbered from 1
    int count;
    std::function<Pose(int index)> pose;  // index from 0
    Stage stage = Stage::Sitting;
    std::function<double(int index)> bowl;  // 0 gone .. 1 full size, on the bowl stage
    std::function<double(int index)> food;  // 0 empty .. 1 full
};

// Every clip of the cat, in the sheet that carries it: index 1 to 11 for the numbered sheets.
struct SheetClips {
    int sheet;
    std::vector<Clip> clips;
};
std::vector<SheetClips> catClips();

// The clip that turns the still cat into the hungry one; it lives in the sheet that stays loaded.
Clip hungerClip();

// The head that looks at a cell of the 11 x 5 grid laid over the screen (column 0 left, row 0 bottom).
Pose lookAt(int column, int row);

// The named still pictures of the states, shown when the cat stands still.
Pose eagerPose();
Pose sickPose();
Pose sleepyPose();
Pose sleepingPose();

}  // namespace kitten
