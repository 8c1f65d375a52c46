#pragma once
// The shop's five pages, their order under the arrows, and which of them a cat away from home may see.
#include <array>

namespace shoppages {

enum Page { kDecorationsPage = 2, kFoodPage = 3, kMedicinePage = 4, kClothesPage = 5, kRoomsPage = 6 };
constexpr int kFirst = kDecorationsPage, kLast = kRoomsPage;

struct PageLook {
    int page;
    const char* footerPicture;
    const char* title;
    bool offeredAway;  // decorations and rooms belong to the home
};

constexpr std::array<PageLook, 5> kPages{{
    {kDecorationsPage, "shop/drawer.png", "Decorations", false},
    {kFoodPage, "shop/FOOD/food icon.png", "Food", true},
    {kMedicinePage, "shop/MEDICINE/medicine bottom.png", "Medicine", true},
    {kClothesPage, "shop/hat.png", "Clothes", true},
    {kRoomsPage, "shop/room bottom.png", "Rooms", false},
}};

const PageLook& look(int page);
// The page to open on: the stored one when it is a page the cat may see where it is, else decorations at home
// and food away.
int startPage(int stored, bool atHome);
// One step of the arrows, wrapping round and passing over what is not offered away from home.
int nextPage(int page, bool atHome);
int previousPage(int page, bool atHome);

}  // namespace shoppages
