/*
 * Runs the climbing minigame on top of ScrollingGame, to which it hands its setup and its numbers.
 * Two trunk pictures form the course and carry obstacles, fruit and sweets as child nodes, whose
 * tags tell the type and whether the item was already hit. changeDisturbTree lays out a trunk
 * afresh for a new pass and clears the hit marks. checkCollisionPiece then compares the visible
 * items with the cat: a bonus goes to giveBonus, an obstacle pushes the cat aside through
 * backwardAction and catColMove and costs health. A trunk's fixed items must exist before its
 * sweets are scattered.
 */
#include "minigames/climb/CZumiClimbGameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "minigames/climb/ClimbRules.h"
#include "minigames/frame/FrameSounds.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kMissSound = minigame::kMouseMissSound;
constexpr const char* kTrunkPicture = "zumiclimb/tree.png";
constexpr int kCatZ = 2, kOwlZ = 2, kTrunkZ = 1;

MinigameSetup climbSetup() {
    MinigameSetup setup = ScrollingGame::commonSetup("Climb", 2, 3);
    setup.effects.push_back(kMissSound);
    setup.hud.levelPadPicture = "minigame_common/gameInfo/Level_pad1.png";
    setup.hud.bestTitlePicture = "zumiclimb/record height horizontal text.png";
    setup.hud.scoreTitlePicture = "zumiclimb/current height horizontal text.png";
    setup.hud.scoreTitle.scale = {1, 1};
    setup.completeText = "Game  complete!";
    setup.exitShowsPending = false;
    setup.sizeLogs = false;
    return setup;
}

ScrollNumbers climbNumbers() {
    ScrollNumbers n;
    n.baseSpeed = climb::baseSpeed;
    n.ticksPerStep = climb::ticksPerStep;
    n.scorePerStep = climb::heightPerStep;
    // The goal counts from the height the level began at.
    n.levelTarget = [](int level, float levelStart) { return levelStart + climb::goal(level); };
    n.reward = climb::reward;
    n.frameDelay = climb::frameDelay;
    n.catRise = -130;
    n.catDrop = 140;
    n.arrowInset = 146;
    n.arrowLean = 25;
    n.tiltLeanShare = 0.5f;
    n.tiltLeanLimit = 90;
    n.tiltLeanTime = 0.1f;
    n.restRaise = 100;
    n.firstLayoutDue = 1;
    n.catLoop = "zumiclimb/cat/cat%d.png";
    n.catLoopFrames = 20;
    n.pairWindow = 0.18;
    return n;
}

}  // namespace

CZumiClimbGameScene::CZumiClimbGameScene() : ScrollingGame(climbSetup(), climbNumbers()) {}

// Where the climb differs from the fall ------------------------------------------------------------------

void CZumiClimbGameScene::sendOwls() {
    run(sequence({call([this] { moveOwlAction(1); }), delay(scroll::kOwl2Delay), call([this] { moveOwlAction(2); })}));
}

void CZumiClimbGameScene::scoreStepped(bool) {
    submitNewAchievement();
    showPendingAchievements();
}

// Fingers are kept in the order they landed, and touchMoved follows only the oldest. With A down
// and then B, B's moves are ignored until A lifts and B becomes the front.
bool CZumiClimbGameScene::touchBegan(Touch* touch) {
    fingersDown.push_back(touch);
    return ScrollingGame::touchBegan(touch);
}

void CZumiClimbGameScene::touchMoved(Touch* touch) {
    if (fingersDown.empty() || touch != fingersDown.front()) return;
    ScrollingGame::touchMoved(touch);
}

void CZumiClimbGameScene::touchEnded(Touch* touch) {
    std::erase(fingersDown, touch);
    ScrollingGame::touchEnded(touch);
}

// Building -------------------------------------------------------------------------------------------------

void CZumiClimbGameScene::buildGame() {
    random::seed(long(clock::now()));
    leftBound = 100 * fitX;
    rightBound = winWidth - 92 * fitX;
    trunkOverhangX = 163 * fitX;
    trunkOverhangY = (isTall ? 88 : 176) * fitY;
    addBackground("zumiclimb/bg_big.png", "zumiclimb/bg_small.png", 0);

    Sprite* trunk1 = Sprite::create(kTrunkPicture);
    Sprite* trunk2 = Sprite::create(kTrunkPicture);
    for (Sprite* trunk : {trunk1, trunk2}) trunk->setScale(fitX, fitY);
    addCourse({trunk1, trunk2}, kTrunkZ, kTrunk1Tag, kTrunk2Tag);
    // onScreen measures a trunk's displacement from this same height, so the two expressions must
    // stay equal or the hit boxes would drift from the pictures.
    trunk1->setPosition({winWidth / 2, winHeight / 2 + 100 * fitY});
    trunk2->setPosition(
        {winWidth / 2, trunk1->position().y + trunk1->contentSize().height * fitY - 4 * fitY + 100 * fitY});
    for (int trunk = 1; trunk <= 2; ++trunk) {
        // The order matters: addSweet avoids the children already on the trunk, so the fixed items
        // go first, and changeDisturbTree then decides what is shown.
        addDisturbTree(trunk);
        addSweet(trunk);
        changeDisturbTree(trunk);
    }

    buildOwls(kOwlZ);
    buildCat(kCatZ);
}

