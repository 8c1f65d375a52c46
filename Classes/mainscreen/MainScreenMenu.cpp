// The bottom menu: food, pet, shop, place and actions, their drop-down menus, the place chooser, the count
// labels on food and medicine, the place locks, and the camera.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "app/GameManager.h"
#include "app/MySoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "mainscreen/Goods.h"
#include "mainscreen/HomeHooks.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MainScreenTags.h"
#include "pet/PetState.h"
#include "ui/DropDownMenu.h"
#include "ui/MenuItemSpriteWithThirdState.h"
#include "ui/MinimizableMenu.h"

using namespace mainscreen;

namespace {

// Shared by the columns and the rows of the drop-down menus, so both slide at the same pace.
constexpr float kSlideTime = 0.2f;
constexpr const char* kCountFont = "fonts/proximanovabold.ttf";

// Pictures named "name.png" (normal) and "name1.png" (pressed and disabled), as the menus draw them.
struct Looks {
    // The same picture may stand in for two states. An empty name means that state has no picture.
    std::string normal, selected, disabled;
};
// With "food" this gives food.png for the normal look and food1.png for both the pressed and the
// disabled look.
Looks looks(const std::string& base) {
    return {base + ".png", base + "1.png", base + "1.png"};
}

engine::Sprite* picture(const std::string& name) {
    // An empty name gives a null sprite instead of a failed load. The actions items rely on this,
    // as they pass "" for the disabled look.
    return name.empty() ? nullptr : engine::Sprite::create(name);
}

// Makes an item that also keeps a pushed state. The menu handlers read that state to tell whether
// the item's drop-down is open, so anything that opens a drop-down has to be made here and not
// with plain().
MenuItemSpriteWithThirdState* pushable(const Looks& l, int tag, engine::MenuItem::Callback callback) {
    auto* item = MenuItemSpriteWithThirdState::create(picture(l.normal), picture(l.selected), picture(l.disabled),
                                                      std::move(callback));
    item->setTag(tag);
    item->setAnchor({0, 0});
    item->setPosition({0, 0});
    return item;
}

// Makes an item without a pushed state, for things that act on a tap and open nothing.
// showNormal() passes over such items, since its cast fails on them.
engine::SpriteItem* plain(const Looks& l, int tag, engine::MenuItem::Callback callback) {
    auto* item =
        engine::SpriteItem::create(picture(l.normal), picture(l.selected), picture(l.disabled), std::move(callback));
    item->setTag(tag);
    item->setAnchor({0, 0});
    item->setPosition({0, 0});
    return item;
}

// The number of units owned, in the item's top-right corner; hidden below two.
void addCountLabel(engine::MenuItem* item, engine::Size cell) {
    // The "0" is only a starting text; updateMenuItemSprite() finds the label by kTagCountLabel
    // and sets both its text and its visibility. The cell is passed in so that a whole row can use
    // its first item's size and keep the labels at one offset.
    engine::Label* label = engine::Label::create("0", kCountFont, 35);
    label->setColor({255, 255, 255, 255});
    label->enableStroke({0, 0, 0, 255}, 1);
    label->setAnchor({1, 1});
    label->setPosition({cell.width - 10, cell.height - 10});
    item->addChild(label, 0, kTagCountLabel);
}

// A sub-menu hangs to the right of the item that opens it.
void attachSubMenu(engine::MenuItem* item, DropDownMenu* menu, float padding, int tag) {
    // The menu becomes the item's child, so its position is in the item's own space: an item 100
    // wide with a padding of 8 puts the menu's left edge at 108. The tag has to match the paths
    // given to nodeAtTagPath().
    menu->setAnchor({0, 0});
    menu->setPosition({item->contentSize().width + padding, 0});
    item->addChild(menu, 1, tag);
}

// Looks at direct children only. From the food button it finds the column, and from the canned
// item that item's row, never a menu deeper down. The place button yields null, because its
// chooser is a child of the screen.
DropDownMenu* firstDropDown(engine::Node* node) {
    for (engine::Node* child : node->children())
        if (auto* menu = dynamic_cast<DropDownMenu*>(child)) return menu;
    return nullptr;
}

// Takes a null node too, because the cast then gives null and nothing happens.
void showNormal(engine::Node* node) {
    if (auto* item = dynamic_cast<MenuItemSpriteWithThirdState*>(node)) item->unpushed();
}

Looks looks(const goods::Pictures& p) {
    return {p.normal, p.pressed, p.pressed};
}

// The food drop-down's items in their order, each opening its row of goods; dry food has no picture of its own
// here, since it is a good itself and sits in the drop-down as its button.
struct FoodRow {
    // A null base marks the row whose good is itself the button; its tag of 0 is not used, as the
    // good brings its own.
    const char* base;
    int tag;
    goods::Row goods;
};
constexpr FoodRow kFoodRows[] = {
    {"canned", kTagCannedItem, goods::Row::Canned},
    {"snacks", kTagSnacksItem, goods::Row::Snacks},
    {nullptr, 0, goods::Row::DryFood},
    {"drink", kTagDrinkItem, goods::Row::Drink},
};

// Keeps the order of goods::all(). The pointers lead into that collection, so it has to outlive
// the result. Callers take front() without a check, so each row they ask for needs at least one
// good.
std::vector<const goods::Good*> goodsIn(goods::Row row) {
    std::vector<const goods::Good*> found;
    for (const goods::Good& good : goods::all())
        if (good.row == row) found.push_back(&good);
    return found;
}

// Places in the chooser's order, and the level above which each opens.
struct Place {
    int tag;
    const char* picture;
    // The comparison is strict, so the level shown on the lock is this number plus one: the garden
    // has 2, stays locked at level 2 and opens at 3, as "Lv. 3" says. Change the two together.
    int levelAbove;
    const char* lockLabel;
};
// Ordered by level, not by tag: the forest, 30006, comes before the town, 30005. Code that needs a
// place has to go by its tag and not by its index here.
constexpr Place kPlaces[] = {
    {30000, "home", 0, nullptr},   {30001, "garden", 2, "Lv. 3"}, {30002, "field", 4, "Lv. 5"},
    {30003, "lake", 6, "Lv. 7"},   {30004, "road", 9, "Lv. 10"},  {30006, "forest", 14, "Lv. 15"},
    {30005, "town", 19, "Lv. 20"},
};

}  // namespace

