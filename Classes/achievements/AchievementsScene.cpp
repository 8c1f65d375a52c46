/*
 * Shows the achievements on one layer where a grid of categories and a list of rows take turns
 * being visible. A tap on the grid arrives in buttonCategoryOnClick, which either refills the grid
 * with subcategories or goes on to onSubcategoryClicked; that filters achievementItems and reloads
 * the table, which then fetches its rows through cellAt and AchievementsCell::setup.
 * currentCategory, currentSubcategory and singleSubcategory record how deep the player is, and
 * backActionHandle reads them to go up a level. The grid, table and back menu must exist before
 * showAllCategories runs.
 */
#include "achievements/AchievementsScene.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievementManager.h"
#include "achievements/AchievementModel.h"
#include "achievements/AchievementPopup.h"
#include "achievements/AchievementRules.h"
#include "app/GameApplication.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/input/Touch.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "mainscreen/MainScreen.h"
#include "ui/MenuItemSpriteWithThirdState.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "achievements/background.png";
constexpr const char* kBackButton = "achievements/btn_back_brown.png";
constexpr const char* kCloseButton = "shop/close_btn.png";
constexpr const char* kTitleFont = "fonts/ProximaNova-Black.ttf";
constexpr const char* kTextFont = "fonts/proximanovabold.ttf";
constexpr const char* kGrayscaleShader = "Shaders/Shader_Grayscale.fsh";
constexpr Color kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kGrey{100, 100, 100, 255};
// The grid stands above the table and both menus, and the popup above them all. The background and
// title are added at 100 and 101, beneath all of these.
constexpr int kCloseZ = 200, kBackZ = 220, kTableZ = 200, kGridZ = 2000, kPopupZ = 9000;
constexpr int kGridColumns = 3;

// Tablets are recognised by these exact widths. 768 x 1024 is wide only; 1536 x 2048 is also wide
// with high density and gets its own fixed places and sizes below.
bool isWide() {
    return winSize.width == 768 || winSize.width == 1536;
}
bool isWideHighDensity() {
    return isWide() && winSize.height > 1024;
}
// The bottom bar, which holds the close button.
float bottomBar() {
    return winSize.height * 0.12206148f;
}
float titleBand() {
    return winSize.height * 0.13381556f;
}

// The category grid is laid out from the shop's left margin; on a tablet its three columns stand left of the
// middle, so the grid moves over until the first and the last column are as far from the edges.
Vec2 gridPlace(const ShopCategoryView* grid, int columns) {
    // Needs a grid that already has its icons, tagged in a row from kIconTag; without them the
    // grid stays at the origin.
    if (!isWide() || !grid) return {0, 0};
    const Node* first = grid->childByTag(ShopCategoryView::kIconTag);
    const Node* last = grid->childByTag(ShopCategoryView::kIconTag + columns - 1);
    if (!first || !last) return {0, 0};
    // Moves the midpoint of the outer columns to the middle of the window. At width 768 with icons
    // at 100 and 500 the shift is 384 - 300 = 84, which leaves 184 on either side.
    return {std::round(winSize.width / 2 - (first->position().x + last->position().x) / 2), 0};
}

// Whole thousands only: 9999 stays as it is, 10000 and 10999 both read "10k".
std::string shortNumber(int n) {
    return n > 9999 ? std::to_string(n / 1000) + "k" : std::to_string(n);
}

}  // namespace

// --- A row ---------------------------------------------------------------------------------------------------------

std::string AchievementsCell::progressText(int required, int current) {
    // Catches the -1 of an id without points, which would otherwise show as a negative goal.
    if (required < 1) return "0/1";
    return shortNumber(current) + "/" + shortNumber(required);
}

