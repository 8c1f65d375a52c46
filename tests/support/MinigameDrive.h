#pragma once
// What the tests of the minigames read and press alike in the frame around each game: the words of its end
// label, and a press of one of its buttons or of the OK of the achievement popups shown over it.
#include <string>

#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "minigames/frame/MinigameFrame.h"
#include "support/GameDrive.h"

namespace support {

class MinigameDrive : public GameDrive {
protected:
    // The words of the end label ("Game Over", "Game complete!") over that game, or over the running one;
    // empty while none is shown.
    static std::string label(const MinigameFrame* game) {
        auto* text = game ? dynamic_cast<engine::Label*>(game->childByTag(MinigameFrame::kTagLabel)) : nullptr;
        return text ? text->string() : "";
    }
    std::string label() const { return label(screen<MinigameFrame>()); }
    // A press of one of the frame's buttons (back, level, OK) at its place.
    void pressButton(engine::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
    }
    // Closes the achievement popups that hold the game, by their OK buttons, as a player would: `most` of them
    // at the most, `pause` seconds apart.
    void closePopups(int most = 6, float pause = 0.8f) {
        for (int i = 0; i < most && shows("small_okbutton.png"); ++i) {
            tap("small_okbutton.png");
            wait(pause);
        }
    }
};

}  // namespace support
