#pragma once
// What the tests of the two scrolling games (the climb and the fall) do alike: enter the game at a level and
// wait until it plays, clear its course of everything but what a test puts there, and play on a clear course.
#include <algorithm>
#include <array>

#include "engine/render/Sprite.h"
#include "minigames/scroll/ScrollingGame.h"
#include "support/MinigameDrive.h"

namespace support {

// How one of the games is cleared: the key prefix of its records, the tags of its two course pieces, whether
// its owls are stopped as well as moved away, and whether the popups that come up meanwhile are closed.
struct ScrollCourse {
    const char* prefix;
    std::array<int, 2> pieceTags;
    bool groundsOwls;
    bool closesPopups;
};

template <class Game>
class ScrollDrive : public MinigameDrive {
protected:
    explicit ScrollDrive(ScrollCourse course) : course_(course) {}

    // Enters the game with these records and waits for the HP bar's fill, so that the level has started.
    Game* enter(int savedLevel = 0, engine::Size size = {640, 1136}) {
        return enterPlaying<Game>(course_.prefix, savedLevel, size);
    }
    Game* game() const { return screen<Game>(); }
    // Course piece 1 or 2, and the left (-1) or right (1) arrow, found by their tags.
    engine::Node* piece(int index) const { return game()->childByTag(course_.pieceTags[std::size_t(index - 1)]); }
    engine::Sprite* arrowButton(int side) const {
        const int tag = side < 0 ? ScrollingGame::kLeftArrowTag : ScrollingGame::kRightArrowTag;
        return dynamic_cast<engine::Sprite*>(game()->childByTag(tag));
    }

    // Nothing on either piece and the owls out of the way, so that only what a test puts there is met.
    void clearCourse() {
        for (int p = 1; p <= 2; ++p)
            for (engine::Node* item : piece(p)->children()) item->setVisible(false);
        for (int o = 1; o <= 2; ++o) {
            if (course_.groundsOwls) game()->getOwl(o)->stopAllActions();
            game()->getOwl(o)->setPosition({-400, -400});
        }
    }
    // Plays on a clear course, clearing it again as new layouts come in.
    void playClear(float seconds) {
        for (float left = seconds; left > 0; left -= 0.25f) {
            clearCourse();
            wait(std::min(left, 0.25f));
            if (course_.closesPopups) closePopups();
        }
    }
    void closePopups() { MinigameDrive::closePopups(20, 0.4f); }

private:
    ScrollCourse course_;
};

}  // namespace support