// Runs on new and on recycled rows. Children are looked up by tag and created once with their
// place, while texts, colours and the badge are set again on every call, or a recycled row would
// show what the previous achievement left.
void AchievementsCell::setup(AchievementItem item, int required, int current) {
    achievement = std::move(item);
    // The first test matters for a required of -1: cellAt caps the points at the goal, so current
    // would be -1 too and the comparison alone would count the row as reached.
    achieved = required >= 0 && current >= required;
    const bool big = isWideHighDensity();
    const float pictureWidth = big ? 330 : 220 * SCALE_X;
    // The words grow with the row as its places do: at fixed sizes a large phone showed them at half the share of
    // the row that the small one does. The large tablet's places are its own, half as large again as the design's.
    const float text = big ? 1.5f : SCALE_X;
    const float progressSize = big ? 46 : 26 * text, smallProgressSize = big ? 42 : 23 * text;
    const float titleSize = 40 * text, descriptionSize = 23 * text;

    if (!childByTag(kBandTag)) {
        auto* band = ColorLayer::create({100, 100, 100, 150}, {winSize.width, big ? 288.f : 144.f});
        addChild(band, 0, kBandTag);
    }
    childByTag(kBandTag)->setVisible(false);

    auto* picture = dynamic_cast<Sprite*>(childByTag(kPictureTag));
    if (!picture) {
        picture = Sprite::create(achievement.image);
        picture->setAnchor({0, 0});
        picture->setPosition(big ? Vec2{12, 60} : Vec2{6 * SCALE_X, 30 * SCALE_X});
        // The scale brings the badge to pictureWidth and is worked out once, from the first image;
        // frames swapped in later keep it. A width of 0 would divide by zero, hence the fallback
        // to 1.
        const float width = picture->contentSize().width;
        picture->setScale(width > 0 ? pictureWidth / width : 1.f);
        if (ShaderProgram* program = ShaderProgram::withFragment(kGrayscaleShader)) picture->setProgram(program);
        addChild(picture, 100, kPictureTag);
    }
    if (!achievement.image.empty() && files::exists(files::fullPath(achievement.image))) {
        if (Texture* texture = textures::load(achievement.image)) {
            picture->setFrame(SpriteFrame::create(texture, {{0, 0}, texture->pixelSize()}));
            if (ShaderProgram* program = picture->program()) program->set("u_shouldGrayscale", achieved ? 0.f : 1.f);
        }
    }

    auto* title = dynamic_cast<Label*>(childByTag(kTitleTag));
    if (!title) {
        title = Label::create("", kTitleFont, titleSize);
        title->setAnchor({0, 0});
        title->setPosition(big ? Vec2{345, 200} : Vec2{228 * SCALE_X, 125 * SCALE_X});
        addChild(title, 100, kTitleTag);
    }
    title->setString(achievement.title);

    auto* description = dynamic_cast<Label*>(childByTag(kDescriptionTag));
    if (!description) {
        const float x0 = big ? 345 : 230 * SCALE_X;
        // The text wraps 10 short of the right screen edge: 1536 - 10 - 345 = 1181 on the large
        // tablet. Anchored at its top left, it grows downwards, away from the title.
        description = Label::create("", kTextFont, descriptionSize, {winSize.width - 10 - x0, 0}, TextAlign::Left,
                                    VerticalAlign::Top);
        description->setAnchor({0, 1});
        description->setPosition(big ? Vec2{x0, 190} : Vec2{x0, 129 * SCALE_X});
        addChild(description, 100, kDescriptionTag);
    }
    description->setString(achievement.description);

    auto* progress = dynamic_cast<Label*>(childByTag(kProgressTag));
    if (!progress) {
        progress = Label::create("", kTextFont, progressSize);
        progress->setAnchor({0.5f, 0});
        progress->setPosition(big ? Vec2{178, 10} : Vec2{118 * SCALE_X, 5 * SCALE_X});
        addChild(progress, 100, kProgressTag);
    }
    progress->setString(progressText(required, current));
    // Two four-digit numbers need the smaller type: "1000/1000" gets it, "999/1000" does not. The
    // normal size is set again too, since a recycled row may still have the small one.
    if (required >= 1) progress->setFontSize(required >= 1000 && current >= 1000 ? smallProgressSize : progressSize);

    // Both branches set the same properties, stroke included, so a row can change from reached to
    // unreached and back.
    if (achieved) {
        title->setColor(kWhite);
        title->enableStroke(kBlack, 1);
        description->setColor(kWhite);
        progress->setColor(kWhite);
    } else {
        title->setColor(kGrey);
        title->disableStroke();
        description->setColor(kGrey);
        progress->setColor(kGrey);
    }
}

