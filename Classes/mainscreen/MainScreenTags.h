#pragma once
// Node tags, action tags and z-orders of the home screen; the shop, the dialogs and the tests find nodes by them.
namespace mainscreen {

enum Tag : int {
    kTagMainMenu = 15001,
    kTagFoodButton = 15002,
    kTagPlaceButton = 15003,
    kTagStatsPanel = 15004,
    kTagPetButton = 15005,
    kTagShopButton = 15006,
    kTagActionsButton = 15007,
    kTagDressingToggle = 15008,
    kTagHeadOverlay = 10001,
    kTagCat = 33333,
    kTagShop = 12345,
    kTagGameChooser = 12445,
    kTagSnapshotDialog = 12446,
    kTagBlackOverlay = 12545,
    kTagNotificationButton = 1785,
    kTagLeftBackgroundArrow = 20021,
    kTagRightBackgroundArrow = 20022,
    kTagTitleLabel = 170,
    kTagCountLabel = 100,
    // The bottom menu's drop-downs hang under their button or item as kTagDropDown, the groom row under its item
    // as kTagGroomItem. The goods' and the tools' own buttons take the tags of their rows in Goods.h.
    kTagDropDown = 100,
    kTagCannedItem = 20001,
    kTagSnacksItem = 20004,
    kTagDrinkItem = 20007,
    kTagGroomItem = 50,
    kTagMedicineItem = 100,
    kTagSetupItem = 20012,
    kTagLevelsItem = 20013,
    kTagGamesItem = 20014,
};

enum Z : int {
    kZBackgroundArrows = 6,
    kZBackground = 100,
    kZCat = 600,
    kZOverlays = 600,
    kZRoomArrows = 600,
    kZFloatingLabels = 601,
    kZPads = 700,
    kZMenus = 900,
    kZDialogs = 900,
    kZShop = 2000,
    kZConfirmations = 9000,
};

// The running change of place or background.
constexpr int kActionTagBackgroundChange = 30017;
// Which floating label showStatsGrowingAnimation shows.
constexpr int kGrowingExperience = 20023;
constexpr int kGrowingCoins = 20024;

}  // namespace mainscreen
