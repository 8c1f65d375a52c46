// The catalogue that the game ships: what each shelf holds, and that every item has its pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ShopItems.h"
#include "mainscreen/Goods.h"

namespace {

namespace fs = std::filesystem;

class ShopStock : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("ZUMIRA_ASSETS");
        ASSERT_NE(root, nullptr);
        root_ = root;
        std::ifstream file(root_ / "shop_prod.xml", std::ios::binary);
        ASSERT_TRUE(file) << "no catalogue in " << root_;
        std::stringstream text;
        text << file.rdbuf();
        shop_ = std::make_unique<ShopItems>(text.str());
    }

    // Categories in the order in which they first appear in a list.
    std::vector<std::string> categoriesOf(int list) const {
        std::vector<std::string> order;
        for (const ShopItem& item : shop_->list(list))
            if (order.empty() || order.back() != item.category) order.push_back(item.category);
        return order;
    }

    fs::path root_;
    std::unique_ptr<ShopItems> shop_;
};

// The food and medicine menus of the home screen ask for these ids, and nothing the shop sells lacks a button.
TEST_F(ShopStock, StocksTheFoodAndMedicineThatTheMenusOffer) {
    for (int id : {137, 138, 139, 140, 141, 142, 143}) EXPECT_EQ(shop_->getFoodItemWithId(id).id, id);
    for (int id : {131, 132, 133, 134, 135, 136}) {
        EXPECT_EQ(shop_->getMedicItemWithId(id).id, id);
        EXPECT_EQ(shop_->getFoodItemWithId(id).id, -1);
    }
    for (const goods::Good& good : goods::all())
        EXPECT_EQ((good.isFood() ? shop_->getFoodItemWithId(good.id) : shop_->getMedicItemWithId(good.id)).id, good.id);
    for (int list : {kAllFood, kMedicine})
        for (const ShopItem& item : shop_->list(list)) {
            const goods::Good* good = goods::withId(item.id);
            ASSERT_NE(good, nullptr) << item.name;
            EXPECT_EQ(good->isFood(), list == kAllFood) << item.name;
        }
    // The food page opens a section wherever the next group starts, so each group must lie in one run.
    EXPECT_EQ(categoriesOf(kAllFood), (std::vector<std::string>{"Canned", "Snacks", "Drinks", "Others"}));
}

// The category grids show their icons by position, in these orders, and the achievements count whole shelves.
TEST_F(ShopStock, FillsEveryShelfInTheOrderOfTheGrids) {
    EXPECT_EQ(categoriesOf(kAllFurniture),
              (std::vector<std::string>{"Wall colors", "Ceiling Lamps", "Ceiling Styles", "Beds", "Bookshelves",
                                        "Wardrobes", "Carpets", "Couches", "Chairs", "Plants", "Tables", "Drawers",
                                        "Wallpapers", "Windows", "Painting"}));
    EXPECT_EQ(categoriesOf(kAllClothes), (std::vector<std::string>{"Body", "Feet", "Glasses", "Neck", "Head", "Tail"}));
    for (int list = kWallColors; list <= kPaintings; ++list) {
        if (list == kUnusedList) continue;
        EXPECT_GE(shop_->list(list).size(), 5u) << "list " << list;
    }
    for (int list = kBody; list <= kGlasses; ++list) {
        EXPECT_GE(shop_->list(list).size(), list == kTail ? 9u : 5u) << "list " << list;
    }
}

// Clothes of one kind replace each other when worn, and the kind decides how the dressed cat stacks them.
TEST_F(ShopStock, GivesEachClothesShelfAKindOfItsOwnAndNoIdTwice) {
    std::map<std::string, std::set<int>> kinds;
    for (const ShopItem& item : shop_->list(kAllClothes)) {
        EXPECT_GE(item.id, 1000);
        EXPECT_LT(item.id, 1600);
        kinds[item.category].insert(item.id / 100);
    }
    // The dressed cat stacks its clothes by kind: the tail behind everything, then the feet, the body, the neck,
    // the hat and the glasses in front.
    const std::map<std::string, int> stacking{{"Body", 10}, {"Tail", 11}, {"Glasses", 12},
                                              {"Head", 13}, {"Neck", 14}, {"Feet", 15}};
    for (const auto& [category, kind] : kinds) {
        EXPECT_EQ(kind.size(), 1u) << category;
        EXPECT_EQ(*kind.begin(), stacking.at(category)) << category;
    }
    std::set<int> ids;
    std::set<std::string> names;
    for (int list : {kAllFurniture, kAllClothes, kAllFood, kMedicine})
        for (const ShopItem& item : shop_->list(list)) {
            EXPECT_TRUE(ids.insert(item.id).second) << item.id;
            EXPECT_TRUE(names.insert(item.name).second) << item.name;
            EXPECT_GT(item.price, 0) << item.name;
        }
}

TEST_F(ShopStock, PutsEveryPieceOfFurnitureInARoomSlot) {
    RoomLayout room;
    shop_->updateSlots(room);
    for (const ShopItem& item : shop_->list(kAllFurniture)) EXPECT_NE(item.slotIndex, 0) << item.name;
}

TEST_F(ShopStock, HasEveryPictureItNames) {
    auto baked = [&](const std::string& name) {
        return fs::exists(root_ / "graph/hd" / name) || fs::exists(root_ / name);
    };
    std::set<std::string> pictures;
    for (int list : {kAllFurniture, kAllClothes, kAllFood, kMedicine})
        for (const ShopItem& item : shop_->list(list)) {
            EXPECT_TRUE(baked(item.shopImage)) << item.name << ": " << item.shopImage;
            EXPECT_TRUE(pictures.insert(item.shopImage).second) << item.shopImage;
            // Food and medicine are only shown in the shop; everything else is drawn in the room or on the cat.
            if (list == kAllFood || list == kMedicine) continue;
            EXPECT_TRUE(baked(item.image)) << item.name << ": " << item.image;
            EXPECT_TRUE(pictures.insert(item.image).second) << item.image;
        }
}

}  // namespace