// --- The screen ------------------------------------------------------------------------------------------------------

Scene* AchievementsScene::scene() {
    // If the layer cannot be created, the caller still gets a scene, only an empty one.
    Scene* scene = Scene::create();
    if (AchievementsScene* layer = createScene()) scene->addChild(layer, 0);
    return scene;
}

// Despite its name this returns the layer alone; scene() wraps it in a Scene.
AchievementsScene* AchievementsScene::createScene() {
    return engine::create<AchievementsScene>();
}

bool AchievementsScene::init() {
    if (!Layer::init()) return false;
    // Holds the full list at first, but the table stays hidden until a subcategory has replaced it
    // with a filtered one.
    achievementItems = AchievementManager::sharedInstance()->achievements;
    setTouchPriority(2);
    setTouchEnabled(true);
    addBackground();
    addAchievementsLabel();
    addBackButton();
    addCloseButton();
    addTableView();
    addCategoryView();
    // Uses categoryView, tableView and backMenu without null checks, so it has to follow the three
    // calls that create them.
    showAllCategories();
    setBackKeyEnabled(true);
    return true;
}

void AchievementsScene::onExit() {
    Layer::onExit();
    stopAllActions();
    // The views are cut off from this object before they are removed, so they cannot call back
    // into it on the way out. The pointers are cleared afterwards because the layer no longer
    // holds those children. Only init builds them, so a layer that has exited stays empty.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
    if (categoryView) categoryView->setDelegate(nullptr);
    removeAllChildren(true);
    tableView = nullptr;
    categoryView = nullptr;
    backMenu = nullptr;
}

void AchievementsScene::addBackground() {
    auto* background = Sprite::create(kBackground);
    const Size s = background->contentSize();
    // Width and height are scaled separately, so the picture fills the window whatever its
    // proportions.
    if (s.width > 0 && s.height > 0) background->setScale(winSize.width / s.width, winSize.height / s.height);
    background->setAnchor({0.5f, 0.5f});
    background->setPosition({winSize.width / 2, winSize.height / 2});
    addChild(background, 100, kBackgroundTag);
}

void AchievementsScene::addAchievementsLabel() {
    auto* title = Label::create(kTitle, kTitleFont, isWideHighDensity() ? 100.f : 50.f * SCALE_X);
    title->enableStroke(kBlack, 1);
    title->setAnchor({0.5f, 0.5f});
    title->setPosition({winSize.width / 2, winSize.height - titleBand() / 2});
    addChild(title, 101, kTitleTag);
}

void AchievementsScene::addBackButton() {
    const float w = winSize.width, h = winSize.height, b = bottomBar();
    const Vec2 at = isWideHighDensity() ? Vec2{w - 85, h - b - 110}
                    : isWide()          ? Vec2{w - 42, h - b - 55}
                                        : Vec2{w - 36, h - b - 53};
    // The arrow and its larger touch area share this handler, so a tap on either goes back.
    auto back = [this](MenuItem*) { backActionHandle(); };
    auto* button = MenuItemSpriteWithThirdState::create(Sprite::create(kBackButton), Sprite::create(kBackButton), back);
    button->setAnchor({0.5f, 0.5f});
    // On a tablet the arrow is drawn as large as its touch area: at half that it was a speck in the corner.
    button->setScale(SCALE * (isWide() ? 0.9f : 0.5f));
    button->setPosition(at);
    // A larger, invisible target around the small arrow, for small fingers.
    auto* area = MenuItemSpriteWithThirdState::create(Sprite::create(kBackButton), Sprite::create(kBackButton), back);
    area->setAnchor({0.5f, 0.5f});
    area->setScale(SCALE * (isWide() ? 0.9f : 1.5f));
    area->setPosition(at);
    // Opacity 1 of 255 keeps the area practically unseen even while it is switched on. It starts
    // hidden; onSubcategoryClicked shows it along with the list.
    area->setOpacity(1);
    area->setVisible(false);
    area->setTag(kBackAreaTag);
    backMenu = Menu::create({button, area});
    backMenu->setPosition({0, 0});
    addChild(backMenu, kBackZ, kBackMenuTag);
}

