#include "Baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Atlas.h"
#include "Audio.h"
#include "Image.h"
#include "LightSet.h"
#include "Pool.h"
#include "Score.h"

namespace fs = std::filesystem;

namespace bake {

namespace {

std::vector<Group>& registry() {
    static std::vector<Group> all;
    return all;
}

}  // namespace

bool registerGroup(Group group) {
    registry().push_back(std::move(group));
    return true;
}

const std::vector<Group>& groups() {
    std::vector<Group>& all = registry();
    std::stable_sort(all.begin(), all.end(), [](const Group& a, const Group& b) { return a.name < b.name; });
    return all;
}

void checkOutputName(const std::string& name) {
    fs::path path(name);
    bool bad = name.empty() || path.is_absolute() || name.find('\\') != std::string::npos;
    for (const auto& part : path) bad = bad || part == ".." || part == ".";
    if (bad) throw std::runtime_error("'" + name + "' is not a name inside the asset folder");
}

std::string picturePath(const std::string& name) {
    return "graph/hd/" + name;
}

std::string lightPicturePath(const std::string& name) {
    return "graph/hd/1x/" + name;
}

double lightDensity(double need, double density, const std::vector<Picture>& pictures) {
    if (!(need > 0)) return 0;
    // Quarter steps keep the light set to a few densities; a picture drawn smaller than its points is still
    // stored at 1, as the whole light set was made for windows that show one pixel a point.
    double light = std::max(1.0, std::ceil(need * 4 - 1e-6) / 4);
    // Pixels are whole: a density at which a picture's pixels round otherwise than at its own makes it a
    // fraction of a point larger or smaller, which moves what is laid out by it and what it touches.
    auto points = [](double size, double at) { return double(std::lround(size * at)) / at; };
    auto keepsItsSize = [&](double at) {
        return std::all_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
            return std::abs(points(p.width, at) - points(p.width, density)) < 1e-6 &&
                   std::abs(points(p.height, at) - points(p.height, density)) < 1e-6;
        });
    };
    while (light < density && !keepsItsSize(light)) light += 0.25;
    return light < density ? light : 0;
}

std::string encodeLoose(const Image& image, Trim trim) {
    if (trim == Trim::No) return encodePng(image);
    const PixelRect ink = image.opaqueBounds();
    // Nothing at all to show keeps one clear pixel: a picture file is never empty.
    if (ink.width == 0) return encodePng(image.crop({0, 0, 1, 1}), PixelRect{0, 0, image.width, image.height});
    // The ink keeps a clear pixel round it where the canvas has one, which smooth sampling reads at the ink's
    // edge just as it did in the whole picture.
    const int left = std::max(0, ink.x - 1), top = std::max(0, ink.y - 1);
    const PixelRect cut{left, top, std::min(image.width, ink.x + ink.width + 1) - left,
                        std::min(image.height, ink.y + ink.height + 1) - top};
    if (cut == PixelRect{0, 0, image.width, image.height}) return encodePng(image);
    return encodePng(image.crop(cut), PixelRect{cut.x, cut.y, image.width, image.height});
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    fs::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temporary, target);
}

uint64_t hashFolders(const std::vector<std::string>& folders) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    auto mix = [&hash](std::string_view bytes) {
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
        hash = (hash ^ 0xff) * 1099511628211ull;  // a separator, so "ab" + "c" differs from "a" + "bc"
    };
    for (const std::string& folder : folders) {
        std::vector<fs::path> files;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        mix(fs::path(folder).filename().string());
        for (const fs::path& file : files) {
            mix(fs::relative(file, folder).generic_string());
            mix(readFile(file.string()));
        }
    }
    return hash;
}

