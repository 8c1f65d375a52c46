/*
 * Shows a list with cells only for the rows that cross the window. reload measures every row into
 * starts_ and sizes_; after that a move of the container reaches showVisibleCells through
 * offsetChanged, which moves cells that left the window from shown_ to the free_ queue and asks
 * the data source for those that entered. The source can take queued cells back through
 * reusableCell.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool TableView::init(TableViewDataSource* source, Size viewSize) {
    if (!ScrollView::init(viewSize, nullptr)) return false;
    source_ = source;
    setDirection(ScrollDirection::Vertical);
    setRestsAtTop(true);
    reload();
    return true;
}

TableView::~TableView() = default;

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setFillOrder(FillOrder order) {
    if (order == order_) return;
    order_ = order;
    setRestsAtTop(order == FillOrder::TopDown);
    reload();
}

// Heights 10, 20 and 30 put cell 0 at 60 - 0 - 10 = 50 when filling downwards, and at 0 otherwise.
float TableView::cellY(int index) const {
    return order_ == FillOrder::TopDown ? total_ - starts_[index] - sizes_[index] : starts_[index];
}

void TableView::reload() {
    // Resizing and moving the container below can call offsetChanged; the flag keeps cells from
    // being built for an offset that is not final yet.
    updating_ = true;
    while (!shown_.empty()) recycle(shown_.begin()->first);
    sizes_.clear(), starts_.clear();
    total_ = 0;
    int count = source_ ? source_->numberOfCells(this) : 0;
    for (int i = 0; i < count; ++i) {
        float height = std::max(0.f, source_->cellSize(this, i).height);
        starts_.push_back(total_);
        sizes_.push_back(height);
        total_ += height;
    }
    setContainerSize({viewSize().width, total_});
    // Every reload shows the top of the list: cell 0 of one that fills downwards, the last of the other.
    setOffset(clampedOffset({0, lowestOffset().y}));
    updating_ = false;
    showVisibleCells();
}

void TableView::offsetChanged() {
    if (!updating_) showVisibleCells();
}

void TableView::showVisibleCells() {
    if (!source_) return;
    // An offset of -200 with a window 100 high shows the container from 200 to 300.
    float low = -offset().y, high = low + viewSize().height;
    auto visible = [&](int i) { return cellY(i) < high && cellY(i) + sizes_[i] > low; };
    // Collected first, since recycle erases from shown_, which this loop is still walking.
    std::vector<int> gone;
    for (auto& [index, cell] : shown_)
        if (index >= numberOfCells() || !visible(index)) gone.push_back(index);
    // Done before new cells are shown, so that the source finds these in the queue.
    for (int index : gone) recycle(index);
    for (int i = 0; i < numberOfCells(); ++i)
        if (visible(i) && !shown_.count(i)) showCell(i);
}

void TableView::recycle(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    Ref<TableCell> cell = it->second;
    shown_.erase(it);
    // Without clean-up: a cell keeps its actions and timers for the next time it is shown.
    if (cell->parent()) cell->removeFromParent(false);
    cell->index_ = -1;
    free_.push_back(cell);
}

void TableView::showCell(int index) {
    TableCell* cell = source_->cellAt(this, index);
    if (!ENGINE_CHECK(cell, "a table's data source must give a cell for every index")) return;
    Ref<TableCell> keep(cell);
    // A builder that made a fresh cell leaves the reused one in the queue; one that took it is shown here.
    std::erase_if(free_, [cell](const Ref<TableCell>& queued) { return queued.get() == cell; });
    cell->index_ = index;
    cell->setAnchor({0, 0});
    cell->setPosition({0, cellY(index)});
    if (cell->parent() != container()) {
        if (cell->parent()) cell->removeFromParent(false);
        container()->addChild(cell);
    }
    shown_[index] = cell;
}

// The row keeps its measured height; a new height needs reload. A row out of sight is left for
// showVisibleCells.
void TableView::rebuildCell(int index) {
    if (index < 0 || index >= numberOfCells()) return;
    bool wasShown = shown_.count(index) > 0;
    recycle(index);
    if (wasShown) showCell(index);
}

TableCell* TableView::shownCell(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

TableCell* TableView::reusableCell() {
    if (free_.empty()) return nullptr;
    TableCell* cell = free_.front().get();
    // The data source holds it only through the one it returns; the queue's hold ends here.
    cell->retain();
    cell->autorelease();
    // Drops the queue's hold, so it must follow the retain and autorelease that keep the cell
    // alive for the caller.
    free_.pop_front();
    return cell;
}

// A point on the edge between two cells belongs to the upper one, as the top of each cell is left
// out.
TableCell* TableView::cellUnder(Vec2 world) const {
    Vec2 local = container()->toNodeSpace(world);
    for (auto& [index, cell] : shown_)
        if (local.y >= cellY(index) && local.y < cellY(index) + sizes_[index]) return cell;
    return nullptr;
}

void TableView::touchEnded(Touch* touch) {
    // Worked out before ScrollView::touchEnded, which resets the tracked id to -1.
    bool tap = touch->id() == trackedTouch() && !touchScrolled() && viewRect().contains(touch->location());
    // Keeps the view alive for the call below, even if the delegate drops it in cellTouched.
    Ref<TableView> keep(this);
    if (tap && tableDelegate_)
        if (TableCell* cell = cellUnder(touch->location())) tableDelegate_->cellTouched(this, cell);
    ScrollView::touchEnded(touch);
}

}  // namespace engine