void AchievementsScene::addCloseButton() {
    const float b = bottomBar();
    auto* close = MenuItemSpriteWithThirdState::create(Sprite::create(kCloseButton), Sprite::create(kCloseButton),
                                                       [this](MenuItem*) { closeActionHandle(); });
    close->setAnchor({0.5f, 0.5f});
    close->setScale(SCALE);
    close->setPosition({winSize.width - b / 2, b / 2});
    auto* menu = Menu::create({close});
    menu->setPosition({0, 0});
    addChild(menu, kCloseZ, kCloseMenuTag);
}

void AchievementsScene::addTableView() {
    const float b = bottomBar();
    // The list starts at the top of the bottom bar and ends 1.1 bar heights below the top of the
    // screen: with a height of 1000 it runs from about 122 to 866.
    tableView = TableView::create(this, {winSize.width, winSize.height - 2.1f * b});
    tableView->setDelegate(this);
    tableView->setFillOrder(FillOrder::BottomUp);
    tableView->setPosition({0, b});
    addChild(tableView, kTableZ, kTableTag);
}

void AchievementsScene::addCategoryView() {
    categoryView = ShopCategoryView::create(kGridColumns);
    categoryView->setAnchor({0, 0});
    categoryView->setPosition(gridPlace(categoryView, kGridColumns));
    categoryView->setVisible(true);
    addChild(categoryView, kGridZ, kGridTag);
}

void AchievementsScene::updateTitle(const std::string& text) {
    if (auto* title = dynamic_cast<Label*>(childByTag(kTitleTag))) title->setString(text);
}

void AchievementsScene::showAllCategories() {
    // The type tells buttonCategoryOnClick later which level a tap came from, so it must change
    // together with the items. The title and the current names are left to the caller.
    categoryView->setTableType(ShopCategoryView::kAchievementCategories);
    categoryView->updateWithItems(AchievementManager::sharedInstance()->categories);
    tableView->setVisible(false);
    categoryView->setDelegate(this);
    // Placed again here because gridPlace measures the icons, which updateWithItems has just set
    // up for the categories.
    categoryView->setPosition(gridPlace(categoryView, kGridColumns));
    backMenu->setVisible(false);
}

void AchievementsScene::buttonCategoryOnClick(int tableType, int index, const std::string& name) {
    // Any other type means that the grid is showing subcategories, so the tap picks a list.
    if (tableType != ShopCategoryView::kAchievementCategories) {
        onSubcategoryClicked(name);
        return;
    }
    // The index of a category is also its index here, so the manager's two lists must keep the
    // same order.
    const auto& all = AchievementManager::sharedInstance()->subcategories;
    if (index < 0 || std::size_t(index) >= all.size()) return;
    const std::vector<std::string> subcategories = all[std::size_t(index)];
    // Must be set before onSubcategoryClicked, which filters by category and subcategory together.
    currentCategory = name;
    // A category with one subcategory skips the second grid. The hidden grid then still holds the
    // categories, and singleSubcategory tells backActionHandle to return straight to them.
    if (subcategories.size() == 1) {
        onSubcategoryClicked(subcategories.front());
        singleSubcategory = true;
        return;
    }
    // Each category gets its own type, such as kAchievementSubcategories + 2 for index 2.
    categoryView->setTableType(ShopCategoryView::kAchievementSubcategories + index);
    categoryView->updateWithItems(subcategories);
    backMenu->setVisible(true);
    updateTitle(name);
    singleSubcategory = false;
}

void AchievementsScene::onSubcategoryClicked(const std::string& name) {
    currentSubcategory = name;
    // The new items have to be in place before reload, as numberOfCells and cellAt read them.
    achievementItems = AchievementManager::sharedInstance()->filteredAchievementItems(currentCategory, name);
    categoryView->setVisible(false);
    tableView->setVisible(true);
    tableView->reload();
    backMenu->setVisible(true);
    if (Node* area = backMenu->childByTag(kBackAreaTag)) area->setVisible(true);
    updateTitle(name);
}

