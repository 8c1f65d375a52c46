// The shop's and the achievements' catalogues: any text gives catalogues that the screens can ask anything.
#include "Fuzz.h"
#include "achievements/AchievementManager.h"
#include "app/ShopItems.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::folder();
    if (size == 0) return 0;
    const std::string xml(fuzz::text(data + 1, size - 1));
    if (data[0] & 1) {
        ShopItems shop(xml);
        for (int id : {0, 1, 101, 205, 301, 1001, 5001, -1}) {
            shop.getItemWithId(id);
            shop.getFoodItemWithId(id);
            shop.getMedicItemWithId(id);
            shop.getClothesItemWithId(id);
        }
        shop.updateSlots();
    } else {
        AchievementManager::discardInstance();
        AchievementManager::sharedInstance()->loadAchievementsFromText(xml);
    }
    return 0;
}
