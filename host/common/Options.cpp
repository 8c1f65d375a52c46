/*
 * Reads a size and a local date and time from text, and finds the assets folder. Both parsers take
 * the whole text or give nullopt, while the folder search always gives a path, even one that does
 * not exist.
 */
#include "common/Options.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace host {

std::optional<engine::Size> parseSize(const std::string& text) {
    int w = 0, h = 0, used = 0;
    // %n stores how many characters were read and is not counted in the 2. "800x600px" stops at 7
    // of 9 characters and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%n", &w, &h, &used) != 2 || used != int(text.size())) return std::nullopt;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
    return engine::Size{float(w), float(h)};
}

std::optional<std::int64_t> parseMoment(const std::string& text) {
    std::tm fields{};
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                    &fields.tm_hour, &fields.tm_min, &fields.tm_sec, &used) != 6 ||
        used != int(text.size()))
        return std::nullopt;
    int year = fields.tm_year, month = fields.tm_mon, day = fields.tm_mday;
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || fields.tm_hour > 23 || fields.tm_min > 59 ||
        fields.tm_sec > 60)
        return std::nullopt;
    // tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    // Negative lets mktime work out whether summer time applies on that date.
    fields.tm_isdst = -1;
    std::time_t t = std::mktime(&fields);
    // mktime rolls 31 February over into March; such a date is a mistake.
    if (t == std::time_t(-1) || fields.tm_mday != day) return std::nullopt;
    return std::int64_t(t);
}

std::string defaultAssets() {
    if (const char* assets = std::getenv("ZUMIRA_ASSETS"); assets && assets[0]) return assets;
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    const auto beside = self.parent_path() / "assets";
    // An installed game keeps them in its prefix's data folder, next to the folder of its programs.
    const auto installed = self.parent_path().parent_path() / "share/zumira/assets";
    // The folder beside the program wins when both exist, and is also the answer when neither
    // does. For /usr/bin/zumira the two are /usr/bin/assets and /usr/share/zumira/assets.
    if (!std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error))
        return installed.string();
    return beside.string();
}

}  // namespace host
