// The word game played as a player plays it, from the game chooser and back home: a word solved with the
// hint and a miss, seven misses and the game over, the level panel, level 20 and its cloud, and every shipped
// word file held to what its pictures leave room for.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/GameApplication.h"
#include "app/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/widgets/MenuItem.h"
#include "mainscreen/MainScreen.h"
#include "minigames/words/CDoveRiriGameScene.h"
#include "pet/Pet.h"
#include "support/MinigameDrive.h"

namespace {

class Words : public support::MinigameDrive {
protected:
    CDoveRiriGameScene* enter() {
        tap("actions.png");
        wait(0.6f);
        if (!tap("games0001.png")) return nullptr;
        wait(1);
        if (!tap("hang.png")) return nullptr;
        wait(2.5f);
        return screen<CDoveRiriGameScene>();
    }
    void press(CDoveRiriGameScene* game, char letter) {
        closePopups();
        tap(game->keyPosition(letter));
    }
    // Every letter of the word once.
    void solve(CDoveRiriGameScene* game) {
        std::set<char> letters(game->getCurrentWord().begin(), game->getCurrentWord().end());
        for (char c : letters) press(game, c);
    }
    static char wrongLetter(CDoveRiriGameScene* game, int nth) {
        for (char c = 'a'; c <= 'z'; ++c)
            if (game->getCurrentWord().find(c) == std::string::npos && nth-- == 0) return c;
        return 0;
    }
    static Pet* pet() { return GameApplication::sharedInstance()->getPet(); }
};

TEST_F(Words, APlayerSolvesAWordWithTheHintAndAMissAndReachesLevelTwo) {
    ASSERT_TRUE(start({640, 1136}, 40));
    CDoveRiriGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevel(), 1);
    ASSERT_TRUE(game->isGameEnabled());
    EXPECT_TRUE(game->getCat()->visible());
    EXPECT_EQ(game->getPausePicture(), nullptr) << "the word game has no pause button";
    const std::string word = game->getCurrentWord();
    ASSERT_TRUE(words::guessable(word));
    EXPECT_FALSE(game->hintShown());

    // The hint shows on a touch of its pad.
    tap(centreOf(game->getHintPad()));
    wait(1);
    EXPECT_TRUE(game->hintShown());
    EXPECT_EQ(game->childByTag(CDoveRiriGameScene::kTagHintGlyph)->opacity(), 255);

    // A wrong letter tears the first piece of rope and costs a seventh of 106 HP; pressed again, nothing.
    const char wrong = wrongLetter(game, 0);
    press(game, wrong);
    EXPECT_TRUE(played("minigame_common/sound/MouseMiss.mp3"));
    wait(0.3f);
    EXPECT_EQ(game->getMissCount(), 1);
    EXPECT_NEAR(game->getHp(), 100 - 106.f / 7, 1e-3);
    EXPECT_EQ(game->childByTag(CDoveRiriGameScene::kTagRope)->opacity(), 0);
    EXPECT_TRUE(game->getCover()->visible());
    // The storm lies over the hint pad and its caption, and under the hint's letters, which still read.
    for (engine::Sprite* hint : {game->getHintPad(), game->getHintCaption()})
        EXPECT_LT(hint->z(), game->getCover()->z());
    EXPECT_GT(game->childByTag(CDoveRiriGameScene::kTagHintGlyph)->z(), game->getCover()->z());
    press(game, wrong);
    EXPECT_FALSE(played("minigame_common/sound/ButtonPress.mp3"));
    EXPECT_EQ(game->getMissCount(), 1);

    // The word's letters: 10 a place, then 10 a rope piece left as the bonus, and the bubble with the word.
    const float coins = pet()->getCoins(), xp = pet()->getXP(), playful = pet()->getPlayful();
    solve(game);
    EXPECT_EQ(game->getFoundLetterCount(), int(word.size()));
    EXPECT_TRUE(game->isInputLocked());
    wait(0.2f);
    EXPECT_EQ(game->getScore(), 10 * int(word.size()) + 60);
    EXPECT_FALSE(game->hintShown() && game->getHintPad()->opacity() == 255) << "the hint hides once solved";
    wait(1.6f);
    EXPECT_TRUE(game->getBubble()->visible());
    EXPECT_NE(game->childByTag(CDoveRiriGameScene::kTagWordGlyph), nullptr);
    EXPECT_GT(game->getExplanationGlyphCount(), 0);
    wait(2.5f);
    closePopups();
    EXPECT_EQ(game->getLevel(), 2);
    EXPECT_EQ(game->getScore(), 10 * int(word.size()) + 60 + 100);
    EXPECT_GE(pet()->getCoins(), coins + 1) << "a level pays its number squared in coins";
    EXPECT_FLOAT_EQ(pet()->getXP(), xp + 1) << "and as much experience";
    EXPECT_FLOAT_EQ(pet()->getPlayful(), std::max(playful - 4, 0.f));
    EXPECT_EQ(engine::store::getInt("HangLEVEL"), 1);
    EXPECT_EQ(engine::store::getInt("HangSCORE"), game->getScore());

