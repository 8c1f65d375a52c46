/*
 * Places menu children by hand and narrows where menus take touches or draw. The two layout
 * methods walk the children in order, so child order decides an item's row and place; they keep no
 * record of the layout, so a changed menu must be aligned again. The touch filter and the clip
 * both wrap the base menu's own handling.
 */
#include "ui/MenuExtension.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

void MenuExtension::alignByRows(int perRow, Vec2 start, float padding) {
    if (!ENGINE_CHECK(perRow > 0, "a row must hold at least one item")) perRow = 1;
    float y = start.y;
    int i = 0;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item) {
            ++i;
            continue;
        }
        item->setAnchor({0, 0});
        const Size size = item->contentSize();
        const float x = start.x + float(i % perRow) * (size.width + padding);
        // The drop uses the height of the item that opens the new row; with 3 per row, items 3 and
        // 6 open rows.
        if (i > 0 && i % perRow == 0) y -= size.height + padding;
        item->setPosition({x, y});
        ++i;
    }
}

void MenuForScrollViewEx::alignItemsInColumnsWithArray(const std::vector<int>& rows, float padding) {
    const float width = contentSize().width;
    // Heights are whole points, as the rows are stacked.
    auto whole = [](float h) { return std::isnan(h) ? 0 : int(h); };
    // Each row adds one padding, so starting one short counts only the gaps between rows: two rows
    // 40 high with padding 10 give 90, and the first row's top lies at 45.
    int total = -int(padding);
    {
        std::size_t row = 0;
        int tallest = 0, placed = 0;
        for (Node* child : children()) {
            if (!ENGINE_CHECK(row < rows.size(), "") || !ENGINE_CHECK(rows[row] > 0, "")) break;
            tallest = std::max(tallest, whole(child->contentSize().height));
            if (++placed >= rows[row]) {
                total += tallest + int(padding);
                placed = 0, tallest = 0, ++row;
            }
        }
        ENGINE_CHECK(placed == 0, "");
    }
    std::size_t row = 0;
    int tallest = 0, placed = 0;
    float y = float(total / 2), x = 0, step = 0;
    for (Node* child : children()) {
        // A list that runs short leaves the remaining items where they are.
        if (row >= rows.size() || rows[row] <= 0) break;
        if (placed == 0) {
            // Two items in a width of 300 get a step of 100 and stand at 100 and 200, which is -50
            // and 50 from the centre.
            step = width / float(rows[row] + 1);
            x = step;
        }
        tallest = std::max(tallest, whole(child->contentSize().height));
        child->setPosition({x - width / 2, y - child->contentSize().height / 2});
        x += step;
        if (++placed >= rows[row]) {
            y -= float(tallest) + padding;
            placed = 0, tallest = 0, ++row;
        }
    }
}

bool MenuForScrollViewEx::touchBegan(Touch* touch) {
    const Rect valid = validTouchRect;
    if (valid.size.width != 0 && valid.size.height != 0 && !valid.contains(touch->location())) return false;
    return Menu::touchBegan(touch);
}

void ClippingMenu::visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) {
    const Size window = Director::shared().winSize();
    renderer.pushClip({{0.1f * window.width, 0}, {0.8f * window.width, window.height}});
    Menu::visit(renderer, parentToWorld, parentDirty);
    // Left pushed, the clip would also cut whatever is drawn next.
    renderer.popClip();
}
