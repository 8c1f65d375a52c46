// The dressed cat: the toggle and when it refuses, the worn clothes stacked by kind, the stored choice of view,
// and the recolour after every colour choice.
#include "HomeFixture.h"
#include "app/GameManager.h"
#include "engine/platform/OffscreenGL.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/ColorDialog.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/CatRecolor.h"

namespace {

using mainscreen::kTagCat;

TEST(Dressing, ClothesStackByKindFromTheTailUpToTheGlasses) {
    const std::pair<int, int> orders[] = {{1000, 4}, {1099, 4}, {1100, 2}, {1200, 7}, {1300, 6}, {1400, 5},
                                          {1500, 3}, {1599, 3}, {999, 0},  {1600, 0}, {-1, 0}};
    for (const auto& [id, z] : orders) EXPECT_EQ(MainScreen::getZOrderByClothesTag(id), z) << id;
}

class DressedCat : public HomeTest {
protected:
    MainScreen* home = nullptr;
    void SetUp() override {
        HomeTest::SetUp();
        home = goHome();
        ASSERT_NE(home, nullptr);
        ASSERT_NE(home->getDressingToggle(), nullptr);
    }
    void tapToggle() { home->getDressingToggle()->trigger(); }
    bool dressedShown() const { return home->getDressedCatSprite() && home->getDressedCatSprite()->visible(); }
};

TEST_F(DressedCat, TheToggleSwapsTheCatForItsDressedPictureAndBack) {
    tapToggle();
    EXPECT_TRUE(dressedShown());
    EXPECT_EQ(cat->getParent(), nullptr);
    EXPECT_EQ(home->getDressingToggle()->index(), 1);
    EXPECT_TRUE(engine::store::getBool("MainScreenDressedCatShown", false));

    // The next home screen opens on the view chosen last.
    home = goHome();
    EXPECT_TRUE(dressedShown());

    home->getDressingToggle()->trigger();
    EXPECT_FALSE(dressedShown());
    EXPECT_EQ(cat->getParent(), home);
    EXPECT_EQ(cat->getTag(), kTagCat);
    EXPECT_FALSE(engine::store::getBool("MainScreenDressedCatShown", true));
}

TEST_F(DressedCat, ScrappingTheCatFromTheDressedViewBringsTheNewKittenBackWhole) {
    tapToggle();
    ASSERT_TRUE(dressedShown());
    home->gameResetHandle(nullptr);
    EXPECT_EQ(home->getDressedCatSprite(), nullptr);
    EXPECT_NE(cat->getParent(), nullptr);  // the colour dialog shows the new kitten
    EXPECT_EQ(home->getDressingToggle()->index(), 0);
    EXPECT_NE(home->childByTag(mainscreen::kTagHeadOverlay), nullptr);
    auto* food =
        dynamic_cast<engine::MenuItem*>(home->nodeAtTagPath({mainscreen::kTagMainMenu, mainscreen::kTagFoodButton}));
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(food->enabled());
    EXPECT_FALSE(engine::store::getBool("MainScreenDressedCatShown", true));
}

TEST_F(DressedCat, TheToggleRefusesWhileTheShopIsOpen) {
    home->shopDropDownActionHandle(nullptr);
    tick(0.3f);
    // Under the shop the toggle takes no touch, so the buttons of the shop's list above it get theirs.
    EXPECT_FALSE(home->getDressingToggle()->enabled());
    tapToggle();
    EXPECT_FALSE(dressedShown());
    EXPECT_EQ(home->getDressingToggle()->index(), 0);
    EXPECT_FALSE(engine::store::getBool("MainScreenDressedCatShown", false));
}

TEST_F(DressedCat, TheDressedPictureWearsEachWornItemThatHasAPicture) {
    GameManager* game = GameManager::getInstance();
    game->equippedClothes = {1300, 1000, 4242};  // a hat, a shirt, and an id the catalogue does not know
    home->changeToDressView();
    engine::Sprite* dressed = home->getDressedCatSprite();
    ASSERT_NE(dressed, nullptr);
    EXPECT_TRUE(dressed->visible());
    // Shown by the shop, the dressed view is not a choice the next screen keeps.
    EXPECT_FALSE(engine::store::getBool("MainScreenDressedCatShown", false));
    ASSERT_EQ(dressed->children().size(), 2u);
    for (engine::Node* piece : dressed->children()) {
        EXPECT_EQ(piece->z(), MainScreen::getZOrderByClothesTag(piece->tag()));
        EXPECT_EQ(piece->anchor(), (engine::Vec2{-0.05f, 0.01f}));
        EXPECT_FLOAT_EQ(piece->scaleX(), 0.5f);
    }

    game->equippedClothes.erase(1300);
    home->redressCat();
    EXPECT_EQ(dressed->children().size(), 1u);
}

TEST_F(DressedCat, EveryColourChoiceRecoloursTheTurningHeadAndTheDressedCat) {
    // The recolour program is built on a GL context.
    static engine::OffscreenGL gl;
    if (!gl.ready()) {
        ASSERT_TRUE(gl.init(64, 64)) << "no GL ES 2.0 context";
    }
    gl.bind();
    auto* head = dynamic_cast<engine::Sprite*>(home->childByTag(mainscreen::kTagHeadOverlay));
    ASSERT_NE(head, nullptr);
    engine::Ref<engine::Sprite> keptHead = head;
    home->changeToDressView();
    engine::Sprite* dressed = home->getDressedCatSprite();
    ASSERT_NE(dressed, nullptr);
    for (auto [fur, eyes] : {std::pair{3, 4}, std::pair{7, 1}}) {
        engine::store::setInt("fur_color_index", fur);
        engine::store::setInt("eyes_color_index", eyes);
        isChangeCatColor = true;
        tick(0.2f);
        EXPECT_FALSE(isChangeCatColor);
        engine::Ref<engine::Sprite> expected = engine::Sprite::create();
        ASSERT_NE(applyCatColors(expected, fur, eyes), nullptr);
        ASSERT_NE(dressed->program(), nullptr);
        EXPECT_EQ(dressed->program()->uniforms(), expected->program()->uniforms()) << fur;
        ASSERT_NE(keptHead->program(), nullptr);
        EXPECT_EQ(keptHead->program()->uniforms(), expected->program()->uniforms()) << fur;
    }
}

}  // namespace
