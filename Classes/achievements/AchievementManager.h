#pragma once
// The catalogue of achievements and their grants: a grant pays the coins once, records the achievement as
// received, and queues its popup in a scene's notification queue.
#include <memory>
#include <string>
#include <vector>

#include "achievements/AchievementItem.h"

class NotificationCenter;

class AchievementManager {
public:
    static constexpr const char* kCatalogueFile = "Zumira-Achievements.xml";

    static AchievementManager* sharedInstance();
    // Forgets the manager, so that the next sharedInstance reads the catalogue again.
    static void discardInstance();

    void loadAchievements();
    // Loads from catalogue text, for the loader and for checking a catalogue.
    void loadAchievementsFromText(const std::string& text);

    std::vector<AchievementItem> filteredAchievementItems(const std::string& category,
                                                          const std::string& subcategory) const;
    // The picture of the first achievement the file lists for the subcategory.
    std::string imagForSubcategory(const std::string& category, const std::string& subcategory) const;
    AchievementItem achievementWithId(int id) const;

    void increaseStats(AchievementItem item);
    void saveAchievement(AchievementItem item);
    bool isAcvievementReceived(AchievementItem item) const;
    // Unless received: marks it received and queues its popup; lastPopupShown tells whether one was queued.
    void showPopup(AchievementItem item, NotificationCenter* queue);
    // The same with a popup that closes by itself over a game.
    void showPopupInGame(AchievementItem item, NotificationCenter* queue);

    // Pays and shows, at once, every id of one report that the catalogue holds; returns the title of the last id
    // with a catalogue entry, which becomes the kitten's, or empty when none has one.
    std::string grant(const std::vector<int>& ids, NotificationCenter* queue, bool inGame = false);

    // The catalogue in the reverse of the file's order, so a duplicated id finds its later entry.
    std::vector<AchievementItem> achievements;
    std::vector<std::string> categories;                  // in the order the file first names them
    std::vector<std::vector<std::string>> subcategories;  // per category, in the file's order
    bool lastPopupShown = false;

private:
    AchievementManager();
    void queuePopup(const AchievementItem& item, NotificationCenter* queue, bool inGame);
};
