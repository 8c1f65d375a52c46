/*
 * Looks up a page's entry, picks the page to open on and steps the arrows round the ring, skipping
 * pages not offered away from home.
 */
#include "shop/ShopPages.h"

namespace shoppages {

const PageLook& look(int page) {
    for (const PageLook& each : kPages)
        if (each.page == page) return each;
    return kPages.front();
}

int startPage(int stored, bool atHome) {
    const int page = stored >= kFirst && stored <= kLast ? stored : int(kDecorationsPage);
    if (!atHome && !look(page).offeredAway) return kFoodPage;
    return page;
}

namespace {
int step(int page, bool atHome, int by) {
    const int count = kLast - kFirst + 1;
    for (int tries = 0; tries < count; ++tries) {
        // Adding count again keeps the remainder positive: back from page 2 gives -1, then 4, so
        // page 6.
        page = kFirst + ((page - kFirst + by) % count + count) % count;
        if (atHome || look(page).offeredAway) return page;
    }
    return page;
}
}  // namespace

int nextPage(int page, bool atHome) {
    return step(page, atHome, 1);
}
int previousPage(int page, bool atHome) {
    return step(page, atHome, -1);
}

}  // namespace shoppages
