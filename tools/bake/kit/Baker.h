#pragma once
// Bakes the registered groups into the asset folder, each only when its sources or the kit changed.
#include <string>
#include <vector>

#include "Bake.h"
#include "Image.h"
#include "Inputs.h"

namespace bake {

struct BakeSettings {
    std::string out;                // the asset folder, e.g. build/assets
    std::string stamps;             // one stamp a group: the hash of its sources and the files it wrote
    std::string kit;                // the kit's folder, whose files every group depends on
    std::string copy;               // hand-written assets copied as they are, or empty
    std::vector<std::string> only;  // these groups alone, or all when empty
    // Files from outside the project that the groups read; a change to any of them bakes every group again.
    std::vector<std::string> outside{inputs::all.begin(), inputs::all.end()};
    bool force = false;
    bool quiet = false;
};

struct BakeReport {
    int baked = 0, upToDate = 0;
    std::vector<std::string> failures;
};

BakeReport bakeAll(const BakeSettings& settings);

// Where an output of each kind goes below the asset folder.
std::string picturePath(const std::string& name);       // graph/hd/...
std::string lightPicturePath(const std::string& name);  // graph/hd/1x/..., the light set
// The density of the light form of `pictures` (a loose picture, or a sheet's frames) of `density`, which a
// 640-wide window draws at `need` pixels a point at most (lightNeed): the need rounded up to a quarter, never
// under 1, and further up until every picture keeps its size in points to the pixel; 0 when they have none,
// because they are drawn at their full density there or their need is not known (0).
double lightDensity(double need, double density, const std::vector<Picture>& pictures = {});
// A loose picture's PNG, trimmed to its ink with the canvas it was cut from when asked.
std::string encodeLoose(const Image& image, Trim trim);
// Rejects names that would leave the asset folder.
void checkOutputName(const std::string& name);

// A hash of every file below the folders, with their paths relative to each folder.
uint64_t hashFolders(const std::vector<std::string>& folders);

// The other groups' folders whose headers the folder's files include, and theirs in turn: a group that draws
// with the kitten's rig bakes again when the rig changes. The kit is left out; every group depends on it anyway.
std::vector<std::string> includedFolders(const std::string& folder, const std::string& kit);

// A hash of the files' paths, sizes and modification times; reading a whole sound font on every build would
// cost more than the bake it saves.
uint64_t hashOutside(const std::vector<std::string>& files);

// Writes through a temporary file, so that an interrupted bake leaves no half-written file.
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

}  // namespace bake