    // Keys touched while the bar refills do nothing; then level 2 deals a word of file 1.
    press(game, wrongLetter(game, 0));
    EXPECT_EQ(game->getMissCount(), 0);
    wait(1.2f);
    EXPECT_TRUE(game->isGameEnabled());
    EXPECT_EQ(game->getMissCount(), 0);
}

TEST_F(Words, SevenMissesDropTheKittenAndTheGameEndsAfterTheBubble) {
    ASSERT_TRUE(start({640, 1136}, 40));
    CDoveRiriGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    solve(game);  // a first word, for a score to lose
    wait(4.5f);
    closePopups();
    ASSERT_EQ(game->getLevel(), 2);
    wait(1.2f);
    const int scored = game->getScore();
    const float catY = game->getCat()->position().y;
    for (int i = 0; i < 6; ++i) press(game, wrongLetter(game, i));
    EXPECT_NEAR(game->getHp(), 100 - 6 * 106.f / 7, 1e-3) << "after six misses the word can still be solved";
    press(game, wrongLetter(game, 6));
    EXPECT_EQ(game->getHp(), 0);
    EXPECT_TRUE(game->isInputLocked());
    wait(0.45f);
    EXPECT_NEAR(game->getCat()->position().y, catY - 200 * 1136.f / 1136, 1) << "the kitten drops into the pond";
    EXPECT_FALSE(game->isGameOver()) << "the word and its explanation show first";
    wait(3.5f);
    ASSERT_TRUE(game->isGameOver());
    // The kitten and its board stay in sight where they fell, through the splash and the game over.
    for (engine::Sprite* fallen : {game->getCat(), game->getPlatform()}) {
        EXPECT_TRUE(fallen->visible());
        EXPECT_EQ(fallen->opacity(), 255);
    }
    EXPECT_NEAR(game->getCat()->position().y, catY - 200, 1);
    EXPECT_EQ(label(game), "Game  Over");
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(engine::store::getInt("HangSCORE"), scored) << "the best is taken before the score goes";
    EXPECT_FALSE(game->getLevelSelectItem()->enabled());

    tap(centreOf(game->getOkItem()));
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(label(game), "");
    wait(1.2f);
    EXPECT_TRUE(game->isGameEnabled());
    EXPECT_EQ(game->getMissCount(), 0);
    EXPECT_EQ(game->childByTag(CDoveRiriGameScene::kTagRope + 6)->opacity(), 255);
}

