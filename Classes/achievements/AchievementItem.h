#pragma once
// One achievement of the catalogue, passed around by value.
#include <string>

struct AchievementItem {
    int id = -1;        // -1: no such achievement
    std::string title;  // also the kitten's title once reached
    std::string category;
    std::string subcategory;
    std::string description;
    int reward = 0;  // coins
    std::string image;
};