// Gives 0 both for a tag that belongs to no good and for a tag that belongs to a medicine, so
// callers can use 0 as "not food".
int MainScreen::convertFoodTagToShopTag(int tag) {
    const goods::Good* good = goods::withTag(tag);
    return good && good->isFood() ? good->id : 0;
}

// The counterpart for medicine: a food's tag gives 0 here, just as an unknown one does.
int MainScreen::convertMedicineTagToShopTag(int tag) {
    const goods::Good* good = goods::withTag(tag);
    return good && !good->isFood() ? good->id : 0;
}

// Builds the button row and hangs each drop-down under its button, so the menus move and scale
// with the row. The place chooser alone is added to the screen itself. Later lookups start from a
// child of the screen tagged kTagMainMenu; adding and tagging the returned menu is left to the
// caller.
engine::Menu* MainScreen::createMainMenu() {
    const float W = winSize.width;
    auto open = [this](engine::MenuItem* sender) { mainMenuButtonsHandle(sender); };
    auto* food = pushable(looks("food"), kTagFoodButton, open);
    auto* petButton = pushable(looks("pet"), kTagPetButton, open);
    // The shop has a handler of its own because it opens a dialog and has no drop-down to slide
    // out.
    auto* shop = pushable(looks("shop"), kTagShopButton, [this](engine::MenuItem* s) { shopDropDownActionHandle(s); });
    auto* place = pushable(looks("place"), kTagPlaceButton, open);
    auto* actions = pushable(looks("actions"), kTagActionsButton, open);
    std::vector<engine::MenuItem*> buttons = {food, petButton, shop, place, actions};
    // Replaces the corner anchor set by pushable(), so that the buttons are placed by the middle
    // of their feet.
    for (engine::MenuItem* b : buttons) b->setAnchor({0.5f, 0});
    engine::Menu* menu = engine::Menu::create(buttons);
    mainMenu = menu;

    const double n = double(buttons.size());
    // With five buttons this is 3 * 0.03 / 5 = 0.018 of the width, so a screen 1000 wide gets a
    // padding of 18.
    const float p = float((n - 2) * 0.03 / n * double(W));
    mainMenuPadding = p;
    menu->setAnchor({0.5f, 0});
    menu->setPosition({0.5f * W, p});
    // The buttons stand in a row centred on the menu's origin, their feet on it. The menu is scaled to the
    // screen afterwards, so the gaps inside it are measured before that scale: on screen they come out as p.
    const float gap = p / SCALE;
    menu->arrangeInRow(gap);
    menu->setTouchPriority(1);
    const engine::Size button = food->contentSize();

    const float touchFloor = food->position().y + button.width + p;
    // Moves only the lower edge of each area; x and size stay as they were.
    for (engine::Rect* area : {&canceledTouchArea, &rightTouchableArea, &leftTouchableArea})
        area->origin.y = touchFloor;

    // Groups left from an earlier build would still be walked by the handlers, and the open-menu
    // pointer could lead to a menu that is no longer on screen. Both are reset before new groups
    // are added.
    dropDownMenus.clear();
    openDropDownMenu = nullptr;
    const float w = button.width, h = button.height;

    // Food: canned, snacks, dry food and drink; three of them open rows of things to eat.
    auto eat = [this](engine::MenuItem* s) { foodActionsHandle(s); };
    auto subOpen = [this](engine::MenuItem* s) { foodHorizontalDropDownMenusHandle(s); };
    DropDownGroup foodGroup;
    std::vector<engine::MenuItem*> foodItems;
    for (const FoodRow& row : kFoodRows) {
        const std::vector<const goods::Good*> inRow = goodsIn(row.goods);
        if (!row.base) {
            // Only the first good of this row gets a button, and that button sits directly in the
            // food column.
            const goods::Good& good = *inRow.front();
            engine::SpriteItem* item = plain(looks(good.pictures), good.tag, eat);
            addCountLabel(item, item->contentSize());
            foodItems.push_back(item);
            continue;
        }
        MenuItemSpriteWithThirdState* item = pushable(looks(row.base), row.tag, subOpen);
        std::vector<engine::MenuItem*> things;
        for (const goods::Good* good : inRow) things.push_back(pushable(looks(good->pictures), good->tag, eat));
        // The first good sets the cell for the whole row, so the count labels line up even where
        // the pictures differ in size.
        const engine::Size cell = things.front()->contentSize();
        for (engine::MenuItem* thing : things) addCountLabel(thing, cell);
        DropDownMenu* sub = DropDownMenu::create(false, gap, kSlideTime, things);
        attachSubMenu(item, sub, gap, kTagDropDown);
        // A row has to be listed in its group as well as attached to its item: the handlers close
        // rows through this list.
        foodGroup.subMenus.push_back(sub);
        foodItems.push_back(item);
    }
    foodGroup.menu = DropDownMenu::create(true, gap, kSlideTime, foodItems);
    foodGroup.menu->setAnchor({0, 0});
    // The position is in the button's own space. With the row centred on the origin and buttons of
    // equal width, food stands at -2 * (w + gap), so x comes to 0 and the column's left edge meets
    // the button's. With w = 100 and gap = 20 that is -240 + 240. Pet and actions use the same sum
    // with their own offsets, so adding or moving a button means changing all three.
    foodGroup.menu->setPosition({food->position().x + 2 * (w + gap), h + gap});
    food->addChild(foodGroup.menu, 1, kTagDropDown);
    dropDownMenus.push_back(foodGroup);

    // Pet: grooming (comb, wash) and medicine.
    auto care = [this](engine::MenuItem* s) { petActionHandler(s); };
    DropDownGroup petGroup;
    MenuItemSpriteWithThirdState* groom = pushable(looks("groom"), kTagGroomItem, open);
    DropDownMenu* groomMenu = DropDownMenu::create(false, gap, kSlideTime,
                                                   {pushable(looks(goods::kComb.picture), goods::kComb.tag, care),
                                                    pushable(looks(goods::kWash.picture), goods::kWash.tag, care)});
    // This menu carries the same tag as the item it hangs from, unlike the other rows, which use
    // kTagDropDown. The path in mainMenuButtonsHandleWithSender() therefore names kTagGroomItem
    // twice.
    attachSubMenu(groom, groomMenu, gap, kTagGroomItem);
    MenuItemSpriteWithThirdState* medicine =
        pushable({"medicine20001.png", "medicine20002.png", "medicine20002.png"}, kTagMedicineItem, open);
    std::vector<engine::MenuItem*> medicineItems;
    for (const goods::Good* good : goodsIn(goods::Row::Medicine)) {
        engine::SpriteItem* item = plain(looks(good->pictures), good->tag, care);
        if (good->pictures.file) item->setAnchor({0.5f, 0.5f});
        medicineItems.push_back(item);
    }
    const engine::Size medicineCell = medicineItems.front()->contentSize();
    for (engine::MenuItem* item : medicineItems) addCountLabel(item, medicineCell);
    DropDownMenu* medicineMenu = DropDownMenu::create(false, gap, kSlideTime, 3, medicineItems);
    attachSubMenu(medicine, medicineMenu, gap, kTagDropDown);
    petGroup.menu = DropDownMenu::create(true, gap, kSlideTime, {groom, medicine});
    petGroup.menu->setAnchor({0, 0});
    petGroup.menu->setPosition({petButton->position().x + (w + gap), h + gap});
    petButton->addChild(petGroup.menu, 1, kTagDropDown);
    petGroup.subMenus = {groomMenu, medicineMenu};
    // The group is copied into the list, so its menu and sub-menus have to be filled in before
    // this line.
    dropDownMenus.push_back(petGroup);

    // The place chooser, in a pad over the place button.
    std::vector<engine::MenuItem*> placeItems;
    for (const Place& pl : kPlaces) {
        engine::SpriteItem* item =
            plain(looks(pl.picture), pl.tag, [this](engine::MenuItem* s) { placeActionHandler(s); });
        if (pl.lockLabel) {
            // The label hangs from the disabled look and not from the item, so it shows while the
            // place is locked and goes away with that look once the item is enabled. Home has no
            // label text and skips this.
            if (engine::Node* lockedLook = item->disabledLook()) {
                const float s = item->contentSize().width * item->scaleX();
                engine::Label* label = engine::Label::create(pl.lockLabel, kCountFont, 30);
                label->setColor({255, 255, 255, 255});
                // Heavy enough to read over the greyed place's picture.
                label->enableStroke({40, 22, 8, 255}, 3 * float(kPictureDensityFactor));
                label->enableShadow({0, -3}, 0.5f, 2);
                // Half the width serves both axes, which centres the label on a square picture.
                label->setPosition({s / 2, s / 2});
                lockedLook->addChild(label);
            }
        }
        placeItems.push_back(item);
    }
    // The pad and its items are scaled to the screen, so their gaps are measured before that scale, as the
    // drop-down menus' are: on a tablet the screen's gap would make room for a fourth column past the pad's edge.
    placeMenu = MinimizableMenu::create(placeItems, gap);
    const engine::Vec2 placeRight = place->toWorldSpace({place->contentSize().width, 0});
    placeMenu->setPosition({placeRight.x - p, place->position().y + h * SCALE * SCALE + 2 * p});
    // Room for three buttons and four gaps each way: with w = 100 and gap = 20 the pad is 380
    // wide. Three columns of three hold the seven places.
    placeMenu->setContentSize({3 * w + 4 * gap, 3 * h + 4 * gap});
    addChild(placeMenu, kZMenus);
    placeMenu->needsLayout();

    // Actions: settings, achievements and games.
    auto act = [this](engine::MenuItem* s) { settingsActionsHandle(s); };
    DropDownGroup actionsGroup;
    // Marks a group without sub-menus, which the handlers close by a shorter path.
    actionsGroup.alone = true;
    actionsGroup.menu = DropDownMenu::create(true, gap, kSlideTime,
                                             {plain({"setup.png", "setup1.png", ""}, kTagSetupItem, act),
                                              plain({"levels.png", "levels1.png", ""}, kTagLevelsItem, act),
                                              plain({"games0001.png", "games0002.png", ""}, kTagGamesItem, act)});
    actionsGroup.menu->setAnchor({0, 0});
    actionsGroup.menu->setPosition({actions->position().x - 2 * (w + gap), h + gap});
    // Added without a tag, so this menu is reached through firstDropDown() or its group, not
    // through a tag path.
    actions->addChild(actionsGroup.menu, 1);
    dropDownMenus.push_back(actionsGroup);
    return menu;
}

