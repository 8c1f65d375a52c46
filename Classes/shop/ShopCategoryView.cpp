/*
 * Shows a grid of category icons with captions and reports which one was touched. generalInit
 * builds a fixed number of slots once, each with a backing, an icon and a caption found again by
 * tag; updateWithItems then fills as many as there are names and hides the rest. tableType decides
 * which pictures are used, so it must be set before the names are handed over. A touch goes from
 * handleTouchEvent to menuButtonHandle, which tells the delegate the type, the slot and the name.
 */
#include "shop/ShopCategoryView.h"

#include "achievements/AchievementManager.h"
#include "app/Globals.h"
#include "app/MySoundManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Fills the slots until names arrive, and stands in for positions beyond the end of a picture
// table.
constexpr const char* kPlaceholderIcon = "shop/FURNITURE/chairs/chair graphics0001.png";
constexpr const char* kBacking = "shop/empty_icon.png";
constexpr const char* kWideFont = "fonts/ProximaNova-Black.ttf";
constexpr const char* kFont = "fonts/proximanovabold.ttf";

// The pictures go by position: the shop's catalogue lists its categories in this order.
constexpr const char* kFurnitureIcons[] = {
    "shop/FURNITURE/ceiling colors/001.png",
    "shop/FURNITURE/ceiling lamps/001.png",
    "room/ceiling/ceiling styles/ceiling1.png",
    "shop/FURNITURE/beds/bed graphics0001.png",
    "shop/FURNITURE/bookshelves/bookshelves graphics0001.png",
    "shop/FURNITURE/wardrobe/wardrobe graphics001.png",
    "shop/FURNITURE/carpets/carpet graphics001.png",
    "shop/FURNITURE/couches/couch graphics001.png",
    "shop/FURNITURE/chairs/chair graphics0001.png",
    "shop/FURNITURE/plants/plants graphics0001.png",
    "shop/FURNITURE/tables/tables graphics0001.png",
    "shop/FURNITURE/drawers/drawers graphics0001.png",
    "shop/FURNITURE/wallpapers/001.png",
    "shop/FURNITURE/windows/windows graphics0001.png",
    "shop/FURNITURE/paintings/paintings graphics0001.png",
};
constexpr const char* kClothesIcons[] = {
    "dressing/cat dress icons/_icon_body_1.png",    "dressing/cat dress icons/_icon_feet_0.png",
    "dressing/cat dress icons/_icon_glasses_0.png", "dressing/cat dress icons/_icon_neck_0.png",
    "dressing/cat dress icons/_icon_head_0.png",    "dressing/cat dress icons/_icon_tail_0.png",
};
constexpr const char* kAchievementIcons[] = {
    "achievements/food/eat/01.png",     "achievements/moves/catch/01.png",         "achievements/groom/01.png",
    "achievements/Heal/01.png",         "achievements/Location/home/01.png",       "achievements/playing/01.png",
    "achievements/clothes/head/01.png", "achievements/decorations/ceiling/01.png", "achievements/games/whack/01.png",
    "achievements/secret/01.png",
};

// Until the shop's own pictures are there, a slot waits empty instead of asking for a missing file.
Sprite* pictureOrEmpty(const char* name) {
    // An empty sprite may have no width, so code that scales by the width has to test it first.
    return engine::files::exists(engine::files::fullPath(name)) ? Sprite::create(name) : Sprite::create();
}

// These two widths select the tablet layout; any other window is laid out as a phone.
bool isWide(Size window) {
    return window.width == 768 || window.width == 1536;
}

template <std::size_t N>
std::string at(const char* const (&table)[N], int position) {
    // The table's length comes from its type, so adding a picture needs no change here. The
    // furniture table has 15 entries: position 14 gives the last one, while 15 or -1 gives the
    // placeholder.
    return position >= 0 && position < int(N) ? table[position] : kPlaceholderIcon;
}

}  // namespace

