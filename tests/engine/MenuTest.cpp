/*
 * Plays presses, moves and lifts on a menu in a scene and checks which items fire, which look they
 * show and which touches pass on to a layer underneath. The fixture's item adds to a counter when
 * it fires, and tests that try several cases reset that counter for each. The menu and item
 * pointers own nothing: a test that takes the menu off the scene must hold a Ref to it or stop
 * using them.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"

namespace engine::testing {
namespace {

// A layer under the menus that counts what reaches it, as the game's screens take what the menus leave.
class Catcher : public Layer {
public:
    static Catcher* create() { return engine::create<Catcher>(); }
    bool init() override {
        if (!Layer::init()) return false;
        // Places the layer behind the menus in the order touches are offered, so it counts only
        // those no item took.
        setTouchPriority(2);
        setTouchEnabled(true);
        return true;
    }
    // Returning true claims the touch; the count shows that it got this far.
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class Menus : public WidgetTest {
protected:
    // One 100 x 50 item on a menu at the window's centre (320, 480).
    void SetUp() override {
        WidgetTest::SetUp();
        item = MenuItem::create([this](MenuItem*) { ++fired; });
        item->setContentSize({100, 50});
        menu = Menu::create({item});
        scene->addChild(menu);
        tick();
    }
    // The item is centred on the menu's position and spans 270 to 370 across and 455 to 505 up, so
    // the second point lies 50 beyond its right edge.
    static constexpr Vec2 kOnItem{320, 480}, kBesideItem{420, 480};
    Menu* menu = nullptr;  // the scene holds them
    MenuItem* item = nullptr;
    int fired = 0;
};

TEST_F(Menus, StartAtTheWindowCentreAndFillTheWindow) {
    EXPECT_EQ(menu->position(), (Vec2{320, 480}));
    EXPECT_EQ(menu->contentSize(), (Size{640, 960}));
}

TEST_F(Menus, AnItemFiresOnlyForATouchThatBeganAndEndedOnIt) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // where the finger goes down, moves and lifts
        int fires;
    } cases[] = {
        {"tap on the item", {kOnItem}, 1},
        {"slide within the item", {{280, 470}, {360, 490}}, 1},
        {"slide off the item", {kOnItem, kBesideItem}, 0},
        {"slide onto the item", {kBesideItem, kOnItem}, 0},
        {"off and back on", {kOnItem, kBesideItem, kOnItem}, 1},
    };
    for (const Case& c : cases) {
        fired = 0;
        press(c.path.front());
        // The path's first point is visited again here, so even the plain tap includes a move, one
        // that goes nowhere.
        for (Vec2 point : c.path) moveTo(point);
        lift(c.path.back());
        EXPECT_EQ(fired, c.fires) << c.what;
    }
}

TEST_F(Menus, APressedItemShowsItsPressedLookOnlyWhileTheFingerIsOnIt) {
    press(kOnItem);
    EXPECT_TRUE(item->pressed());
    moveTo(kBesideItem);
    // Leaving the item only drops the pressed look. The touch is still followed, which is why
    // coming back lights it again.
    EXPECT_FALSE(item->pressed());
    moveTo(kOnItem);
    EXPECT_TRUE(item->pressed());
    lift(kOnItem);
    EXPECT_FALSE(item->pressed());
}

TEST_F(Menus, SwallowTouchesOnItemsAndLeaveTheRestToTheScreen) {
    Ref<Catcher> screen = Catcher::create();
    scene->addChild(screen, -1);
    tick();
    // The layer's count must stay 0 here: an item that takes a touch keeps it from everything
    // below.
    tap(kOnItem);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(screen->began, 0);
    tap(kBesideItem);
    EXPECT_EQ(screen->began, 1);
}

TEST_F(Menus, TakeNoTouchWhenHiddenDisabledOrScaledAwayButDoWhenTransparent) {
    struct Case {
        const char* what;
        // undo puts back what make changed, since all cases share one menu and a leftover change
        // would make later ones pass or fail for the wrong reason.
        std::function<void()> make, undo;
        int fires;
    } cases[] = {
        {"hidden menu", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }, 0},
        {"disabled menu", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }, 0},
        {"disabled item", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }, 0},
        {"hidden item", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }, 0},
        {"menu scaled to 0", [&] { menu->setScale(0); }, [&] { menu->setScale(1); }, 0},
        {"transparent menu", [&] { menu->setOpacity(0); }, [&] { menu->setOpacity(255); }, 1},
    };
    for (const Case& c : cases) {
        fired = 0;
        c.make();
        tap(kOnItem);
        EXPECT_EQ(fired, c.fires) << c.what;
        c.undo();
    }
}

TEST_F(Menus, AnItemScrolledOutOfItsWindowLeavesTheTouchToWhatIsShownThere) {
    // The menu scrolls in a window over the lower half of the screen; the item sits just below the window.
    Ref<Menu> kept(menu);
    // The Ref above keeps the menu, and the item in it, alive while it has no parent.
    menu->removeFromParent(false);
    Ref<ScrollView> view = ScrollView::create({640, 200});
    view->setPosition({0, 300});
    view->setContainerSize({640, 400});
    view->container()->addChild(menu);
    menu->setPosition({320, 0});  // the item spans 275 to 325 on the screen, the window 300 to 500
    scene->addChild(view);
    Ref<Catcher> screen = Catcher::create();
    scene->addChild(screen, -1);
    tick();
    tap({320, 290});  // the part of the item below the window's bottom edge
    EXPECT_EQ(fired, 0);
    // The point is inside the item's own rectangle, yet the touch goes to the layer: being clipped
    // by the window counts, not just the item's bounds.
    EXPECT_EQ(screen->began, 1);
    tap({320, 310});  // the part shown in the window
    EXPECT_EQ(fired, 1);
}

TEST_F(Menus, PassTheirOpacityDownToTheItemsPictures) {
    Ref<Node> picture = Node::create();
    Ref<SpriteItem> sprite = SpriteItem::create(picture, nullptr);
    menu->addChild(sprite);
    menu->setOpacity(100);
    sprite->setOpacity(51);
    // Both factors apply: the menu's 100 alone would give 100, the item's 51 alone 51.
    EXPECT_EQ(picture->displayedOpacity(), 20);  // 255 x 100/255 x 51/255
}

TEST_F(Menus, ACallbackMayTakeItsOwnMenuOffTheScreen) {
    item->setCallback([this](MenuItem*) {
        ++fired;
        // Only the scene held the menu, so this can drop the last hold on the very item whose
        // callback is running.
        menu->removeFromParent();
        // The fixture's pointers would dangle after the removal, so both are cleared.
        menu = nullptr;
        item = nullptr;
    });
    tap(kOnItem);
    // Runs a frame with the menu gone, so that anything still pointing at it would be met here.
    tick();
    EXPECT_EQ(fired, 1);
}

TEST_F(Menus, AlignItemsSideBySideByTheirScaledWidths) {
    Ref<MenuItem> second = MenuItem::create();
    second->setContentSize({50, 50});
    // Scaled by 2, the 50 x 50 item counts as 100 x 100 in both arrangements.
    second->setScale(2);
    menu->addChild(second);
    menu->arrangeInRow(10);
    // 100 + 10 + 100 wide, centred on the origin.
    EXPECT_EQ(item->position(), (Vec2{-55, 0}));
    // The row of 210 runs from -105 to 105; half of each item's 100 inwards gives the centres -55
    // and 55.
    EXPECT_EQ(second->position(), (Vec2{55, 0}));
    menu->arrangeInColumn(10);
    EXPECT_EQ(item->position(), (Vec2{0, 55}));
    // The column is 50 + 10 + 100 = 160 high and starts at 80: the first centre is 80 - 25 = 55,
    // the second 80 - 50 - 10 - 50 = -30.
    EXPECT_EQ(second->position(), (Vec2{0, -30}));
}

class Items : public Menus {};

TEST_F(Items, ShowTheirNormalPressedAndDisabledLooks) {
    Ref<Node> normal = Node::create(), pressed = Node::create(), disabled = Node::create();
    normal->setContentSize({80, 40});
    Ref<SpriteItem> button = SpriteItem::create(normal, pressed, disabled);
    // Joins the names of all visible looks, so two shown at once give a text such as
    // "normalpressed" and fail the comparison.
    auto shown = [&] {
        return std::string(normal->visible() ? "normal" : "") + (pressed->visible() ? "pressed" : "") +
               (disabled->visible() ? "disabled" : "");
    };
    EXPECT_EQ(button->contentSize(), (Size{80, 40}));
    EXPECT_EQ(shown(), "normal");
    button->setPressed(true);
    EXPECT_EQ(shown(), "pressed");
    button->setPressed(false);
    button->setEnabled(false);
    EXPECT_EQ(shown(), "disabled");

    // Without a disabled look a disabled item keeps its normal one.
    Ref<SpriteItem> plain = SpriteItem::create(Node::create(), nullptr);
    // This item has neither a pressed nor a disabled look, so there is nothing to swap in and the
    // normal one must not be hidden.
    plain->setEnabled(false);
    EXPECT_TRUE(plain->normalLook()->visible());
}

TEST_F(Items, AToggleMovesToItsNextItemBeforeItsCallbackRuns) {
    Ref<MenuItem> first = MenuItem::create(), second = MenuItem::create();
    first->setContentSize({100, 50}), second->setContentSize({100, 50});
    std::vector<int> seen;
    // The callback reads the index while it runs, so the list shows whether the toggle had already
    // moved on.
    Ref<ToggleItem> toggle = ToggleItem::create(
        {first, second}, [&](MenuItem* sender) { seen.push_back(static_cast<ToggleItem*>(sender)->index()); });
    // The fixture's item sits at the same point and could take the taps meant for the toggle.
    menu->removeChild(item);
    menu->addChild(toggle);
    tap(kOnItem);
    tap(kOnItem);
    // From index 0 the first tap moves to 1 and the second wraps round to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    toggle->setIndex(1);
    EXPECT_EQ(seen.size(), 2u) << "setting the index from code runs no callback";
    // The two items are the toggle's states, so choosing one must also hide the other.
    EXPECT_TRUE(second->visible());
    EXPECT_FALSE(first->visible());
}

}  // namespace
}  // namespace engine::testing
