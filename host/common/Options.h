#pragma once
// What the two commands read from their arguments, as plain functions.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace host {

// "640x1136": both sides from 64 to 8192 pixels.
std::optional<engine::Size> parseSize(const std::string& text);
// "2026-06-01T12:00:00" in the local time zone, as seconds since 1970.
std::optional<std::int64_t> parseMoment(const std::string& text);
// The baked assets: $ZUMIRA_ASSETS, else "assets" beside the program, else an installed prefix's
// "share/zumira/assets".
std::string defaultAssets();

}  // namespace host