// Serves the main buttons other than the shop, and also groom and medicine. The place button
// toggles its chooser here first, then goes on to the common handler like the rest, which plays
// the click and closes the other menus.
void MainScreen::mainMenuButtonsHandle(engine::MenuItem* sender) {
    auto* item = dynamic_cast<MenuItemSpriteWithThirdState*>(sender);
    if (!item) return;
    if (item->tag() == kTagPlaceButton && placeMenu) {
        // unlockButtons() only ever enables, so all places are locked first. The locks then match
        // the pet's present level each time the chooser is toggled.
        lockButtons();
        unlockButtons();
        if (placeMenu->isMinimized()) {
            placeMenu->maximize();
            item->pushed();
            if (roomArrowsMenu) roomArrowsMenu->setEnabled(false);
        } else {
            placeMenu->minimize();
            item->unpushed();
            if (roomArrowsMenu) roomArrowsMenu->setEnabled(true);
        }
        if (roomArrowsMenu) reorderChild(roomArrowsMenu, kZRoomArrows);
        // With no menu recorded as open, the common handler finds no column to spare and closes
        // each active one.
        openDropDownMenu = nullptr;
    }
    mainMenuButtonsHandleWithSender(item);
}

// Groom and medicine reach the same handler by way of mainMenuButtonsHandle(), whose place branch
// does not concern them.
void MainScreen::foodHorizontalDropDownMenusHandle(engine::MenuItem* sender) {
    if (auto* item = dynamic_cast<MenuItemSpriteWithThirdState*>(sender)) mainMenuButtonsHandleWithSender(item);
}

