#pragma once
// The shop, laid over the home screen while it keeps running: five pages under one frame of coins, arrows and
// a close button. It takes no touches of its own; the home screen hands it where each touch begins.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "shop/ShopCategoryView.h"
#include "shop/ShopTableView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class NewShopScene : public engine::Layer, public ShopCategoryDelegate {
public:
    static constexpr int kPageTagBase = 700, kFooterTitleTag = 707, kFooterPictureTag = 708;
    static constexpr int kHeaderTag = 11, kCloseMenuTag = 1100, kGridTag = 2000;
    static constexpr int kHeaderZ = 11, kMenuZ = 1100, kGridZ = 2000;
    static constexpr const char* kLastPageKey = "lastShoppage";

    static NewShopScene* create() { return engine::create<NewShopScene>(); }
    ~NewShopScene() override;
    bool init() override;
    virtual void addHud();

    void changeTable();
    void goRightHandle(engine::Object* sender);
    void goLeftHandle(engine::Object* sender);
    void closeShopActionHandle(engine::Object* sender);
    void updateMoney();
    void updateAllTables();
    void buttonCategoryOnClick(int type, int index, const std::string& name) override;

    bool touchBegan(engine::Touch* touch) override;
    void onEnter() override;
    void onExit() override;

    int getCurrentPage() const { return currentPage; }
    ShopTableView* page(int number) const;
    ShopCategoryView* getCategoryView() const { return categoryView; }
    engine::Label* getCoinCounter() const { return coinCounter; }
    engine::NodeInfo info() const override { return {"NewShopScene"}; }

private:
    bool atHome() const;

    std::array<engine::Ref<ShopTableView>, 5> pages;  // page numbers 2 to 6
    int currentPage = 2;
    int currentPageTag = 0;
    engine::Sprite* background = nullptr;
    ShopCategoryView* categoryView = nullptr;
    engine::Label* coinCounter = nullptr;
};
