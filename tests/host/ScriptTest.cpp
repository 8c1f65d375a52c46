/*
 * Checks how parseCommand turns one script line into one of three results: a Command, Nothing or a
 * ParseError. Readable lines are compared field by field against a table, the other two results by
 * type alone. Each line is parsed by itself, so no order of calls matters.
 */
#include "headless/Script.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using K = Command::Kind;

TEST(Script, ReadsEveryCommand) {
    // The defaults are part of the check: a field that a command does not use must come back zero
    // or empty.
    struct Case {
        const char* line;
        K kind;
        double seconds = 0;
        engine::Vec2 at;
        int id = 0;
        float amount = 0;
        std::string text;
    };
    // Values follow the field order of Case, not the order in the line: "down 2 10 20.5" has the
    // id first, yet its row gives the place {10, 20.5} and then the id 2.
    const Case cases[] = {
        {"wait 2.5", K::Wait, 2.5},
        {"  skip 3600  ", K::Skip, 3600},
        {"tap 320 568", K::TapAt, 0, {320, 568}},
        {"tap \"Play\"", K::TapName, 0, {}, 0, 0, "Play"},
        {"tap \"fish can.png\"", K::TapName, 0, {}, 0, 0, "fish can.png"},
        {"tap \"say \\\"hi\\\"\"", K::TapName, 0, {}, 0, 0, "say \"hi\""},
        {"down 2 10 20.5", K::Down, 0, {10, 20.5f}, 2},
        {"move 2 11 21", K::Move, 0, {11, 21}, 2},
        {"up 2", K::Up, 0, {}, 2},
        {"type Mochi the 🐱", K::Type, 0, {}, 0, 0, "Mochi the 🐱"},
        {"type \" padded \"", K::Type, 0, {}, 0, 0, " padded "},
        {"tilt -0.4", K::Tilt, 0, {}, 0, -0.4f},
        {"back", K::Back},
        {"background", K::Background},
        {"foreground", K::Foreground},
        {"shot out/home.png", K::Shot, 0, {}, 0, 0, "out/home.png"},
        {"tree", K::Tree},
        {"stats", K::Stats},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Parsed parsed = parseCommand(c.line);
        // The pointer looks into parsed, so the result needs a name that outlives the checks
        // below.
        auto* command = std::get_if<Command>(&parsed);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->kind, c.kind);
        EXPECT_EQ(command->seconds, c.seconds);
        EXPECT_EQ(command->at, c.at);
        EXPECT_EQ(command->id, c.id);
        EXPECT_EQ(command->amount, c.amount);
        EXPECT_EQ(command->text, c.text);
    }
}

// Nothing differs from ParseError, so a caller can tell a line to pass over from a wrong one.
TEST(Script, BlankLinesAndCommentsDoNothing) {
    for (const char* line : {"", "   ", "# open the shop", "  # indented"})
        EXPECT_TRUE(std::holds_alternative<Nothing>(parseCommand(line))) << line;
}

// A line counts as a whole: "tap 10 20 30" is refused although its first two numbers would make a
// place.
TEST(Script, RefusesWhatItCannotRead) {
    for (const char* line : {
             "jump",              // no such command
             "wait",              // a number is missing
             "wait -1",           // time runs forward only
             "wait soon",         //
             "wait 1e30",         // beyond any test
             "wait nan",          //
             "tap 10",            // half a place
             "tap 10 20 30",      //
             "tap \"open",        // an unclosed quote
             "tap \"\"",          // an empty name
             "down x 1 2",        // an id is a whole number
             "down 1.5 1 2",      //
             "up",                //
             "type",              // nothing to type
             "tilt 50",           // no phone tilts by 50 g
             "shot picture.jpg",  // pictures are PNG
             "back now",          // bare commands take nothing
             "tree \"a\"b",       // text after a quote
         }) {
        EXPECT_TRUE(std::holds_alternative<ParseError>(parseCommand(line))) << line;
    }
}

}  // namespace
}  // namespace host