void CZumiClimbGameScene::addDisturbTree(int trunk) {
    Sprite* parent = getTrunk(trunk);
    auto add = [parent](const climb::Item& item) {
        Sprite* sprite = Sprite::create(climb::picture(item.type));
        if (item.type == climb::kBranch) sprite->setAnchor({0, 0.5f});
        sprite->setPosition({item.x, item.y});
        parent->addChild(sprite, 0, climb::tagOf(item.type));
    };
    if (trunk == 1)
        for (const climb::Item& item : climb::kTrunk1) add(item);
    else
        for (const climb::Item& item : climb::kTrunk2) add(item);
}

// Tries random spots and keeps those that checkOverlay finds free, so the number of sweets varies.
// On a trunk 1000 high the span is 850, giving y from 80 to 929, while x runs from 270 to 719. The
// span is at least 1 because it is used as a divisor.
void CZumiClimbGameScene::addSweet(int trunk) {
    Sprite* parent = getTrunk(trunk);
    const int span = std::max(int(parent->contentSize().height - 150), 1);
    int& count = sweetCount[std::size_t(trunk - 1)];
    count = 0;
    for (int attempt = 0; attempt < climb::kSweetTries; ++attempt) {
        const float x = float(270 + roll() % 450);
        const float y = float(80 + roll() % span);
        const int kind = int(roll() % climb::kSweetKinds);
        // The ordinal lives in the tag's low byte: a trunk that is full takes no more.
        if (count >= climb::kMostSweets) continue;
        Sprite* sweet = Sprite::create(climb::picture(climb::kSweet + kind));
        if (checkOverlay(x, y, parent, sweet)) continue;
        count += 1;
        sweet->setScale(fitMin);
        sweet->setPosition({x, y});
        parent->addChild(sweet, 0, climb::tagOf(climb::kSweet + kind, count));
    }
}

// The sweet is taken as centred on the point at its unscaled size: 40 by 40 at (300, 200) covers
// 280 to 320 and 180 to 220. Hidden children block a spot too, since they may be shown on a later
// pass.
bool CZumiClimbGameScene::checkOverlay(float x, float y, Sprite* trunk, Sprite* sweet) const {
    const Size size = sweet->contentSize();
    const Rect candidate{x - size.width / 2, y - size.height / 2, size.width, size.height};
    for (Node* child : trunk->children()) {
        const Rect box = child->boundingBox();
        const Rect own{box.origin, child->contentSize()};
        if (own.intersects(candidate)) return true;
    }
    return false;
}

