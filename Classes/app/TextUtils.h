#pragma once
// Whole-file text and integer text, for the save files and the catalogues. They live in a namespace of their
// own so that the standard library's throwing stoi is never picked instead by argument-dependent lookup.
#include <string>
#include <string_view>

namespace util {

// Decimal, with a minus sign for negatives.
std::string to_string(int value);
// As atoi reads a number (leading blanks, a sign, digits up to the first other character; 0 when there is
// none), but safe on any text: a number out of range is clamped to the int range.
int stoi(std::string_view text);

// The whole file, bytes as they are; empty when it is missing or unreadable. Assets are found by their
// relative path, saves by their full path.
std::string readFile(const std::string& path);
// Replaces the file as a whole: a reader finds the old file or the new one, never a mix. False (logged) on
// any failure, the old file then being left as it was.
bool writeToFile(const std::string& path, std::string_view text);

}  // namespace util