void MainScreen::mainMenuButtonsHandleWithSender(MenuItemSpriteWithThirdState* sender) {
    // Read before the loop below, which may reset the sender. Tapping canned while its row is open
    // closes the row and unpushes canned in the loop; a later reading would be false and open the
    // row again.
    const bool wasPushed = sender->isPushed();
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    DropDownMenu* M = firstDropDown(sender);
    // Only a column is recorded. Tapping canned leaves the food column as the open menu, so the
    // loop closes the rows beside it but keeps the column itself.
    if (M && M->isVertical()) openDropDownMenu = M;

    for (DropDownGroup& group : dropDownMenus) {
        if (group.alone) {
            if (group.menu != M && group.menu->isActive()) {
                group.menu->pullDown();
                showNormal(group.menu->parent());
            }
            continue;
        }
        if (!group.menu->isActive()) continue;
        // True when the tapped item opens a row of this group. Its column then stays up and the
        // old row can slide away; otherwise the row is removed at once.
        const bool holdsM = std::any_of(group.subMenus.begin(), group.subMenus.end(),
                                        [M](const engine::Ref<DropDownMenu>& s) { return s.get() == M; });
        for (const engine::Ref<DropDownMenu>& sub : group.subMenus) {
            if (!sub->isActive()) continue;
            if (holdsM)
                sub->pullDown();
            else
                sub->pullDownImmediately();
            showNormal(sub->parent());
        }
        // The column that belongs to the tapped button is left alone here. If the tap was meant to
        // close it, the end of the method does that.
        if (group.menu.get() != openDropDownMenu) {
            group.menu->pullDown();
            showNormal(group.menu->parent());
        }
    }

    if (sender->tag() != kTagPlaceButton && placeMenu && !placeMenu->isMinimized()) {
        placeMenu->minimize();
        showNormal(nodeAtTagPath({kTagMainMenu, kTagPlaceButton}));
    }
    // Comb and wash are set from the two flags on each tap of the pet button, so the groom row is
    // up to date before it can be opened.
    if (sender->tag() == kTagPetButton) {
        engine::Node* groomMenu =
            nodeAtTagPath({kTagMainMenu, kTagPetButton, kTagDropDown, kTagGroomItem, kTagGroomItem});
        if (groomMenu) {
            for (engine::Node* child : groomMenu->children()) {
                auto* thing = dynamic_cast<engine::MenuItem*>(child);
                if (!thing) continue;
                if (thing->tag() == goods::kComb.tag) thing->setEnabled(canAffordComb);
                if (thing->tag() == goods::kWash.tag) thing->setEnabled(canAffordWash);
            }
        }
    }
    // The place button stops here: its chooser has already been dealt with, and it has no
    // drop-down.
    if (!M) return;
    if (!wasPushed) {
        M->pullUp();
        sender->pushed();
        if (roomArrowsMenu) {
            reorderChild(roomArrowsMenu, kZRoomArrows);
            roomArrowsMenu->setEnabled(false);
        }
    } else if (M->isVertical()) {
        openDropDownMenu = nullptr;
        M->pullDown();
        sender->unpushed();
        if (roomArrowsMenu) {
            reorderChild(roomArrowsMenu, kZRoomArrows);
            roomArrowsMenu->setEnabled(true);
        }
    }
}