std::vector<std::string> includedFolders(const std::string& folder, const std::string& kit) {
    const fs::path root = fs::path(folder).parent_path();
    std::set<std::string> seen{fs::path(folder).lexically_normal().string(), fs::path(kit).lexically_normal().string()};
    std::vector<std::string> found, pending{folder};
    while (!pending.empty()) {
        const std::string current = pending.back();
        pending.pop_back();
        if (!fs::is_directory(current)) continue;
        for (const auto& entry : fs::directory_iterator(current)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                // #include "kitten/Rig.h": the folder before the first slash, when it is one of the groups'.
                const auto open = line.find("#include \"");
                if (open == std::string::npos) continue;
                const auto start = open + 10, slash = line.find('/', start), close = line.find('"', start);
                if (slash == std::string::npos || slash > close) continue;
                const std::string sibling = (root / line.substr(start, slash - start)).lexically_normal().string();
                if (fs::is_directory(sibling) && seen.insert(sibling).second) {
                    found.push_back(sibling);
                    pending.push_back(sibling);
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

uint64_t hashOutside(const std::vector<std::string>& files) {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::string_view bytes) {
        for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
        hash = (hash ^ 0xff) * 1099511628211ull;
    };
    for (const std::string& file : files) {
        mix(file);
        std::error_code error;
        const auto size = fs::file_size(file, error);
        const auto time = fs::last_write_time(file, error);
        mix(error ? "missing" : std::to_string(size) + "@" + std::to_string(time.time_since_epoch().count()));
    }
    return hash;
}

namespace {

// Writes one group's outputs below the asset folder and remembers their names.
class FolderOutput : public Output {
public:
    FolderOutput(std::string root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}

    // Drawing runs the group's own code, so it happens before the call returns; packing, encoding and
    // writing only need what was drawn, so they go on in the background while the group draws on.
    void picture(const Picture& picture) override {
        checkOutputName(picture.name);
        background_.run([this, name = picture.name, trim = picture.trim, image = render(picture)] {
            write(picturePath(name), encodeLoose(image, trim));
        });
        if (double light = lightDensity(lightNeed(picture.name), picture.density, {picture})) {
            Picture lighter = picture;
            lighter.density = light;
            background_.run([this, name = picture.name, trim = picture.trim, image = render(lighter)] {
                write(lightPicturePath(name), encodeLoose(image, trim));
            });
        }
    }

    void pictures(const std::vector<Picture>& pictures) override {
        parallelFor(pictures.size(), [&](size_t i) { picture(pictures[i]); });
    }

    void sheet(const Sheet& sheet) override {
        checkOutputName(sheet.name + ".plist");
        packSheet(sheet, picturePath(sheet.name), 0);
        // The frames of a sheet share one texture and so one density: the light form is drawn at what its most
        // magnified frame needs. Their sizes are not held to the pixel, as the loose pictures' are: the dialogs'
        // backgrounds have frames that no density under theirs keeps to the pixel.
        if (const double light =
                sheet.frames.empty() ? 0 : lightDensity(lightNeed(sheet.name), sheet.frames.front().density))
            packSheet(sheet, lightPicturePath(sheet.name), light);
    }

    void sound(const Sound& sound) override {
        checkOutputName(sound.name);
        background_.run([this, even = sound]() mutable {
            startAtOnce(even);
            levelLoudness(even);
            write(even.name, encodeAudio(even, even.name));
        });
    }

    void music(const std::string& name, const std::string& score) override {
        checkOutputName(name);
        background_.run([this, name, score] {
            Sound rendered = renderScore(score);
            rendered.name = name;
            levelLoudness(rendered);
            write(name, encodeAudio(rendered, name));
        });
    }

    // Waits for the work in the background; throws its first failure.
    void finish() { background_.wait(); }

    void file(const std::string& name, const std::string& bytes) override {
        checkOutputName(name);
        write(name, bytes);
    }

    std::string read(const std::string& file) override {
        checkOutputName(file);
        return readFile((fs::path(source_) / file).string());
    }

    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return {written_.begin(), written_.end()};
    }

private:
    // Draws the frames at `density` (0: their own) and packs them into `path`.plist and `path`.pvr.ccz.
    void packSheet(const Sheet& sheet, const std::string& path, double density) {
        auto frames = std::make_shared<std::vector<NamedImage>>(sheet.frames.size());
        parallelFor(sheet.frames.size(), [&](size_t i) {
            Picture frame = sheet.frames[i];
            if (density > 0) frame.density = density;
            (*frames)[i] = {frame.name, render(frame)};
        });
        background_.run([this, frames, path, trim = sheet.trim, layout = sheet.layout, pixels = sheet.pixels] {
            const bool blocks = pixels == Pixels::Blocks;
            Atlas atlas = pack(*frames, trim, layout, blocks ? blockSide : 1);
            const std::string texture = fs::path(path).filename().string() + ".pvr.ccz";
            write(path + ".plist", atlasPlist(atlas, texture));
            write(path + ".pvr.ccz", blocks ? pvrCczBlocks(atlas.texture) : pvrCcz(atlas.texture));
        });
    }

    void write(const std::string& name, const std::string& bytes) {
        {
            std::lock_guard lock(mutex_);
            if (!written_.insert(name).second) throw std::runtime_error(name + " is written twice");
        }
        writeFile((fs::path(root_) / name).string(), bytes);
    }

    std::string root_, source_;
    std::mutex mutex_;
    std::set<std::string> written_;
    TaskGroup background_;  // last, so that it finishes before the rest goes
};

struct Stamp {
    std::string hash;
    std::vector<std::string> outputs;
};

Stamp readStamp(const fs::path& path) {
    Stamp stamp;
    std::ifstream in(path);
    std::getline(in, stamp.hash);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) stamp.outputs.push_back(line);
    return stamp;
}

std::string hex(uint64_t value) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// The stamp's file name: the group's name with anything but letters, digits, '-' and '_' replaced.
std::string stampName(const std::string& group) {
    std::string out;
    for (char c : group) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return out + ".stamp";
}

// The hand-written assets, copied file by file.
Group copyGroup(const std::string& folder) {
    return {"assets", folder + "/.", [folder](Output& out) {
                std::vector<fs::path> files;
                for (const auto& entry : fs::recursive_directory_iterator(folder))
                    if (entry.is_regular_file()) files.push_back(entry.path());
                std::sort(files.begin(), files.end());
                for (const fs::path& file : files)
                    out.file(fs::relative(file, folder).generic_string(), readFile(file.string()));
            }};
}

}  // namespace

BakeReport bakeAll(const BakeSettings& settings) {
    std::vector<Group> chosen;
    std::vector<Group> all = groups();
    if (!settings.copy.empty() && fs::is_directory(settings.copy)) all.push_back(copyGroup(settings.copy));
    std::set<std::string> names;
    for (const Group& group : all) {
        if (!names.insert(group.name).second) throw std::runtime_error("two groups are named " + group.name);
        if (settings.only.empty() ||
            std::find(settings.only.begin(), settings.only.end(), group.name) != settings.only.end())
            chosen.push_back(group);
    }
    for (const std::string& name : settings.only)
        if (!names.count(name)) throw std::runtime_error("there is no group named " + name);

    if (!settings.copy.empty() && fs::exists(settings.copy) && fs::exists(settings.out) &&
        fs::equivalent(settings.copy, settings.out))
        throw std::runtime_error("the baked assets would overwrite the hand-written ones in " + settings.copy);
    fs::create_directories(settings.out);
    fs::create_directories(settings.stamps);
    // A group that is gone takes its files with it.
    if (settings.only.empty()) {
        std::set<std::string> known;
        for (const Group& group : all) known.insert(stampName(group.name));
        for (const auto& entry : fs::directory_iterator(settings.stamps)) {
            const std::string file = entry.path().filename().string();
            if (entry.path().extension() != ".stamp" || known.count(file)) continue;
            for (const std::string& output : readStamp(entry.path()).outputs)
                fs::remove(fs::path(settings.out) / output);
            fs::remove(entry.path());
        }
    }
    BakeReport report;
    std::mutex reportMutex;
    std::atomic<int> finished = 0;
    std::vector<size_t> stale;
    std::vector<std::string> dropped;
    std::vector<std::string> hashes(chosen.size());
    const std::string outside = hex(hashOutside(settings.outside));
    for (size_t i = 0; i < chosen.size(); ++i) {
        const Group& group = chosen[i];
        const fs::path folder = fs::path(group.source).parent_path();
        std::vector<std::string> folders{settings.kit, folder.string()};
        for (const std::string& other : group.drawsFrom)
            folders.push_back((folder / other).lexically_normal().string());
        for (const std::string& other : includedFolders(folder.string(), settings.kit))
            if (std::find(folders.begin(), folders.end(), other) == folders.end()) folders.push_back(other);
        hashes[i] = hex(hashFolders(folders)) + outside;
        Stamp stamp = readStamp(fs::path(settings.stamps) / stampName(group.name));
        bool whole = stamp.hash == hashes[i];
        for (const std::string& output : stamp.outputs) whole = whole && fs::exists(fs::path(settings.out) / output);
        if (whole && !settings.force)
            ++report.upToDate;
        else
            stale.push_back(i);
    }
    if (!settings.quiet && !stale.empty())
        std::printf("Baking %zu of %zu asset groups on %u threads\n", stale.size(), chosen.size(), workerCount());

    parallelFor(stale.size(), [&](size_t k) {
        const Group& group = chosen[stale[k]];
        const fs::path stampPath = fs::path(settings.stamps) / stampName(group.name);
        const Stamp before = readStamp(stampPath);
        const auto start = std::chrono::steady_clock::now();
        FolderOutput out(settings.out, fs::path(group.source).parent_path().string());
        std::string failure;
        try {
            group.bake(out);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // What went on in the background ends either way, so the list of written files is whole.
        try {
            out.finish();
        } catch (const std::exception& error) {
            if (failure.empty()) failure = error.what();
        }
        const std::vector<std::string> written = out.written();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::lock_guard lock(reportMutex);
        const int done = ++finished;
        if (!failure.empty()) {
            // A stamp that matches no hash: the group bakes again next time, and its files old and new stay known.
            std::set<std::string> known(before.outputs.begin(), before.outputs.end());
            known.insert(written.begin(), written.end());
            std::string text = "failed\n";
            for (const std::string& name : known) text += name + "\n";
            writeFile(stampPath.string(), text);
            report.failures.push_back(group.name + ": " + failure);
            std::fprintf(stderr, "[%d/%zu] %s FAILED: %s\n", done, stale.size(), group.name.c_str(), failure.c_str());
            return;
        }
        // Files that the group wrote last time and no longer writes go once every group is done, so nothing
        // stale is shipped and a file that another group now writes stays.
        for (const std::string& old : before.outputs)
            if (std::find(written.begin(), written.end(), old) == written.end()) dropped.push_back(old);
        std::string text = hashes[stale[k]] + "\n";
        for (const std::string& name : written) text += name + "\n";
        writeFile(stampPath.string(), text);
        ++report.baked;
        if (!settings.quiet)
            std::printf("[%d/%zu] %s: %zu files in %.1f s\n", done, stale.size(), group.name.c_str(), written.size(),
                        seconds);
        std::fflush(stdout);
    });

    // Two groups that write one file would overwrite each other, and whichever baked last would win. Their
    // stamps tell, also for the groups that were up to date this time.
    std::map<std::string, std::string> writer;
    for (const Group& group : all) {
        for (const std::string& output : readStamp(fs::path(settings.stamps) / stampName(group.name)).outputs) {
            auto [it, first] = writer.emplace(output, group.name);
            if (!first && it->second != group.name) {
                report.failures.push_back(output + " is written by both " + it->second + " and " + group.name);
                std::fprintf(stderr, "%s\n", report.failures.back().c_str());
            }
        }
    }
    for (const std::string& old : dropped)
        if (!writer.count(old)) fs::remove(fs::path(settings.out) / old);
    return report;
}

}  // namespace bake