void CZumiClimbGameScene::changeDisturbTree(int trunk) {
    Sprite* parent = getTrunk(trunk);
    // A fixed item by its type, with or without the mark of a hit on the last pass: a collected bonus, faded
    // out and marked, is moved and shown again like the others.
    auto item = [parent](int type) -> Node* {
        for (Node* child : parent->children())
            if (climb::typeOf(child->tag()) == type) return child;
        return nullptr;
    };
    // A bonus collected on the last pass may still be blinking out at a high speed: it ends, or the bonus
    // would fade away again, invisible yet there to collect.
    auto reshow = [](Node* node) {
        if (!node) return;
        node->stopAllActions();
        node->setOpacity(255);
    };
    auto move = [&](int type) {
        Node* node = item(type);
        if (!node) return;
        const climb::Placed placed = climb::place(trunk, type, node->position().x, node->position().y, roll);
        node->setPosition({placed.x, placed.y});
        // Taking the absolute scale first keeps mirroring from adding up: a node left at -1 by the
        // last pass returns to 1 when the new place is not mirrored.
        const float sx = std::fabs(node->scaleX());
        node->setScaleX(placed.mirrored ? -sx : sx);
    };
    if (trunk == 1) {
        for (int type : {int(climb::kSnails), int(climb::kNest), int(climb::kApple), int(climb::kPineapple),
                         int(climb::kHole), int(climb::kBranch)})
            move(type);
        for (int type : {int(climb::kNest), int(climb::kApple), int(climb::kPineapple)}) reshow(item(type));
    } else {
        for (int type : {int(climb::kSnails), int(climb::kBanana), int(climb::kPineapple), int(climb::kHole)})
            move(type);
        if (Node* leaves = item(climb::kLeaves)) leaves->setVisible(roll() % 2 == 1);
        move(climb::kBranch);
        for (int type : {int(climb::kBanana), int(climb::kPineapple)}) reshow(item(type));
    }
    // The fixed items lose their hit marks; all but leaves and sweets start hidden.
    for (Node* child : parent->children()) {
        const int type = climb::typeOf(child->tag());
        if (type >= climb::kSweet) continue;
        child->setTag(climb::tagOf(type));
        if (type < climb::kLeaves || type > climb::kLastLeaves) child->setVisible(false);
    }
    for (int o : climb::obstacles(roll))
        if (Node* node = item(o)) node->setVisible(true);
    // Draws may repeat a type or name one that this trunk lacks, so fewer than kBonusDraws bonuses
    // can appear. The sum relies on the bonus types following one another from kNest.
    for (int i = 0; i < climb::kBonusDraws; ++i)
        if (Node* node = item(int(roll() % climb::kBonusTypes) + climb::kNest)) node->setVisible(true);
    for (Node* child : parent->children()) {
        if (climb::typeOf(child->tag()) < climb::kSweet) continue;
        // Only the low 16 bits stay: 0x12345 becomes 0x2345. Resetting the tag from the type
        // alone, as for the fixed items, would lose a sweet's ordinal.
        child->setTag(child->tag() & 0xFFFF);
        child->setVisible(roll() % climb::kSweetShownOneIn == 0);
        reshow(child);
    }
    // This comes last because it needs the final positions and the sweets' final visibility.
    hideOverlay(parent);
}

// Hides a visible sweet whose box meets a child of another type, even a hidden one; sweets of its
// own type do not count. The sweet stays on the trunk, so a later pass can show it again.
void CZumiClimbGameScene::hideOverlay(Sprite* trunk) {
    for (Node* sweet : trunk->children()) {
        const int type = climb::typeOf(sweet->tag());
        if (type < climb::kSweet || !sweet->visible()) continue;
        const Rect box = sweet->boundingBox();
        for (Node* other : trunk->children()) {
            if (other == sweet || climb::typeOf(other->tag()) == type) continue;
            if (other->boundingBox().intersects(box)) {
                sweet->setVisible(false);
                break;
            }
        }
    }
}

// The course ----------------------------------------------------------------------------------------------

float CZumiClimbGameScene::knockBackDistance() const {
    return climb::knockBack(knockBackKind);
}

// Collisions ------------------------------------------------------------------------------------------------

Sprite* CZumiClimbGameScene::getTrunk(int trunk) const {
    return static_cast<Sprite*>(course[std::size_t(trunk - 1)]);
}

// Turns a point on the trunk's picture into screen coordinates. With both fits at 1, a window 960
// high and a tall screen, a trunk at y 680 is 100 above its start at 580; point (400, 300) then
// gives x 400 - 163 = 237 and y 300 + 100 - 88 = 312.
Vec2 CZumiClimbGameScene::onScreen(const Sprite* trunk, Vec2 point) const {
    const float displacement = trunk->position().y - (winHeight / 2 + 100 * fitY);
    return {point.x * fitX - trunkOverhangX, point.y * fitY + displacement - trunkOverhangY};
}

// Narrower than the picture, so that a near miss is no hit: at fit 1 a cat of 200 by 300 with its
// corner at (100, 50) gives a box of 160 by 200 at (120, 50).
Rect CZumiClimbGameScene::catTrunkBox() const {
    const Rect box = cat->boundingBox();
    const Size size = cat->contentSize();
    return {box.origin.x + 20 * fitX, box.origin.y, size.width * fitX - 40 * fitX, size.height * fitY - 100 * fitY};
}

// Keeps the middle half of the width and trims 20 from each end of the height: at fit 1 an item of
// 80 by 100 with its corner on screen at (200, 300) gives 40 by 60 at (220, 320).
Rect CZumiClimbGameScene::itemBox(const Sprite* trunk, const Node* item) const {
    const Size size = item->contentSize();
    const Vec2 corner = onScreen(trunk, item->boundingBox().origin);
    return {corner.x + size.width * fitX / 4, corner.y + 20 * fitY, size.width * fitX / 2,
            size.height * fitY - 40 * fitY};
}