ShopCategoryView* ShopCategoryView::create(int columns) {
    auto* view = engine::create<ShopCategoryView>();
    if (view && !view->generalInit(columns)) return nullptr;
    return view;
}

bool ShopCategoryView::generalInit(int columnCount) {
    const float W = float(int(winSize.width)), H = float(int(winSize.height));
    const bool wide = isWide(winSize);
    // Zero or a negative count falls back to four, which also keeps the divisions below valid.
    columns = columnCount > 0 ? columnCount : 4;
    icons.clear();
    const bool four = columns == 4;
    const float iconSize = wide ? W * 0.15625f : W * (four ? 0.1875f : 0.28125f);
    const int columnStep = int(W * (wide ? 0.8f : 0.86f) / float(columns));
    // The tablet's three-column rows close up by a gap drawn for the small tablet, in step with its width: at a
    // fixed 30 the large tablet's bottom row would reach the bar below the grid.
    const int tabletGap = int(30 * W / 768);
    // With three columns, a tablet 768 wide gets 204 - 30 = 174 and one 1536 wide gets 409 - 60 =
    // 349.
    const int rowStep =
        wide ? (four ? columnStep : columnStep - tabletGap) : (four ? columnStep + 15 : columnStep - 22);
    const float xShift = W * 0.41f, yShift = W / 64;
    // A phone's captions grow with its width as the icons do: at a fixed 19 a large phone showed them at half the
    // share of the screen that the small one does, too small to read.
    const float captionSize = (wide ? (winSize.height > 1024 ? 32.f : 24.f) : 19.f * SCALE_X) * 4 / float(columns);
    // On a phone the larger three-column icons take the smaller share, and the captions hang
    // equally low: at a width of 320, 90 * 0.4 and 60 * 0.6 are both 36.
    const float captionDrop = iconSize * (columns == 3 ? 0.4f : 0.6f);
    for (int i = 0; i < kSlots; ++i) {
        // Slots run left to right, then down: with four columns slot 5 is the second in the second
        // row.
        const int c = i % columns, r = i / columns;
        const float x = W * 0.5f + iconSize / 2 - xShift + float(c * columnStep);
        const float y = H * 0.5f - (float(r) + 0.5f) * float(rowStep) + H * 0.33f - yShift;
        // The text only holds the place until updateWithItems sets the real name.
        auto* caption = Label::create("Wardrobes", wide ? kWideFont : kFont, captionSize);
        if (wide || columns <= 3) caption->enableStroke({0, 0, 0, 255}, 1);
        caption->setAnchor({0.5f, 0.5f});
        caption->setPosition({x, y - captionDrop});
        addChild(caption, 3, kCaptionTag + i);

        auto* icon = pictureOrEmpty(kPlaceholderIcon);
        icon->setPosition({x, y});
        const float width = icon->contentSize().width;
        icon->setScale(width > 0 ? iconSize / width : 1.f);
        icon->setAnchor({0.5f, 0.5f});
        icons.push_back(icon);
        auto* backing = pictureOrEmpty(kBacking);
        backing->setScale(icon->scaleX(), icon->scaleY());
        backing->setAnchor(icon->anchor());
        backing->setPosition(icon->position());
        // The backing lies under the icon and the caption over both. The tag offset equals the
        // index in icons, and menuButtonHandle relies on it to get back to the slot.
        addChild(icon, 2, kIconTag + i);
        addChild(backing, 1, kBackingTag + i);
    }
    return true;
}