TEST_F(Words, TheLevelPanelHoldsThePlayAndTheTouchThatClosesItPressesNoKey) {
    ASSERT_TRUE(start({640, 1136}, 40));
    CDoveRiriGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    press(game, game->getCurrentWord()[0]);
    ASSERT_GT(game->getScore(), 0);
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(game->levelPanelOpen());
    EXPECT_TRUE(engine::Director::shared().paused());
    // The touch lands on a key far from the pad: it closes the panel and nothing more.
    const char key = wrongLetter(game, 0);
    tap(game->keyPosition('i'));
    EXPECT_FALSE(game->levelPanelOpen());
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(game->getMissCount(), 0);
    wait(1.2f);
    ASSERT_TRUE(game->isGameEnabled());
    EXPECT_EQ(game->getFoundLetterCount(), 0) << "the level starts again with a new turn";
    (void)key;

    // The switches answer when a touch ends: held on the sound button nothing changes yet; lifted, it switches.
    const engine::Vec2 sound = centreOf(game->getSoundOnPicture());
    run("down 1 " + std::to_string(sound.x) + " " + std::to_string(sound.y));
    EXPECT_TRUE(Settings::sharedSettings()->isSFXOn());
    run("up 1");
    EXPECT_FALSE(Settings::sharedSettings()->isSFXOn());
    tap(centreOf(game->getSoundOffPicture()));
    EXPECT_TRUE(Settings::sharedSettings()->isSFXOn());

    // Home with the panel open: the director is running again on the home screen.
    tap(centreOf(game->getLevelSelectItem()));
    ASSERT_TRUE(engine::Director::shared().paused());
    run("back");
    wait(1.5f);
    EXPECT_FALSE(engine::Director::shared().paused());
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(Words, SolvingLevelTwentyCompletesTheGameAndItsCloudStartsAgain) {
    ASSERT_TRUE(start({640, 1136}, 40));
    engine::store::setInt("HangLEVEL", 19);
    CDoveRiriGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevel(), 20);
    const float playful = pet()->getPlayful(), xp = pet()->getXP();
    const int letters = int(game->getCurrentWord().size());
    const bool noPetLevelUp = xp + 400 < 20 * float(pet()->getLevel()) + 100;
    solve(game);
    wait(4.5f);
    // 200 a letter, 1400 for no miss and 2000 for the level; 400 coins shown and 400 experience.
    EXPECT_TRUE(shows("+400"));
    EXPECT_FALSE(played("minigame_common/sound/LevelUp.mp3")) << "the last level ends without the level-up sound";
    closePopups();
    EXPECT_TRUE(game->isComplete());
    EXPECT_EQ(label(game), "Game complete! Tap to restart.");
    EXPECT_EQ(game->getLevel(), 20);
    EXPECT_EQ(game->getScore(), 200 * letters + 1400 + 2000);
    EXPECT_EQ(engine::store::getInt("HangSCORE"), game->getScore());
    if (noPetLevelUp) {
        EXPECT_FLOAT_EQ(pet()->getXP(), xp + 400);
    }
    EXPECT_EQ(engine::store::getInt("HangLEVEL"), 20);
    EXPECT_FLOAT_EQ(pet()->getPlayful(), playful) << "the last level costs no playfulness";

    tap(engine::Vec2{320, 700});
    EXPECT_FALSE(game->isComplete());
    EXPECT_EQ(game->getLevel(), 1);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(label(game), "");
    wait(1.2f);
    EXPECT_TRUE(game->isGameEnabled());
    EXPECT_EQ(game->getMissCount(), 0) << "the tap on the cloud pressed no key";

    tap(centreOf(game->getBackItem()));
    wait(1.5f);
    EXPECT_NE(screen<MainScreen>(), nullptr);
}

TEST_F(Words, AWordThatCannotBeGuessedIsSkippedAndAnEmptyExplanationStillEndsTheTurn) {
    const std::string own = dir / "own";
    std::filesystem::create_directories(own);
    std::ofstream(own + "/Doveriri Level 1.txt") << "/Big Cat/+no+*No.*\n/ab/+x+**\n";
    ASSERT_TRUE(start({640, 1136}, 40));
    // Search paths are below the asset root.
    const std::string root = engine::files::fullPath("x");
    const auto relative = std::filesystem::relative(own, std::filesystem::path(root).parent_path());
    engine::files::setSearchPaths({relative.string(), "graph/hd"});
    CDoveRiriGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getCurrentWord(), "ab");
    solve(game);
    wait(4.5f);
    closePopups();
    EXPECT_EQ(game->getLevel(), 2);
    engine::files::setSearchPaths({"graph/hd"});
}

// On tall and short windows the keys lie inside their pad and apart, the word's places between the pond and
// the keys, and the hint pad and the bubble inside the window.
class WordSizes : public Words, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(WordSizes, TheBoardFitsTheWindow) {
    const engine::Size size = GetParam();
    ASSERT_TRUE(start(size, 40));
    CDoveRiriGameScene* game = enter();
    ASSERT_NE(game, nullptr);
    const std::string at = std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
    const engine::Rect window{0, 0, size.width, size.height};
    auto inside = [](const engine::Rect& outer, const engine::Rect& r) {
        return outer.contains(r.origin) && outer.contains({r.maxX(), r.maxY()});
    };
    engine::Node* pad = nullptr;
    for (engine::Node* child : game->children())
        if (child->info().picture.find("letters pad") != std::string::npos) pad = child;
    ASSERT_NE(pad, nullptr);
    float keysTop = 0;
    for (int k = 0; k < 26; ++k) {
        const engine::Rect key = game->childByTag(CDoveRiriGameScene::kTagKey + k)->boundingBox();
        EXPECT_TRUE(inside(pad->boundingBox(), key)) << at << " key " << char('A' + k);
        keysTop = std::max(keysTop, key.maxY());
        for (int other = k + 1; other < 26; ++other)
            EXPECT_FALSE(key.intersects(game->childByTag(CDoveRiriGameScene::kTagKey + other)->boundingBox()))
                << at << " " << char('A' + k) << char('A' + other);
    }
    const engine::Rect place = game->childByTag(CDoveRiriGameScene::kTagUnderline)->boundingBox();
    EXPECT_GT(place.minY(), keysTop) << at;
    EXPECT_LT(place.maxY(), game->getCat()->boundingBox().minY()) << at;
    for (engine::Sprite* picture : {game->getHintPad(), game->getBubble()})
        EXPECT_TRUE(inside(window, picture->boundingBox())) << at << " " << picture->info().picture;
}