// Rows go first and without a slide, then the column slides shut. Either argument may be null; the
// arrows are enabled and the open menu is forgotten in any case.
void MainScreen::closeDropDownMenu(DropDownMenu* menu, const std::vector<engine::Ref<DropDownMenu>>* subMenus) {
    if (subMenus) {
        for (const engine::Ref<DropDownMenu>& sub : *subMenus) {
            if (!sub->isActive()) continue;
            sub->pullDownImmediately();
            showNormal(sub->parent());
        }
    }
    if (roomArrowsMenu) roomArrowsMenu->setEnabled(true);
    if (menu) {
        menu->pullDown();
        showNormal(menu->parent());
    }
    openDropDownMenu = nullptr;
}

void MainScreen::showSettingsDialog() {
    // Made when first asked for: its backgrounds are a large sheet that a home which never opens it does not need.
    if (!settingsPopup && pet) settingsPopup = homehooks::createSettingsDialog(pet);
    // Without a pet no dialog is made, and unless one exists from before, the call does nothing.
    if (settingsPopup) homehooks::showSettingsDialog(this, settingsPopup);
}

void MainScreen::settingsActionsHandle(engine::MenuItem* sender) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // The items sit directly in the actions column, so the sender's parent is the menu to close.
    // It is closed before the choice is acted on, even when the choice then opens nothing.
    closeDropDownMenu(dynamic_cast<DropDownMenu*>(sender->parent()), nullptr);
    switch (sender->tag()) {
    case kTagSetupItem: showSettingsDialog(); break;
    case kTagLevelsItem: homehooks::openAchievements(); break;
    case kTagGamesItem:
        // A sleeping pet keeps the game chooser shut; settings and achievements do not ask about
        // its state.
        if (pet && pet->isInStateWithTag(kPetStateSleeping)) break;
        homehooks::openGameChooser(this);
        break;
    default: break;
    }
}