void AchievementsScene::backActionHandle() {
    if (popupShown()) return;
    Node* area = backMenu->childByTag(kBackAreaTag);
    // An empty subcategory means a grid is showing, otherwise the list is. From a list under
    // several subcategories, the first call returns to their grid and the second rebuilds the
    // categories.
    if (currentSubcategory.empty()) {
        if (!currentCategory.empty()) {
            currentCategory.clear();
            backMenu->setVisible(false);
            showAllCategories();
        }
        updateTitle(kTitle);
    } else {
        currentSubcategory.clear();
        tableView->setVisible(false);
        categoryView->setVisible(true);
        if (area) area->setVisible(singleSubcategory);
        // The grid was never refilled in this case, so showing it is enough to be back at the
        // categories; the back button has nothing left to do and goes away.
        if (singleSubcategory) {
            updateTitle(kTitle);
            backMenu->setVisible(false);
        } else {
            updateTitle(currentCategory);
        }
    }
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
}

void AchievementsScene::closeActionHandle() {
    // While the popup is up the screen stays, whether the close button or the back key asked.
    if (popupShown()) return;
    GameApplication* app = GameApplication::sharedInstance();
    Scene* home = MainScreen::scene(app ? app->getPet() : nullptr);
    Director::shared().replaceScene(tiledFade(1.0f, home, Corner::TopRight));
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
}

bool AchievementsScene::touchBegan(Touch* touch) {
    // False leaves the touch unclaimed while the list covers the screen. The pointer is null once
    // onExit has run.
    if (!categoryView || !categoryView->visible()) return false;
    return categoryView->handleTouchEvent(touch->location());
}

int AchievementsScene::numberOfCells(TableView*) {
    return int(achievementItems.size());
}

Size AchievementsScene::cellSize(TableView*, int index) {
    return cellSizeForIndex(index);
}

Size AchievementsScene::cellSizeForIndex(int) {
    // All rows are equally high, and only the height depends on the screen: with SCALE_X at 2 it
    // is 536.
    return {0, isWideHighDensity() ? 450.f : 268.f * SCALE_X};
}

TableCell* AchievementsScene::cellAt(TableView* table, int index) {
    // The cast gives null both when there is no cell to reuse and when it is of another type, so
    // one test covers the two.
    auto* cell = dynamic_cast<AchievementsCell*>(table->reusableCell());
    if (!cell) cell = AchievementsCell::create();
    const AchievementItem& item = achievementItems[std::size_t(index)];
    const AchievementModel* model = AchievementModel::sharedInstance();
    int points = model->pointsForAchievement(item.id);
    int required = model->requiredPointsForAchievement(item.id);
    // The list shows hours for what counts seconds, but a goal of seconds stays one goal.
    if (achievementRules::countsSeconds(item.id)) {
        if (required <= 10) {
            required = 1;
        } else {
            // Whole hours, rounded down: 17999 of 18000 seconds reads "4/5", so a goal just missed
            // does not look reached.
            points /= 3600;
            required /= 3600;
        }
    }
    // Points beyond the goal are cut off, so 140 of 100 reads "100/100" and still counts as
    // reached.
    cell->setup(item, required, std::min(points, required));
    return cell;
}

void AchievementsScene::cellTouched(TableView*, TableCell* touched) {
    if (popupShown()) return;
    auto* cell = dynamic_cast<AchievementsCell*>(touched);
    if (!cell || !cell->isAchievementAchieved()) return;
    AchievementPopup* popup =
        AchievementPopup::createWithAchievement(cell->getAchievement(), AchievementPopup::kCompletedHeadline);
    if (!popup) return;
    // popupShown looks for this tag among the layer's children; as long as it finds one, further
    // row taps, back and close are ignored.
    popup->setTag(kPopupTag);
    popup->appearOnParent(this, kPopupZ);
}