INSTANTIATE_TEST_SUITE_P(Windows, WordSizes,
                         ::testing::Values(engine::Size{640, 1136}, engine::Size{1080, 1920}, engine::Size{640, 960},
                                           engine::Size{768, 1024}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

// Every shipped entry, measured with the glyphs the game sets it in (design points, at scale 1).
TEST_F(Words, EveryShippedEntryFitsItsPadAndBubble) {
    ASSERT_TRUE(start({640, 1136}, 40));
    auto width = [](char c, bool capital) {
        engine::Ref<engine::Sprite> g(engine::Sprite::create(words::glyphPicture(c, capital)));
        return g->contentSize();
    };
    std::set<std::string> seen;
    for (int file = 1; file <= 10; ++file) {
        const std::string name = "Doveriri Level " + std::to_string(file) + ".txt";
        const auto text = engine::files::read(engine::files::fullPath(name));
        ASSERT_TRUE(text) << name;
        EXPECT_LT(text->size(), 20000u) << name;
        const words::Entries e = words::parse(*text);
        EXPECT_GE(e.entryCount(), 30) << name;
        // No item holds a delimiter, so every word is two "/" of the text, and past the hundredth none is read.
        EXPECT_EQ(std::count(text->begin(), text->end(), '/'), 2 * e.entryCount()) << name;
        EXPECT_EQ(std::count(text->begin(), text->end(), '+'), 2 * e.entryCount()) << name << ": a hint for each word";
        EXPECT_EQ(std::count(text->begin(), text->end(), '*'), 2 * e.entryCount()) << name << ": an explanation each";
        for (int i = 0; i < e.entryCount(); ++i) {
            const std::string& word = e.levelWords[std::size_t(i)];
            const std::string& hint = e.levelHints[std::size_t(i)];
            const std::string& explanation = e.levelExplanations[std::size_t(i)];
            const std::string where = name + ": " + word;
            EXPECT_TRUE(words::guessable(word)) << where;
            EXPECT_TRUE(seen.insert(word).second) << where << " twice";
            // A list shorter than the words leaves an entry with a blank hint or explanation.
            EXPECT_NE(hint.find_first_not_of(' '), std::string::npos) << where << ": no hint";
            // No word of the hint is a piece of the answer ("pan" for pancake, "Water" for waterfall).
            std::string piece;
            for (std::size_t k = 0; k <= hint.size(); ++k) {
                const char c = k < hint.size() ? char(std::tolower(static_cast<unsigned char>(hint[k]))) : ' ';
                if (std::isalpha(static_cast<unsigned char>(c))) {
                    piece += c;
                    continue;
                }
                static const std::set<std::string> small{"the", "and", "for", "you", "its"};
                if (piece.size() >= 3 && !small.count(piece)) {
                    EXPECT_EQ(word.find(piece), std::string::npos) << where << ": the hint gives it away";
                }
                piece.clear();
            }
            float hintWidth = 0;
            for (std::size_t k = 0; k < hint.size(); ++k) {
                EXPECT_TRUE(words::hintDraws(hint[k])) << where << ": '" << hint[k] << "' in the hint";
                if (words::hintDraws(hint[k])) hintWidth += width(hint[k], k == 0).width - 2;
            }
            EXPECT_LE(hintWidth, 320) << where << ": the hint is wider than its pad";
            ASSERT_FALSE(explanation.empty()) << where;
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(explanation[0]))) << where;
            EXPECT_EQ(explanation.back(), '.') << where;
            for (char c : explanation) EXPECT_TRUE(words::textDraws(c)) << where << ": '" << c << "'";
            // The bubble's lines, as the clauses wrap.
            float pen = 0, lineHeight = 0;
            int lines = 1, glyphs = 0;
            for (std::string clause : words::clauses(explanation)) {
                clause += ' ';
                float w = 0;
                for (char c : clause) {
                    const engine::Size size = width(c, glyphs++ == 0);
                    w += size.width * 0.74f - 1;
                    lineHeight = size.height * 0.74f;
                }
                if (pen + w > 414) {
                    pen = 0;
                    ++lines;
                }
                EXPECT_LE(w, 414) << where << ": a clause wider than the bubble";
                pen += w;
            }
            EXPECT_LE(lines, 3) << where << ": the explanation runs out of the bubble";
            EXPECT_GT(lineHeight, 0);
        }
    }
}

}  // namespace
