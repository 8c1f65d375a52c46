#pragma once
// The word game: the kitten sits on a board above a pond, hung by seven pieces of rope. Each level hides one
// word from its level file; the player picks letters on the keyboard, every wrong letter tears a piece of
// rope, and the seventh drops the kitten into the water. Solved or not, the word and its explanation then
// show in a bubble; the level is won while HP is left, and the game is over when the kitten fell.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "minigames/frame/MinigameFrame.h"
#include "minigames/words/WordRules.h"

class CDoveRiriGameScene : public MinigameFrame {
public:
    // Tags of the game's nodes.
    static constexpr int kTagHintGlyph = 200;     // + character index
    static constexpr int kTagUnderline = 800;     // + word position
    static constexpr int kTagLetter = 830;        // + word position
    static constexpr int kTagKey = 1001;          // + 0 for "a" .. 25 for "z"
    static constexpr int kTagRope = 2000;         // + piece, in tearing order
    static constexpr int kTagWordGlyph = 3000;    // + character index
    static constexpr int kTagExplanation = 4000;  // + glyph number
    static constexpr int kTagBlankKey = 5000;     // + blank number

    static engine::Scene* scene() { return sceneOf<CDoveRiriGameScene>(); }
    static CDoveRiriGameScene* create() { return engine::create<CDoveRiriGameScene>(); }
    CDoveRiriGameScene();

    // The start of a level: the level's file, its order, and the turn's word.
    void levelStart();
    bool parseText(int level);
    bool generateIndex();
    void generateOneWord();
    void gameEnable() { gameEnabled = true; }
    // Restarts the current level; with reset, the game from level 1.
    void GameInit(bool reset);
    void GameRestart();
    void gameCompleteCallback();

    // Keys.
    void checkKeyBoardClick(engine::Vec2 point);
    void keyBoardCallBack(int tag);
    bool checkCharPressed(int tag) const;
    void checkCharCorrect(char letter, int tag);

    // The texts.
    void checkHintPadCallback(engine::Vec2 point);
    void showHint();
    void hideHint();
    bool hintShown() const;

    // Touches: the frame's, then the keys and the hint pad when the touch ends.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // State, for tests.
    const std::string& getCurrentWord() const { return currentWord; }
    int getMissCount() const { return missCount; }
    int getFoundLetterCount() const { return foundLetterCount; }
    int getExplanationGlyphCount() const { return explanationGlyphCount; }
    bool isGameEnabled() const { return gameEnabled; }
    bool isInputLocked() const { return inputLocked; }
    engine::Sprite* getCat() const { return cat; }
    engine::Sprite* getPlatform() const { return platform; }
    engine::Sprite* getBubble() const { return bubble; }
    engine::Sprite* getHintPad() const { return hintPad; }
    engine::Sprite* getHintCaption() const { return hintCaption; }
    engine::Sprite* getCover() const { return cover; }
    engine::Vec2 keyPosition(char letter) const;
    engine::NodeInfo info() const override { return {"CDoveRiriGameScene"}; }

protected:
    void buildGame() override;
    void buildGameAfterHud() override;
    void startPlay() override;
    void readyPose() override;
    int levelBonus() const override { return words::levelPoints(level); }
    void levelExtras() override;
    bool completionSounds() const override { return false; }  // the last level ends on its cloud alone
    std::vector<engine::Sprite*> recolouredArt() override { return {cat}; }
    // New achievements show at once and hold nothing.
    void pauseGame() override {}

private:
    void alignKeyboard();
    void catAnimation();
    void resetKey();
    void resetRope();
    void removeAllChar();
    void removeAllUnderLine();
    void drawUnderline(int count);
    void setCorrectChar(int position, char capital);
    void setBlankKey(int tag);
    void miss();
    void tearRope(int piece);
    void fall();
    void splashWater();
    void showCorrect();
    void giveBonus();
    void checkLevelCompleted();
    void successLevel();
    void failLevel();
    void reportAchievements();

    void drawHint(const std::string& hint);
    void initDrawExplanation();
    void drawExplanation();
    void drawWord();
    void drawClause(std::string clause);
    void expFadeOut();

    engine::Sprite* glyph(const std::string& picture, float scale, int tag, int z);
    bool popupShown() const;

    words::Entries entries;
    std::vector<int> entryOrder;
    int entryIndex = -1;
    std::string currentWord, currentHint, currentExplanation;
    std::vector<int> pressedKeys;
    int blankKeyCount = 0, missCount = 0, foundLetterCount = 0, explanationGlyphCount = 0;
    bool gameEnabled = false, inputLocked = false, panelClosingTouch = false;
    bool dealtOnce = false;
    // The explanation's pen.
    float lineStartX = 0, penX = 0, penY = 0;
    // Tall-screen raises.
    float ropeRaise = 0, hintRaise = 0, bubbleRaise = 0;

    engine::Sprite *cat = nullptr, *platform = nullptr, *pondShadow = nullptr, *cover = nullptr, *splash = nullptr;
    engine::Sprite *hintPad = nullptr, *hintCaption = nullptr, *hintCloud = nullptr, *bubble = nullptr;
    engine::Vec2 catHome, platformHome;
};
