/*
 * Keeps the achievement catalogue parsed from XML and turns reached ids into coins, a stored
 * record and a popup. Loading fills achievements, categories and subcategories together, and the
 * lookups scan achievements in the reversed order that loading leaves. The flag stored per id is
 * what makes a second grant pay and show nothing, so grant has to pay the coins before queuePopup
 * sets it.
 */
#include "achievements/AchievementManager.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include "achievements/AchievementPopup.h"
#include "app/GameManager.h"
#include "app/TextUtils.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "pet/Pet.h"
#include "ui/NotificationCenter.h"

namespace {

std::unique_ptr<AchievementManager>& instance() {
    static std::unique_ptr<AchievementManager> manager;
    return manager;
}

std::string receivedKey(int id) {
    return util::to_string(id);
}

}  // namespace

AchievementManager* AchievementManager::sharedInstance() {
    if (!instance()) instance().reset(new AchievementManager());
    return instance().get();
}

void AchievementManager::discardInstance() {
    instance().reset();
}

AchievementManager::AchievementManager() {
    loadAchievements();
}

void AchievementManager::loadAchievements() {
    loadAchievementsFromText(util::readFile(kCatalogueFile));
}

// The three lists are emptied before the text is looked at, so empty or malformed text leaves an
// empty catalogue, not the previous one.
void AchievementManager::loadAchievementsFromText(const std::string& text) {
    achievements.clear();
    categories.clear();
    subcategories.clear();
    pugi::xml_document document;
    if (text.empty() || !document.load_buffer(text.data(), text.size())) return;
    for (pugi::xml_node child : document.first_child().children()) {
        if (child.type() != pugi::node_element) continue;
        AchievementItem item;
        item.category = child.attribute("category").value();
        item.subcategory = child.attribute("subcategory").value();
        item.title = child.attribute("title").value();
        item.description = child.attribute("description").value();
        item.reward = util::stoi(child.attribute("reward").value());
        item.image = child.attribute("image").value();
        item.id = util::stoi(child.attribute("id").value());
        achievements.push_back(item);
        if (item.category.empty()) continue;
        auto at = std::find(categories.begin(), categories.end(), item.category);
        if (at == categories.end()) {
            categories.push_back(item.category);
            subcategories.emplace_back();
            // push_back may have moved the list's storage, so the iterator is taken afresh; its
            // offset is the index shared by categories and subcategories.
            at = categories.end() - 1;
        }
        auto& names = subcategories[std::size_t(at - categories.begin())];
        if (std::find(names.begin(), names.end(), item.subcategory) == names.end()) names.push_back(item.subcategory);
    }
    std::reverse(achievements.begin(), achievements.end());
}

std::vector<AchievementItem> AchievementManager::filteredAchievementItems(const std::string& category,
                                                                          const std::string& subcategory) const {
    std::vector<AchievementItem> found;
    for (const auto& item : achievements)
        if (item.category == category && item.subcategory == subcategory) found.push_back(item);
    return found;
}

// The loop has no early exit: the last match in the reversed list is the file's first. With A then
// B in the file, achievements holds B, A, and A's picture is what remains. No match gives an empty
// string.
std::string AchievementManager::imagForSubcategory(const std::string& category, const std::string& subcategory) const {
    std::string image;
    for (const auto& item : achievements)
        if (item.category == category && item.subcategory == subcategory) image = item.image;
    return image;
}

AchievementItem AchievementManager::achievementWithId(int id) const {
    for (const auto& item : achievements)
        if (item.id == id) return item;
    return AchievementItem{};
}

// Pays nothing once the flag is set but does not set it: two calls without saveAchievement between
// them would pay twice.
void AchievementManager::increaseStats(AchievementItem item) {
    if (isAcvievementReceived(item)) return;
    storeCoins(float(GameManager::getInstance()->money + item.reward));
}

void AchievementManager::saveAchievement(AchievementItem item) {
    engine::store::setBool(receivedKey(item.id), true);
    engine::store::flush();
}

bool AchievementManager::isAcvievementReceived(AchievementItem item) const {
    return engine::store::getBool(receivedKey(item.id), false);
}

void AchievementManager::showPopup(AchievementItem item, NotificationCenter* queue) {
    queuePopup(item, queue, false);
}

void AchievementManager::showPopupInGame(AchievementItem item, NotificationCenter* queue) {
    queuePopup(item, queue, true);
}

void AchievementManager::queuePopup(const AchievementItem& item, NotificationCenter* queue, bool inGame) {
    if (isAcvievementReceived(item)) {
        lastPopupShown = false;
        return;
    }
    // The record is written before the popup is built, so an achievement whose popup cannot be
    // made or queued still counts as received.
    saveAchievement(item);
    AchievementPopup* popup = AchievementPopup::createWithAchievement(item);
    // Without a popup, or a queue to show it in, nothing waits on screen, and no game may pause for it.
    lastPopupShown = popup && queue;
    if (!lastPopupShown) return;
    if (inGame) {
        popup->setAutoclose();
        popup->setSemitransparent();
        queue->pushStaticAutoCollapse(popup);
    } else {
        queue->pushStatic(popup);
    }
}

std::string AchievementManager::grant(const std::vector<int>& ids, NotificationCenter* queue, bool inGame) {
    for (int id : ids) {
        AchievementItem item = achievementWithId(id);
        // Single-id reports give -1 for nothing reached; that id, like one the catalogue lacks, is
        // skipped and leaves lastPopupShown as it was.
        if (item.id <= 0) continue;
        increaseStats(item);
        queuePopup(item, queue, inGame);
    }
    if (ids.empty()) return {};
    // The last id alone decides the title, whether or not it was granted just now. For ids {7,
    // 999} with 999 not in the catalogue the result is empty, though 7 was handled above.
    AchievementItem last = achievementWithId(ids.back());
    return last.id > 0 ? last.title : std::string();
}
