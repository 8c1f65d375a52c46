#pragma once
// One line of a drive script, parsed: `tap 320 568`, `tap "Play"`, `wait 2.5`, `shot home.png`.
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Geometry.h"

namespace host {

struct Command {
    enum class Kind {
        Wait,     // seconds of frames
        Skip,     // seconds of the clock alone
        TapAt,    // at
        TapName,  // text
        Down,     // id, at
        Move,     // id, at
        Up,       // id
        Type,     // text
        Tilt,     // amount
        Back,
        Background,
        Foreground,
        Shot,  // text: the file
        Tree,
        Stats,
    };
    Kind kind = Kind::Wait;
    double seconds = 0;
    engine::Vec2 at;
    int id = 0;
    float amount = 0;
    std::string text;
};

// A blank line or a comment (#) gives no command.
struct Nothing {};
struct ParseError {
    std::string message;
};
using Parsed = std::variant<Nothing, Command, ParseError>;
Parsed parseCommand(std::string_view line);

}  // namespace host