// Turns off what lies under the shop, piece by piece. shopClosed() turns the same pieces on again,
// so a control added to one has to be added to the other.
void MainScreen::shopDropDownActionHandle(engine::MenuItem*) {
    if (pet) pet->setUserInteractionEnable(false);
    if (roomArrowsMenu) roomArrowsMenu->setTouchEnabled(false);
    if (mainMenu) mainMenu->setTouchEnabled(false);
    if (cameraButton) cameraButton->setEnabled(false);
    // The toggle's menu is served before the shop's buttons; under the shop it would take their touches.
    if (dressingToggle) dressingToggle->setEnabled(false);
    // Makes areMenusOpen() true for as long as the shop is up, although the drop-downs are closed
    // below.
    isShopOpen = true;
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // An open menu would go on answering taps under the shop.
    closeMenusUnderDialog();
    homehooks::openShop(this);
}

void MainScreen::shopClosed() {
    if (pet) pet->setUserInteractionEnable(true);
    if (roomArrowsMenu) roomArrowsMenu->setTouchEnabled(true);
    if (mainMenu) mainMenu->setTouchEnabled(true);
    if (cameraButton) cameraButton->setEnabled(true);
    if (dressingToggle) dressingToggle->setEnabled(true);
    isShopOpen = false;
    // These run after the controls are back and the flag is cleared, so anything here that asks
    // areMenusOpen() no longer sees the shop.
    changeBackgroundFrame();
    checkPendingAchievements();
    updateCoinsObserverHandle(nullptr);
}

