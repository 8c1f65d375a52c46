#pragma once
// A vertical list of cells over a scroll view. It asks its data source for the cells it shows and reuses the
// ones that scroll out of sight. A cell's button may rebuild its own cell from its callback.
#include <deque>
#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

// One row of a list; the list places it and tells it its index.
class TableCell : public Node {
public:
    static TableCell* create() { return engine::create<TableCell>(); }
    int index() const { return index_; }
    NodeInfo info() const override { return {"TableCell"}; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCells(TableView* table) = 0;
    // Only the height counts in a vertical list.
    virtual Size cellSize(TableView* table, int index) = 0;
    // The cell to show at an index: one from table->reusableCell() filled again, or a new one.
    virtual TableCell* cellAt(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap on a cell that did not scroll the list.
    virtual void cellTouched(TableView* /*table*/, TableCell* /*cell*/) {}
};

// Index 0 at the top of the list, or at its bottom.
enum class FillOrder { TopDown, BottomUp };

class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* source, Size viewSize) {
        return engine::create<TableView>(source, viewSize);
    }
    using ScrollView::init;
    bool init(TableViewDataSource* source, Size viewSize);
    ~TableView() override;

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    void setDelegate(TableViewDelegate* delegate);
    void setFillOrder(FillOrder order);
    FillOrder fillOrder() const { return order_; }

    // Asks the data source again for everything and shows the top of the list.
    void reload();
    // Builds the cell at an index again, if it is on screen.
    void rebuildCell(int index);
    // The cell on screen at an index, or null.
    TableCell* shownCell(int index) const;
    // A cell that scrolled out of sight, for the data source to fill again; null when there is none.
    TableCell* reusableCell();
    int numberOfCells() const { return int(sizes_.size()); }

    void touchEnded(Touch* touch) override;
    NodeInfo info() const override { return {"TableView"}; }

protected:
    void offsetChanged() override;

private:
    // Where cell i stands in the container: its bottom edge.
    float cellY(int index) const;
    void showVisibleCells();
    void recycle(int index);
    void showCell(int index);
    TableCell* cellUnder(Vec2 world) const;

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder order_ = FillOrder::TopDown;
    std::vector<float> sizes_, starts_;  // heights, and each cell's distance from the list's first end
    float total_ = 0;
    std::map<int, Ref<TableCell>> shown_;
    std::deque<Ref<TableCell>> free_;
    bool updating_ = false;
};

}  // namespace engine