void ShopCategoryView::updateWithItems(std::vector<std::string> items) {
    names = std::move(items);
    const float target = float(int(winSize.width * (isWide(winSize) ? 0.15625f : 0.1875f)));
    for (int i = 0; i < kSlots; ++i) {
        Sprite* icon = icons[std::size_t(i)];
        Node* backing = childByTag(kBackingTag + i);
        auto* caption = dynamic_cast<Label*>(childByTag(kCaptionTag + i));
        // Names beyond kSlots are kept but get no slot; missing ones hide theirs, which also takes
        // it out of touch handling.
        const bool shown = i < int(names.size());
        icon->setVisible(shown);
        if (caption) caption->setVisible(shown);
        if (!shown) {
            if (backing) backing->setVisible(false);
            continue;
        }
        icon->setAnchor({0.5f, 0.5f});
        std::string picture = getIconAtPos(tableType, i);
        // A picture that is not there leaves the icon as it was.
        if (!picture.empty() && engine::files::exists(engine::files::fullPath(picture)))
            if (Texture* texture = textures::load(picture))
                icon->setFrame(SpriteFrame::create(texture, {{0, 0}, texture->pixelSize()}));
        // Clothes pictures get a backing, and so does the third furniture slot, the ceiling
        // styles. Their icons are drawn at nine tenths, 54 instead of 60 on a phone 320 wide.
        const bool backed = tableType == kClothes || (tableType == kFurniture && i == 2);
        if (backing) backing->setVisible(backed);
        // Read after the frame was changed, because the new picture may have another width.
        const float width = icon->contentSize().width;
        if (width > 0) icon->setScale((backed ? 0.9f * target : target) / width);
        // Only the caption is shortened. names keeps "Ceiling Lamps", and that is what the
        // delegate receives.
        if (caption) caption->setString(names[std::size_t(i)] == "Ceiling Lamps" ? "Lamps" : names[std::size_t(i)]);
    }
}

// Types from kAchievementSubcategories upwards carry the category in the number itself: two above
// it means categories[2]. An empty result makes updateWithItems leave the icon as it was.
std::string ShopCategoryView::getIconAtPos(int type, int position) {
    if (type == kFurniture) return at(kFurnitureIcons, position);
    if (type == kClothes) return at(kClothesIcons, position);
    if (type == kAchievementCategories) return at(kAchievementIcons, position);
    if (type < kAchievementSubcategories) return {};
    const AchievementManager* manager = AchievementManager::sharedInstance();
    const std::size_t n = std::size_t(type - kAchievementSubcategories);
    // The tests run in this order so that subcategories is indexed only after n has passed; it
    // must therefore have an entry for every category.
    if (n >= manager->categories.size() || position < 0 || std::size_t(position) >= manager->subcategories[n].size())
        return {};
    return manager->imagForSubcategory(manager->categories[n], manager->subcategories[n][std::size_t(position)]);
}

bool ShopCategoryView::handleTouchEvent(Vec2 point) {
    for (Sprite* icon : icons) {
        if (!icon->visible()) continue;
        const Size s = icon->contentSize();
        const float w = s.width * icon->scaleX(), h = s.height * icon->scaleY();
        // The icons are placed relative to this view, so its position is added to match the touch
        // point. Scale and position of anything above the view are not taken into account.
        const Vec2 centre = icon->position() + position();
        // The icons are anchored at their centre, hence the half sizes; the edges count as hits.
        // An icon 60 wide centred at 58.8 answers from 28.8 to 88.8.
        if (point.x >= centre.x - w / 2 && point.x <= centre.x + w / 2 && point.y >= centre.y - h / 2 &&
            point.y <= centre.y + h / 2) {
            menuButtonHandle(icon);
            return true;
        }
    }
    return false;
}

void ShopCategoryView::menuButtonHandle(Node* sender) {
    if (!sender) return;
    const int slot = sender->tag() - kIconTag;
    // Placeholder slots have no name behind them and are refused here, as is a sender whose tag is
    // not an icon's.
    if (slot < 0 || slot >= int(names.size())) return;
    // A copy: the receiver may show other names in the grid before it is done with this one.
    const std::string name = names[std::size_t(slot)];
    if (delegate) delegate->buttonCategoryOnClick(tableType, slot, name);
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
}
