// The asset baker: draws, packs and renders every asset of the game into the asset folder.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "kit/Baker.h"
#include "kit/Pool.h"
#include "kit/Review.h"

// Reads the command line into one BakeSettings and then does exactly one job, the first that
// applies: list the groups, draw a contact sheet, draw an animation strip, or bake. The two review
// jobs share a ReviewLook built from --fur and --eyes, which the bake itself doesn't use.
// Exceptions and failed groups both end in exit code 1, so a calling build can stop on them.
int main(int argc, char** argv) {
    CLI::App app{"Bakes the game's pictures, sprite sheets, fonts and sounds."};
    bake::BakeSettings settings;
    // Set before the option is bound: CLI11 leaves the variable alone when the option is absent,
    // so this value is the default.
    settings.out = BAKE_DEFAULT_OUT;
    unsigned jobs = 0;
    std::string contact, strip;
    std::vector<std::string> review;
    bool list = false;
    app.add_option("--out", settings.out, "The asset folder to write (default: the build's)");
    app.add_option("--stamps", settings.stamps, "Where the stamps go (default: beside the asset folder)");
    settings.kit = BAKE_KIT_DIR;
    settings.copy = BAKE_HANDWRITTEN_DIR;
    app.add_option("--kit", settings.kit, "The drawing kit's folder, which every group depends on");
    app.add_option("--copy", settings.copy, "The folder of hand-written assets, copied as they are");
    app.add_option("--group", settings.only, "Bake these groups only");
    app.add_option("--jobs,-j", jobs, "Threads (default: one for each core)");
    app.add_flag("--force", settings.force, "Bake even what is up to date");
    app.add_flag("--quiet", settings.quiet, "Report failures only");
    app.add_flag("--list", list, "List the groups");
    // expected(2) means the vector is either empty or holds both values, which the indexing of
    // review[0] and review[1] relies on.
    app.add_option("--contact", review, "GROUP OUT.png: a labelled contact sheet of a group")->expected(2);
    app.add_option("--strip", strip, "PREFIX: the frames whose names start with it, side by side");
    std::string stripOut;
    app.add_option("strip-out", stripOut, "OUT.png for --strip");
    std::vector<double> fur, eyes;
    app.add_option("--fur", fur, "HUE DELTA: review the kitten in this coat (0 -80 is charcoal)")->expected(2);
    app.add_option("--eyes", eyes, "HUE DELTA: and with these eyes")->expected(2);
    // This macro returns from main by itself on --help or a bad argument, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    bake::setWorkerCount(jobs);
    // Has to follow parsing, so that the default follows --out: "build/assets" gives
    // "build/assets.stamps".
    if (settings.stamps.empty()) settings.stamps = settings.out + ".stamps";

    try {
        if (list) {
            for (const bake::Group& group : bake::groups())
                std::printf("%s\t%s\n", group.name.c_str(), group.source.c_str());
            return 0;
        }
        bake::ReviewLook look;
        if (!fur.empty()) look.fur = bake::Coat{fur[0], fur[1]};
        if (!eyes.empty()) look.eyes = bake::Coat{eyes[0], eyes[1]};
        if (!review.empty()) {
            bake::contactSheet(review[0], review[1], look);
            return 0;
        }
        if (!strip.empty()) {
            if (stripOut.empty()) throw std::runtime_error("--strip PREFIX OUT.png");
            bake::animationStrip(strip, stripOut, look);
            return 0;
        }
        bake::BakeReport report = bake::bakeAll(settings);
        // Tested before the quiet flag, so failures are reported even with --quiet.
        if (!report.failures.empty()) {
            std::fprintf(stderr, "%zu asset groups failed\n", report.failures.size());
            return 1;
        }
        if (!settings.quiet && report.baked)
            std::printf("Baked %d asset groups, %d were up to date\n", report.baked, report.upToDate);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
}
