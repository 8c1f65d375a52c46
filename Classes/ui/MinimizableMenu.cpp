/*
 * Fits a grid of items into the room its parent leaves, then shows and hides it by scaling and
 * fading. The pad and the item menu are children that follow this node's size through
 * setContentSize. needsLayout starts the fitting, which may repeat with a smaller size and ends
 * with the menu hidden; maximize and minimize then replay two actions built once in init.
 */
#include "ui/MinimizableMenu.h"

#include <cmath>

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "ui/UiStyle.h"

using namespace engine;

namespace {
constexpr std::uint8_t kPadOpacity = 100;
// Fitting to the parent converges in two passes; this only guards against a parent of no size.
constexpr int kMostLayoutPasses = 8;
}  // namespace

bool MinimizableMenu::init(std::vector<MenuItem*> items, float gap) {
    if (!Node::init()) return false;
    const float a = float(kPictureDensityFactor);
    ENGINE_CHECK(!items.empty(), "an array of menu items is a mandatory argument");
    for (MenuItem* item : items) {
        if (ENGINE_CHECK(item, "element type is wrong!")) menuItems.emplace_back(item);
    }
    std::vector<MenuItem*> kept;
    for (auto& item : menuItems) kept.push_back(item);
    itemMenu = MenuExtension::create(kept);
    itemMenu->setAnchor({0.5f, 0.5f});
    itemMenu->setScale(SCALE);

    padding = gap;
    backgroundPad = NineSliceSprite::create(uiStyle::kBlackPadPicture, Rect{{6 * a, 6 * a}, {52 * a, 52 * a}});
    backgroundPad->setOpacity(kPadOpacity);
    backgroundPad->setScale(SCALE);
    backgroundPad->setAnchor({0.5f, 0.5f});
    backgroundPad->setPosition({0, 0});

    addChild(backgroundPad);
    addChild(itemMenu);
    // Comes after the pad and the item menu exist, because the override sizes them too.
    setContentSize(winSize);
    setAnchor({0, 0});
    // Lets the fades run on this node reach the pad and the items.
    setCascadeOpacity(true);

    maximizeAction = spawn({scaleTo(kScaleTime, 1), fadeIn(kScaleTime)});
    maximizeAction->setTag(kMaximizeActionTag);
    minimizeAction =
        sequence({spawn({scaleTo(kScaleTime, 0), fadeOut(kScaleTime)}), call([this] { cleanUnusedTextures(); })});
    minimizeAction->setTag(kMinimizeActionTag);
    return true;
}

MinimizableMenu::~MinimizableMenu() {
    stopAllActions();
    unscheduleAll();
    removeAllChildren(true);
    textures::purgeUnused();
}

void MinimizableMenu::setContentSize(Size size) {
    if (backgroundPad) {
        backgroundPad->setContentSize(size);
        backgroundPad->setPosition({size.width / 2, size.height / 2});
    }
    if (itemMenu) {
        itemMenu->setContentSize(size);
        itemMenu->setPosition({0, 0});
    }
    Node::setContentSize(size);
}

void MinimizableMenu::needsLayout() {
    layout(0);
}

void MinimizableMenu::layout(int depth) {
    const float p = padding;
    if (itemMenu && !menuItems.empty()) {
        const Size own = contentSize();
        const Size item = menuItems.front()->contentSize();
        // With width 340, padding 10 and items 100 wide, 320 / 100 gives 3 columns; 7 items then
        // need 3 rows.
        int columns = item.width > 0 ? int((own.width - 2 * p) / item.width) : 0;
        // Not even one item fits: still one column, so that every item has a place.
        if (columns < 1) columns = 1;
        itemMenu->alignByRows(columns, {p, own.height - p - item.height}, p);
        const int rows = int(std::ceil(float(menuItems.size()) / float(columns)));
        const float width = float(columns) * item.width + 2 * p;
        if (width < own.width) Node::setContentSize({width, contentSize().height});
        const float height = float(rows) * item.width + 2 * p;
        if (height < contentSize().height) Node::setContentSize({contentSize().width, height});
    }
    Node* holder = parent();
    if (!holder) return;
    const Size room = holder->contentSize();
    const Vec2 at = position();
    Size size = contentSize();
    const bool right = at.x > room.width * 0.5f;
    // In the right half the menu grows leftwards from its position, so the edge to watch is the
    // parent's left one.
    setAnchor(right ? Vec2{1, 0} : Vec2{0, 0});
    bool overflow = false, taller = false;
    if (!right && at.x + size.width > room.width) {
        size.width = room.width - at.x;
        overflow = true;
    } else if (right && at.x - size.width < 0) {
        // At position 400 with width 450 the left edge would be at -50, so the width becomes 400.
        size.width = at.x;
        overflow = true;
    }
    if (at.y + size.height > room.height) {
        size.height = room.height - at.y;
        taller = true;
    }
    if ((overflow || taller) && depth < kMostLayoutPasses) {
        setContentSize(size);
        // A narrower menu may hold fewer columns and so need more rows, hence a full new pass.
        // Hiding is left to the last pass.
        layout(depth + 1);
        return;
    }
    // The state that maximize grows from.
    setOpacity(0);
    setScale(0);
    minimized = true;
}

// A repeated call lets a running shrink finish; a running growth is stopped, since both drive
// scale and opacity. The flag flips at the start, not when the animation ends.
void MinimizableMenu::minimize() {
    if (!parent() || actionByTag(kMinimizeActionTag)) return;
    stopAllActions();
    run(minimizeAction);
    minimized = true;
}

void MinimizableMenu::maximize() {
    if (!parent() || actionByTag(kMaximizeActionTag)) return;
    stopAllActions();
    run(maximizeAction);
    minimized = false;
}

void MinimizableMenu::cleanUnusedTextures() {
    textures::purgeUnused();
}

void MinimizableMenu::setMenuItems(std::vector<MenuItem*> items) {
    std::vector<Ref<MenuItem>> next;
    for (MenuItem* item : items)
        if (item) next.emplace_back(item);
    // The new references are held before the old children go, so an item in both lists outlives
    // the removal.
    menuItems = std::move(next);
    if (!itemMenu) return;
    itemMenu->removeAllChildren(true);
    for (auto& item : menuItems) itemMenu->addChild(item);
}