void CZumiClimbGameScene::checkCollisionPiece(int index) {
    Sprite* trunk = getTrunk(index);
    const Rect catBox = catTrunkBox();
    // The list may change under a bonus's fade; walk a copy.
    const std::vector<Node*> items = trunk->children();
    for (Node* item : items) {
        if (!item->visible() || climb::isMarked(item->tag())) continue;
        if (!itemBox(trunk, item).intersects(catBox)) continue;
        const int type = climb::typeOf(item->tag());
        // Marked before anything else happens, so the item counts once until changeDisturbTree
        // clears the mark. The type was read first, as the new tag keeps nothing else of the old
        // one.
        item->setTag(climb::tagOf(type) + climb::kHitMark);
        if (climb::isBonus(type)) {
            giveBonus(trunk, item);
            return;
        }
        knockBackPending = true;
        knockBackKind = type;
        // The push comes before the cost: a hit that ends the game then drops the cat, which ends the push.
        backwardAction(item);
        playEffect(kMissSound);
        if (takeHit(float(climb::hpCost(type))) == Hit::kAfterEnd) return;
    }
}

// Picks the side by comparing the cat with the item's middle, in trunk coordinates, hence the
// added overhang. A branch is anchored at one end, so its middle lies half its width along the way
// it points: at x 300, 100 wide and mirrored, it is 250. A cat at 100 + 163 = 263 is pushed right.
void CZumiClimbGameScene::backwardAction(Node* item) {
    float c = item->position().x * fitX;
    if (climb::typeOf(item->tag()) == climb::kBranch) {
        const float half = item->contentSize().width * fitX / 2;
        c += item->scaleX() > 0 ? half : -half;
    }
    catColMove(item, cat->position().x + trunkOverhangX > c ? 1 : -1);
}

void CZumiClimbGameScene::catColMove(Node* item, int side) {
    const float half = item->contentSize().width * fitX / 2;
    float c = item->position().x * fitX;
    if (climb::typeOf(item->tag()) == climb::kBranch) c += item->scaleX() > 0 ? half : -half;
    const float x = cat->position().x;
    if (side < 0 ? x <= leftBound : x >= rightBound) return;
    // The push carries the cat to the item's edge: with half at 50, the middle at 250 and the cat
    // at 263, the distance is 13 and the push 37, ending at 300. The next two lines shorten it so
    // that the cat stops at the bound.
    float push = std::fabs(half - std::fabs(c - (trunkOverhangX + x)));
    if (side < 0 && x - push <= leftBound) push = x - leftBound;
    if (side > 0 && x + push >= rightBound) push = rightBound - x;
    if (push == 0) return;
    // With no speed the push would never end; the cat then stays (the course does not move either).
    const std::optional<float> time = scroll::glideTime(push, 75 * speed * fitX);
    if (!time) return;
    const float t = *time;
    // For a push of 0.5 s the cat tilts during the first 0.1, holds for 0.4, is upright again at
    // 0.7, when the animation rate returns to 1, and sensorEnable follows at 0.8. The max keeps
    // the wait from going negative when the push is shorter than the tilt.
    pushCat(side, push, t,
            sequence({rotateTo(0.1f, 25.f * float(side)), delay(std::max(t - 0.1f, 0.f)), rotateTo(0.2f, 0),
                      call([this] { resetColSpeedRate(); }), delay(0.1f), call([this] { sensorEnable(); })}));
    // A longer push lowers the rate, but not below 0.7: with half at 50, a push of 10 gives 0.8
    // and one of 37 gives 0.7. A zero width would divide by zero, so it gets 1.
    animationRate = half > 0 ? std::max((half - push) / half, 0.7f) : 1;
    catAnimation();
}

void CZumiClimbGameScene::resetColSpeedRate() {
    animationRate = 1;
    catAnimation();
}

// An item with a health gain heals and leaves the score alone here; others add points and show
// them rising. Either way bonusTaken gets an amount, which for a healing item is 6 * level, so 18
// at level 3.
void CZumiClimbGameScene::giveBonus(Sprite* trunk, Node* item) {
    blinkOut(item);
    const int type = climb::typeOf(item->tag());
    int a = 6 * level;
    if (const float gain = climb::fruitHp(type); gain > 0) {
        healBy(gain);
    } else {
        a = climb::bonusPoints(type, level);
        score += a;
        drawScore(a, kRisingPoints, onScreen(trunk, item->position()) + Vec2{15 * fitX, 150 * fitY});
        drawCourseScore();
    }
    bonusTaken(a);
}

// Touches ---------------------------------------------------------------------------------------------------

void CZumiClimbGameScene::releaseButtons(Vec2 point) {
    // The point is not tested here; all three callbacks receive it, one after another.
    pauseCallback(point);
    musicCallback(point);
    soundCallback(point);
}
