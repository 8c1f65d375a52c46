// The key-value store's file: any bytes load (unknown or damaged entries dropped), and the store that loaded
// them takes new values and saves.
#include <cstdlib>

#include "Fuzz.h"
#include "engine/storage/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put("store.plist", fuzz::text(data, size));
    engine::store::reload();
    for (const char* key : {"money", "moneyHash", "boughtFoodString", "numberOfRooms", "lastShoppage", "a"}) {
        engine::store::getBool(key);
        engine::store::getInt(key);
        engine::store::getFloat(key);
        engine::store::getString(key);
    }
    engine::store::setInt("money", 7);
    if (!engine::store::flush()) std::abort();
    engine::store::reload();
    if (engine::store::getInt("money") != 7) std::abort();
    return 0;
}
