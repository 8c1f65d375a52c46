/*
 * Exercises the baker against a scratch tree on disk: a test registers a group whose callback
 * writes outputs, calls bakeAll, changes something and bakes again. The verdict comes from the
 * report, from a counter of callback runs and from the files left in the asset and stamp folders.
 * Groups are not unregistered when a test ends, so the baking tests use names of their own and
 * narrow settings.only to them. The last two tests leave bakeAll aside and check output names and
 * the review pictures directly.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "kit/Baker.h"
#include "kit/Draw.h"
#include "kit/Image.h"
#include "kit/Review.h"

namespace fs = std::filesystem;
using namespace bake;

namespace {

// A scratch tree: a kit folder, one group's source folder and the asset folder.
struct Workshop {
    Workshop() {
        // The process id and the test name keep parallel runs apart. current_test_info() is null
        // outside a running test, so a Workshop has to be made inside a test body.
        root = fs::temp_directory_path() / ("bake-test-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "kit");
        fs::create_directories(root / "group");
        put("kit/Kit.h", "kit");
        put("group/Group.cpp", "v1");
        // Only kit and group exist at this point; the asset and stamp folders are named here but
        // not created.
        settings = {(root / "assets").string(), (root / "stamps").string(), (root / "kit").string()};
    }
    ~Workshop() { fs::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next bake looks. It replaces an existing file but creates no folders, so a new subfolder has
    // to be made first.
    void put(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    bool has(const std::string& name) const { return fs::exists(root / "assets" / name); }

    fs::path root;
    BakeSettings settings;
};

// Global because a registered callback outlives its test, where a captured reference to a local
// would dangle. Tests that count set it to zero first.
int runs = 0;
// Read when the callback runs, not at registration, so flipping it between bakes changes what the
// same group writes.
bool withExtra = true;

}  // namespace

TEST(Baker, BakesAGroupAgainOnlyWhenItsFolderOrTheKitChanges) {
    Workshop shop;
    registerGroup({"incremental", (shop.root / "group" / "Group.cpp").string(), [](Output& out) {
                       ++runs;
                       out.picture({"icon.png", 4, 4, 2, [](cairo_t* c) { box(c, 0, 0, 4, 4, 1, palette::gold); }});
                       out.sheet({"icons", {{"a.png", 4, 4, 2, {}}, {"b.png", 4, 4, 2, {}}}});
                       if (withExtra) out.file("data/extra.txt", out.read("Group.cpp"));
                   }});
    shop.settings.only = {"incremental"};
    shop.settings.quiet = true;
    runs = 0;

    BakeReport first = bakeAll(shop.settings);
    EXPECT_EQ(first.baked, 1);
    EXPECT_TRUE(shop.has("graph/hd/icon.png"));
    EXPECT_TRUE(shop.has("graph/hd/icons.plist"));
    EXPECT_TRUE(shop.has("graph/hd/icons.pvr.ccz"));
    EXPECT_EQ(readFile((shop.root / "assets/data/extra.txt").string()), "v1");

    // The unchanged second bake must count the group as up to date without calling its callback,
    // so runs stays at 1.
    EXPECT_EQ(bakeAll(shop.settings).upToDate, 1);
    EXPECT_EQ(runs, 1);

    shop.put("kit/Kit.h", "kit changed");
    EXPECT_EQ(bakeAll(shop.settings).baked, 1);
    EXPECT_EQ(runs, 2);

    // A changed source bakes again, and what the group no longer writes is taken away.
    withExtra = false;
    // The flag lives in memory and leaves no trace on disk, so the source has to change as well to
    // set off the bake.
    shop.put("group/Group.cpp", "v2");
    EXPECT_EQ(bakeAll(shop.settings).baked, 1);
    EXPECT_FALSE(shop.has("data/extra.txt"));

    // A lost output is baked again even though nothing changed.
    fs::remove(shop.root / "assets/graph/hd/icon.png");
    EXPECT_EQ(bakeAll(shop.settings).baked, 1);
    EXPECT_TRUE(shop.has("graph/hd/icon.png"));

    // The files of a group that no longer exists go when everything is baked.
    writeFile((shop.root / "stamps/retired.stamp").string(), "0\ngraph/hd/old.png\n");
    // The stamp lists this path relative to the asset folder. Without a real file there, the check
    // below would pass with nothing removed.
    writeFile((shop.root / "assets/graph/hd/old.png").string(), "old");
    // An empty list selects every registered group, and that full bake is what clears out retired
    // stamps.
    shop.settings.only.clear();
    bakeAll(shop.settings);
    EXPECT_FALSE(shop.has("graph/hd/old.png"));
    EXPECT_TRUE(shop.has("graph/hd/icon.png"));
}

TEST(Baker, AFailingGroupIsReportedAndBakedAgainNextTime) {
    Workshop shop;
    registerGroup({"failing", (shop.root / "group" / "Group.cpp").string(), [](Output& out) {
                       // Written before the refused name, so the failed bake has one finished
                       // output to remember.
                       out.picture({"ok.png", 4, 4, 1, {}});
                       out.picture({"../escape.png", 4, 4, 1, {}});
                   }});
    shop.settings.only = {"failing"};
    shop.settings.quiet = true;
    testing::internal::CaptureStderr();
    BakeReport report = bakeAll(shop.settings);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_NE(log.find("escape"), std::string::npos);
    EXPECT_FALSE(fs::exists(shop.root / "escape.png"));
    // Still out of date: the next bake tries again, and what it wrote before the failure stays known.
    testing::internal::CaptureStderr();
    EXPECT_EQ(bakeAll(shop.settings).failures.size(), 1u);
    // Ends the capture and drops the text; gtest allows only one stderr capture at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_NE(readFile((shop.root / "stamps/failing.stamp").string()).find("graph/hd/ok.png"), std::string::npos);
}

TEST(Baker, AChangedOutsideInputBakesAgain) {
    Workshop shop;
    registerGroup({"outside", (shop.root / "group" / "Group.cpp").string(), [](Output& out) {
                       ++runs;
                       out.file("outside.txt", "x");
                   }});
    shop.put("font.ttf", "old face");
    shop.settings.only = {"outside"};
    shop.settings.outside = {(shop.root / "font.ttf").string()};
    shop.settings.quiet = true;
    runs = 0;
    bakeAll(shop.settings);
    bakeAll(shop.settings);
    EXPECT_EQ(runs, 1);
    // Differs in length as well as in content from the old face.
    shop.put("font.ttf", "a newer, longer face");
    bakeAll(shop.settings);
    EXPECT_EQ(runs, 2);
}

TEST(Baker, AGroupBakesAgainWhenAFolderItDrawsFromChanges) {
    Workshop shop;
    fs::create_directories(shop.root / "drawings");
    shop.put("drawings/Drawings.cpp", "v1");
    // The last field names a further folder relative to that of the group's source:
    // group/../drawings is the drawings folder in the scratch root.
    registerGroup({"borrower",
                   (shop.root / "group" / "Group.cpp").string(),
                   [](Output& out) {
                       ++runs;
                       out.file("borrowed.txt", "x");
                   },
                   {"../drawings"}});
    shop.settings.only = {"borrower"};
    shop.settings.quiet = true;
    runs = 0;
    bakeAll(shop.settings);
    bakeAll(shop.settings);
    EXPECT_EQ(runs, 1);
    // As long as the old text, so comparing file sizes alone would miss the change.
    shop.put("drawings/Drawings.cpp", "v2");
    bakeAll(shop.settings);
    EXPECT_EQ(runs, 2);
}

TEST(Baker, AGroupBakesAgainWhenAFolderItIncludesFromChanges) {
    Workshop shop;
    fs::create_directories(shop.root / "rig");
    fs::create_directories(shop.root / "pose");
    shop.put("rig/Rig.h", "legs");
    // The include paths start at the scratch root, the common parent of the folders. The chain is
    // Group.cpp to pose/Pose.h to rig/Rig.h.
    shop.put("pose/Pose.h", "#include \"rig/Rig.h\"\n");
    shop.put("group/Group.cpp", "#include \"kit/Kit.h\"\n#include \"pose/Pose.h\"\n");
    // No further folder is declared here, so the dependency can only come from the include lines.
    registerGroup({"includer", (shop.root / "group" / "Group.cpp").string(), [](Output& out) {
                       ++runs;
                       out.file("includer.txt", "x");
                   }});
    shop.settings.only = {"includer"};
    shop.settings.quiet = true;
    runs = 0;
    bakeAll(shop.settings);
    bakeAll(shop.settings);
    EXPECT_EQ(runs, 1);
    // Included by a header that the group includes: still the group's business.
    shop.put("rig/Rig.h", "longer legs");
    bakeAll(shop.settings);
    EXPECT_EQ(runs, 2);
}

TEST(Baker, TwoGroupsWritingOneFileFailTheBakeEveryTime) {
    Workshop shop;
    for (const char* name : {"left", "right"})
        registerGroup({name, (shop.root / "group" / "Group.cpp").string(),
                       [](Output& out) { out.file("shared/same.txt", "whoever comes last"); }});
    shop.settings.only = {"left", "right"};
    shop.settings.quiet = true;
    // The second round shows that a clash is not recorded as up to date: with nothing changed, it
    // has to fail again.
    for (int run = 0; run < 2; ++run) {
        testing::internal::CaptureStderr();
        const BakeReport report = bakeAll(shop.settings);
        testing::internal::GetCapturedStderr();
        // Stops the test on an empty list, where back() and front() would be undefined.
        ASSERT_FALSE(report.failures.empty()) << "run " << run;
        EXPECT_NE(report.failures.back().find("shared/same.txt is written by both"), std::string::npos)
            << report.failures.front();
    }
}

TEST(Baker, AFileThatMovesToAnotherGroupStaysWhenTheOldOneBakesAfterIt) {
    Workshop shop;
    // The old writer still lists the file from its last bake, and finishes after the new one has written it.
    registerGroup({"giver", (shop.root / "group" / "Group.cpp").string(), [](Output& out) {
                       // Holds this group back so that, when the two bake side by side, the taker
                       // has written its file before the old list is cleaned up.
                       std::this_thread::sleep_for(std::chrono::milliseconds(300));
                       out.file("shared/kept.txt", "still mine");
                   }});
    registerGroup({"taker", (shop.root / "group" / "Group.cpp").string(),
                   [](Output& out) { out.file("shared/moved.txt", "mine now"); }});
    // Of the two files listed, the giver now writes neither. The taker writes moved.txt, which
    // must stay; gone.txt has no writer left and must go.
    writeFile((shop.root / "stamps/giver.stamp").string(), "0\nshared/moved.txt\nshared/gone.txt\n");
    writeFile((shop.root / "assets/shared/gone.txt").string(), "nobody writes this any more");
    shop.settings.only = {"giver", "taker"};
    shop.settings.quiet = true;
    EXPECT_TRUE(bakeAll(shop.settings).failures.empty());
    EXPECT_TRUE(shop.has("shared/moved.txt"));
    EXPECT_TRUE(shop.has("shared/kept.txt"));
    EXPECT_FALSE(shop.has("shared/gone.txt"));
    EXPECT_EQ(bakeAll(shop.settings).upToDate, 2);
}

TEST(Baker, OutputNamesStayInsideTheAssetFolder) {
    // The fourth name enters one folder and climbs two, ending above the start. The last would
    // stay inside and is refused all the same.
    for (const char* bad : {"", "/etc/passwd", "../up.png", "a/../../b.png", "a\\b.png", "./x.png"})
        EXPECT_THROW(checkOutputName(bad), std::runtime_error) << bad;
    for (const char* good : {"cat.png", "default_frames/dirt1.png", "minigame_common/sound/LevelUp.mp3"})
        EXPECT_NO_THROW(checkOutputName(good)) << good;
}

TEST(Review, ContactSheetAndStripShowEveryPictureOfTheirChoice) {
    Workshop shop;
    registerGroup({"review", (shop.root / "group" / "Group.cpp").string(), [](Output& out) {
                       // The index is captured by value, so each picture keeps its own. The oval's
                       // centre moves from 4 to 48 across a width of 50.
                       for (int i = 1; i <= 12; ++i)
                           out.picture({"walk_" + std::to_string(i) + ".png", 50, 40, 2,
                                        [i](cairo_t* c) { oval(c, 4 * i, 20, 6, 6, palette::ink); }});
                       out.sheet({"sheet", {{"walk_x.png", 50, 40, 2, {}}}});
                       out.music("never.mp3", "not a score");  // reviews render no sound
                   }});
    const fs::path contact = shop.root / "contact.png", strip = shop.root / "strip.png";
    contactSheet("review", contact.string());
    Image sheet = decodePng(readFile(contact.string()));
    EXPECT_GT(sheet.width, 4 * 256);  // 13 pictures: four columns of cells
    // Thirteen pictures in four columns take four rows, the last holding a single picture.
    EXPECT_GT(sheet.height, 4 * 256);

    animationStrip("walk_", strip.string());
    Image row = decodePng(readFile(strip.string()));
    // Each frame is 50 wide at scale 2, hence 100 pixels and at least 1200 in all; the bound
    // leaves room for gaps.
    EXPECT_GE(row.width, 12 * 100);  // twelve frames of 100 pixels a row
    EXPECT_THROW(contactSheet("no such group", contact.string()), std::runtime_error);
    EXPECT_THROW(animationStrip("nothing_", strip.string()), std::runtime_error);
}