// The place chooser is not in the list of groups, so it is closed separately, and its button and
// the room arrows are reset by hand.
void MainScreen::closeMenusUnderDialog() {
    for (DropDownGroup& group : dropDownMenus)
        if (group.menu->isActive()) closeDropDownMenu(group.menu, group.alone ? nullptr : &group.subMenus);
    if (placeMenu && !placeMenu->isMinimized()) {
        placeMenu->minimize();
        showNormal(nodeAtTagPath({kTagMainMenu, kTagPlaceButton}));
        if (roomArrowsMenu) roomArrowsMenu->setEnabled(true);
    }
}

bool MainScreen::isPlaceWindowClosed() const {
    // Before the chooser has been built it counts as closed.
    return !placeMenu || placeMenu->isMinimized();
}

// Open rows need no check of their own, because the column they hang from is the one recorded in
// openDropDownMenu.
bool MainScreen::areMenusOpen() const {
    return isShopOpen || openDropDownMenu != nullptr || !isPlaceWindowClosed();
}

// Walks down from the screen one child per tag and gives null at the first tag not found, so
// callers can ask before the menus exist. Food, for instance, takes the main menu's tag, the
// button's and then kTagDropDown to reach its column. An empty list gives the screen itself.
engine::Node* MainScreen::nodeAtTagPath(std::initializer_list<int> tags) const {
    const engine::Node* node = this;
    for (int tag : tags) {
        node = node ? node->childByTag(tag) : nullptr;
        if (!node) return nullptr;
    }
    return const_cast<engine::Node*>(node);
}

engine::MenuItem* MainScreen::placeItem(int tag) const {
    if (!placeMenu) return nullptr;
    for (const engine::Ref<engine::MenuItem>& item : placeMenu->getMenuItems())
        if (item->tag() == tag) return item.get();
    return nullptr;
}

// Disables home as well; unlockButtons() gives it back for any level above 0.
void MainScreen::lockButtons() {
    if (!childByTag(kTagMainMenu) || !placeMenu) return;
    for (const engine::Ref<engine::MenuItem>& item : placeMenu->getMenuItems()) item->setEnabled(false);
}

// Passes over the level check. The next tap on the place button sets the locks by level again.
void MainScreen::unlockAllButtons() {
    if (!childByTag(kTagMainMenu) || !placeMenu) return;
    for (const engine::Ref<engine::MenuItem>& item : placeMenu->getMenuItems()) item->setEnabled(true);
}

void MainScreen::unlockButtons() {
    if (!childByTag(kTagMainMenu) || !placeMenu) return;
    const int level = getPetLevel();
    // At level 10 this opens home, garden, field, lake and road, whose limits run up to 9, and
    // leaves forest (14) and town (19) as they were. It never locks, so call lockButtons() first
    // when the locks have to be worked out afresh.
    for (const engine::Ref<engine::MenuItem>& item : placeMenu->getMenuItems())
        for (const Place& pl : kPlaces)
            if (pl.tag == item->tag() && level > pl.levelAbove) item->setEnabled(true);
}

