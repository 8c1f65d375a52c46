#pragma once
// The chooser of the seven minigames and the alarm clock. Each entry opens once the cat has reached its level;
// a locked one shows that level on a label.
#include <array>

#include "ui/PopupView.h"

namespace engine {
class Control;
class Label;
class MenuItem;
enum class ControlEvent;
}  // namespace engine
class MenuExtension;

// The menu of the chooser built last; the lock operations act on it.
extern MenuExtension* buttonsMenu;

struct GameEntry {
    int tag;
    const char* picture;
    const char* greyPicture;
    int openAbove;      // usable once the cat's level is above this
    const char* label;  // the lock's label, none for the first game
};

inline constexpr std::array<GameEntry, 8> kGameEntries{{
    {7801, "whack.png", "whack bw.png", 0, nullptr},
    {7802, "fish.png", "fish bw.png", 1, "Lv. 2"},
    {7804, "hero.png", "hero bw.png", 4, "Lv. 5"},
    {7807, "climb.png", "climb bw.png", 9, "Lv. 10"},
    {7808, "fall.png", "fall bw.png", 19, "Lv. 20"},
    {7809, "hang.png", "hang bw.png", 29, "Lv. 30"},
    {7806, "piano.png", "piano bw.png", 39, "Lv. 40"},
    {7803, "watch.png", "watch bw.png", 49, "Lv. 50"},
}};
// The alarm clock opens even when the cat is too tired to play.
inline constexpr int kAlarmClockTag = 7803;

class GamesPopup : public PopupView {
public:
    static GamesPopup* create();
    bool init() override;

    void loadResources();
    void unloadResources();
    // Disables every entry and shows every level label.
    void lockButtons();
    // Disables every entry and shows the labels of the entries above the level.
    void lockButtons(int level);
    // Enables the entries the level has reached and hides their labels.
    void unlockButtons(int level);
    void closeButtonHandle(engine::Control* sender, engine::ControlEvent event);
    void close();
    void gameChoosedButtonHandle(engine::MenuItem* sender);
    void onExit() override;

    engine::Label* levelLabel(int entry) const { return entry > 0 ? labels[entry - 1] : nullptr; }
    engine::NodeInfo info() const override { return {"GamesPopup"}; }

private:
    std::array<engine::Label*, 7> labels{};  // held by the popup's tree
};