// The shop button is not in this list and keeps its state. Turning the menu on only enables the
// buttons; turning it off also closes what they had opened.
void MainScreen::setMainMenuEnabled(bool enabled) {
    for (int tag : {kTagFoodButton, kTagPetButton, kTagActionsButton, kTagPlaceButton})
        if (auto* item = dynamic_cast<engine::MenuItem*>(nodeAtTagPath({kTagMainMenu, tag}))) item->setEnabled(enabled);
    if (enabled) return;
    if (placeMenu && !placeMenu->isMinimized()) placeMenu->minimize();
    if (openDropDownMenu) openDropDownMenu->pullDown();
}

// Narrower than setMainMenuEnabled(false): place, actions and shop stay usable, though an open
// chooser or column is still closed. setMainMenuEnabled(true) brings both buttons back.
void MainScreen::setMainMenuDisabledForDressedCat() {
    for (int tag : {kTagFoodButton, kTagPetButton})
        if (auto* item = dynamic_cast<engine::MenuItem*>(nodeAtTagPath({kTagMainMenu, tag}))) item->setEnabled(false);
    if (placeMenu && !placeMenu->isMinimized()) placeMenu->minimize();
    if (openDropDownMenu) openDropDownMenu->pullDown();
}

// With 0 owned the item is disabled and has no number, with 1 it is enabled without a number, and
// with 2 it shows "2". A null item is accepted, since goodButton() gives null when the menu is not
// there.
void MainScreen::updateMenuItemSprite(engine::MenuItem* item, int count) {
    if (!item) return;
    item->setEnabled(count > 0);
    auto* label = dynamic_cast<engine::Label*>(item->childByTag(kTagCountLabel));
    if (!label) return;
    label->setVisible(count >= 2);
    if (count >= 2) label->setString(std::to_string(count));
}

engine::MenuItem* MainScreen::goodButton(const goods::Good& good) const {
    // Where each row of goods hangs, in the order of goods::Row: under its button's drop-down, and there under an
    // item's own drop-down, unless the button's drop-down holds the goods itself.
    struct RowPlace {
        int button;
        std::optional<int> item;
    };
    // Indexed by the value of goods::Row, so the entries have to keep that order. The check below
    // catches a wrong number of entries, but not two that are swapped, and it counts on Medicine
    // being the last row.
    static constexpr RowPlace kRowPlaces[] = {{kTagFoodButton, kTagCannedItem},
                                              {kTagFoodButton, kTagSnacksItem},
                                              {kTagFoodButton, std::nullopt},
                                              {kTagFoodButton, kTagDrinkItem},
                                              {kTagPetButton, kTagMedicineItem}};
    static_assert(std::size(kRowPlaces) == std::size_t(goods::Row::Medicine) + 1);
    const RowPlace& place = kRowPlaces[std::size_t(good.row)];
    // Canned goods are sought two drop-downs deep, dry food directly in the food column.
    engine::Node* row = place.item
                            ? nodeAtTagPath({kTagMainMenu, place.button, kTagDropDown, *place.item, kTagDropDown})
                            : nodeAtTagPath({kTagMainMenu, place.button, kTagDropDown});
    return row ? dynamic_cast<engine::MenuItem*>(row->childByTag(good.tag)) : nullptr;
}

void MainScreen::updateFoodMenu() {
    const std::multiset<int>& owned = GameManager::getInstance()->boughtFood;
    // The set holds one entry per unit, so count() is the number owned. It is keyed by the good's
    // id, while the button is found by its tag.
    for (const goods::Good& good : goods::all())
        if (good.isFood()) updateMenuItemSprite(goodButton(good), int(owned.count(good.id)));
}

void MainScreen::updateMedicineMenu() {
    const std::multiset<int>& owned = GameManager::getInstance()->boughtMedicine;
    // Everything that is not food counts as medicine here, as in convertMedicineTagToShopTag().
    for (const goods::Good& good : goods::all())
        if (!good.isFood()) updateMenuItemSprite(goodButton(good), int(owned.count(good.id)));
}

void MainScreen::takeASnapshotHandler(engine::Object*) {
    MySoundManager::shared()->onPlayEffect(kEffectPhotoCapture);
    homehooks::openSnapshotDialog(this);
}
