/*
 * Runs the fall: two panels of obstacles and bonuses pass the cat, and a stock of parachutes can
 * slow the course for a few seconds. Building adds the obstacles once; each new layout then moves,
 * shows or hides them and scatters fresh bonuses around them. A collision marks the item's tag so
 * that it counts once, then either pushes the cat aside and costs HP or hands out the bonus. The
 * parachute's visibility is the shared state that tells steering, touches and speed whether it is
 * open, and the visible icons are the stock itself.
 */
#include "minigames/fall/CZumiFallGameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/platform/Clock.h"
#include "engine/render/Sprite.h"
#include "minigames/fall/FallRules.h"
#include "pet/Pet.h"

using namespace engine;

namespace {

constexpr const char* kOpenSound = "minigame_common/sound/Parachute open.mp3";
constexpr const char* kCloseSound = "minigame_common/sound/Parachute closes.mp3";
// Caught parachutes fly at the panels' depth, so they pass behind the cat; the motion lines are
// drawn over both, and the icons over the lines.
constexpr int kCloudZ = 1, kPanelZ = 2, kCatZ = 3, kOwlZ = 3, kLinesZ = 4, kIconZ = 7;
constexpr float kParachuteTime = 3.0f;

MinigameSetup fallSetup() {
    MinigameSetup setup = ScrollingGame::commonSetup("Fall", 3, 5);
    setup.effects.push_back(kOpenSound);
    setup.effects.push_back(kCloseSound);
    setup.completeText = "Game complete!";
    setup.exitShowsPending = true;
    return setup;
}

// The fall's formulas need fewer arguments than the shared course passes, so small lambdas drop
// the rest: the step interval ignores the level, and the goal and frame delay ignore their second
// argument.
ScrollNumbers fallNumbers() {
    ScrollNumbers n;
    n.baseSpeed = fall::baseSpeed;
    n.ticksPerStep = [](int, float speed) { return fall::ticksPerStep(speed); };
    n.scorePerStep = fall::depthPerStep;
    n.levelTarget = [](int level, float) { return fall::goal(level); };
    n.reward = fall::reward;
    n.frameDelay = [](int level, float) { return fall::frameDelay(level); };
    n.catRise = 130;
    n.catDrop = 200;
    n.arrowInset = 66;
    n.arrowLean = -25;
    n.tiltLeanShare = -0.5f;
    n.tiltLeanLimit = 45;
    n.tiltLeanTime = 0.08f;
    n.restRaise = 0;
    n.courseUp = true;
    n.firstLayoutDue = 2;
    n.catLoop = "zumifall/cat falling/catfall10%03d.png";
    n.catLoopFrames = 41;
    n.pairWindow = 0.1;
    return n;
}

// The obstacles: picture, base place, mirrored, type, shown at first; A to D on panel 1, E to I on panel 2.
struct Obstacle {
    const char* picture;
    float x, y;
    bool mirrored;
    int type;
    bool shown;
};
constexpr const char* kTree = "zumifall/tree.png";
constexpr const char* kBush = "zumifall/middle bush.png";
constexpr const char* kLongBranch = "zumifall/long tree branch.png";
// The order matters: entries 0 to 3 belong to panel 1 and 4 to 8 to panel 2, and the layouts
// address them by these indexes. The type, not the picture, decides how a hit is treated, and the
// second entry is a bush picture with the tree's type.
constexpr Obstacle kObstacles[9] = {
    {kTree, 80, 860, true, fall::kTree, true},          {kBush, 260, 200, true, fall::kTree, true},
    {kTree, 512, 554, false, fall::kTree, true},        {kBush, 500, 280, false, fall::kBush, false},
    {kTree, 160, 610, true, fall::kTree, true},         {kBush, 580, 824, false, fall::kBush, true},
    {kBush, 510, 250, false, fall::kBush, true},        {kLongBranch, 200, 480, false, fall::kBranch, false},
    {kLongBranch, 520, 480, true, fall::kBranch, false}};

}  // namespace

CZumiFallGameScene::CZumiFallGameScene() : ScrollingGame(fallSetup(), fallNumbers()) {}

// Where the fall differs from the climb ------------------------------------------------------------------

void CZumiFallGameScene::clearCatForLoop() {
    cat->stopAllActions();
    stopTilt();
}

void CZumiFallGameScene::lastLevelCleared() {
    for (Sprite* owl : owls) owl->stopAllActions();
}

// While an overlay is up, a sliding finger must not steer the cat behind it.
void CZumiFallGameScene::touchMoved(Touch* touch) {
    if (isLeaving() || overlayShown()) return;
    ScrollingGame::touchMoved(touch);
}

void CZumiFallGameScene::touchEnded(Touch* touch) {
    if (!isLeaving() && overlayShown()) {
        // The finger is up all the same: an arrow it held stays held no longer, or tilt steering would stay off
        // in the next game.
        leftHeld = rightHeld = false;
        return;
    }
    ScrollingGame::touchEnded(touch);
}

// Building -------------------------------------------------------------------------------------------------

void CZumiFallGameScene::buildGame() {
    // Seeding comes before the panels are filled, since their first layouts already draw random
    // numbers.
    random::seed(long(clock::now()));
    designHeight = isTall ? 1136.f : 960.f;
    addBackground("zumifall/bg_big.png", "zumifall/bg_small.png", 0);

    // Sky clouds drifting right for ever, each back to its restart place after a pass.
    struct SkyCloud {
        const char* picture;
        float x, top, seconds, extra, restartGap, restartTop;
    };
    const SkyCloud clouds[] = {{"zumifall/cloud2.png", -80, 0.95f, 100, 30, 30, 0.9f},
                               {"zumifall/cloud.png", 350, 0.8f, 85, 50, 50, 0.8f},
                               {"zumifall/cloud1.png", 460, 0.5f, 60, 10, 10, 0.6f},
                               {"zumifall/cloud3.png", -5, 0.35f, 30, 20, 30, 0.45f}};
    for (const SkyCloud& sky : clouds) {
        Sprite* cloud = Sprite::create(sky.picture);
        cloud->setScale(fitX, fitY);
        cloud->setAnchor({0, 1});
        cloud->setPosition({sky.x * fitX, sky.top * winHeight});
        addChild(cloud, kCloudZ);
        const float width = cloud->contentSize().width * fitX;
        // The anchor is the cloud's left edge, so a restart puts the whole cloud left of the
        // window. For the first cloud the gap and the extra are both 30, so a later pass ends with
        // its left edge exactly at the window's right edge.
        const Vec2 restart{-width - sky.restartGap * fitX, sky.restartTop * winHeight};
        // Every pass is as long, the first one from where the cloud stands and the later ones from the restart.
        cloud->run(
            repeatForever(sequence({moveBy(sky.seconds, {width + winWidth + sky.extra * fitX, 0}), place(restart)})));
    }

    Node* panel1 = Node::create();
    Node* panel2 = Node::create();
    for (Node* panel : {panel1, panel2}) {
        // Panels keep design units inside and are scaled as a whole, so children are placed in a
        // 640 wide space, and code that compares them with the cat must multiply by fitX and fitY.
        panel->setContentSize({640, designHeight});
        panel->setAnchor({0.5f, 0.5f});
        panel->setScale(fitX, fitY);
    }
    panel1->setPosition({winWidth / 2, winHeight / 2});
    panel2->setPosition({winWidth / 2, -winHeight / 2});
    addCourse({panel1, panel2}, kPanelZ, kPanel1Tag, kPanel2Tag);
    // The obstacles must exist before the first layout, which moves them and tests the bonuses
    // against their boxes.
    addTreeDisturb(1);
    changeDisturbTree1();
    addTreeDisturb(2);
    changeDisturbTree2();

    buildCat(kCatZ);
    // The bounds keep half the cat's width clear of either edge, as the cat's position is its
    // middle.
    leftBound = cat->contentSize().width / 2 * fitX;
    rightBound = winWidth - leftBound;
    parachute = Sprite::create("zumifall/parachute1.png");
    // As a child of the cat, the parachute follows its moves and leans without code of its own.
    parachute->setPosition({cat->contentSize().width / 2 + 4, cat->contentSize().height + 30});
    parachute->setVisible(false);
    cat->addChild(parachute);

    buildOwls(kOwlZ);
    for (int i = 0; i < 2; ++i) {
        Sprite* line = Sprite::create("zumifall/motion lines.png");
        line->setScale(fitX, fitY);
        line->setPosition({winWidth / 2, i == 0 ? winHeight / 2 : -winHeight / 2});
        addChild(line, kLinesZ);
        lines[std::size_t(i)] = line;
    }
}

void CZumiFallGameScene::buildGameAfterHud() {
    auto picture = [this](const std::string& file, Vec2 place, int z) {
        Sprite* sprite = Sprite::create(file);
        sprite->setScale(fitMin);
        sprite->setPosition(place);
        addChild(sprite, z);
        return sprite;
    };
    ScrollingGame::buildGameAfterHud();
    // All three icons start visible, so a game begins with three parachutes. They stand 120, 210
    // and 300 design units below the top.
    for (int i = 0; i < 3; ++i)
        icons[std::size_t(i)] = picture("zumifall/parachute icon.png",
                                        {winWidth - 56 * fitX, winHeight - float(120 + 90 * i) * fitY}, kIconZ);
}

void CZumiFallGameScene::addTreeDisturb(int panel) {
    Node* parent = getPanel(panel);
    const int from = panel == 1 ? 0 : 4, to = panel == 1 ? 4 : 9;
    for (int i = from; i < to; ++i) {
        const Obstacle& o = kObstacles[i];
        Sprite* sprite = Sprite::create(o.picture);
        sprite->setPosition({o.x, o.y});
        if (o.mirrored) sprite->setScaleX(-1);
        sprite->setVisible(o.shown);
        parent->addChild(sprite, 0, o.type);
        obstacles[std::size_t(i)] = sprite;
        // Layout offsets are added to this remembered place and not to the current one, so an
        // obstacle does not drift away over many layouts.
        basePlaces[std::size_t(i)] = {o.x, o.y};
    }
}

// Gives panel 1 a new layout. An obstacle not marked as moved keeps the place it has. Setting the
// plain type as tag clears the hit mark, so the obstacle can be hit again. Bonuses come last,
// because their free places depend on where the obstacles now stand.
void CZumiFallGameScene::changeDisturbTree1() {
    const auto placed = fall::layoutPanel1(level, roll);
    for (int i = 0; i < 4; ++i) {
        Node* node = obstacles[std::size_t(i)];
        if (placed[std::size_t(i)].moved) node->setPosition(basePlaces[std::size_t(i)] + placed[std::size_t(i)].offset);
        node->setVisible(placed[std::size_t(i)].shown);
        node->setTag(kObstacles[i].type);
    }
    addBonus(getPanel(1));
}

void CZumiFallGameScene::changeDisturbTree2() {
    // Branches come once the layouts counted since the last time reach the level, so higher levels
    // see them less often. At level 3 the counter must reach 3; it then restarts at 0 and ends
    // this layout at 1.
    const bool branches = panel2LayoutCount >= level;
    if (branches) panel2LayoutCount = 0;
    const auto placed = fall::layoutPanel2(branches, roll);
    for (int i = 0; i < 5; ++i) {
        Node* node = obstacles[std::size_t(4 + i)];
        if (placed[std::size_t(i)].moved)
            node->setPosition(basePlaces[std::size_t(4 + i)] + placed[std::size_t(i)].offset);
        node->setVisible(placed[std::size_t(i)].shown);
        node->setTag(kObstacles[4 + i].type);
    }
    addBonus(getPanel(2));
    panel2LayoutCount += 1;
}

// Readies a panel's children for another pass. The plain type goes back into the tag first,
// because the search below looks for exact tags and a marked one would not match.
void CZumiFallGameScene::initBonus(Node* panel) {
    for (Node* child : panel->children()) {
        child->setTag(fall::typeOf(child->tag()));
        // A bonus collected on the last pass may still be blinking out at a high speed: it ends, or the bonus
        // would fade away again, invisible yet there to collect.
        child->stopAllActions();
        child->setOpacity(255);
    }
    for (int tag = 4; tag <= 17; ++tag)
        if (Node* child = panel->childByTag(tag)) panel->removeChild(child, true);
}

// Tells whether the item, centred on the point, would touch a child of the panel. Hidden obstacles
// count as well, and a panel with no children answers true, so nothing is placed there.
bool CZumiFallGameScene::checkOverlay(Node* panel, Sprite* item, float x, float y) const {
    if (panel->children().empty()) return true;
    const Size size = item->contentSize();
    const Rect box{x - size.width / 2, y - size.height / 2, size.width, size.height};
    for (Node* child : panel->children())
        if (child->boundingBox().intersects(box)) return true;
    return false;
}

// Scatters bonuses by repeated tries at random places. A layout starts with a run of sweets; after
// kSweetTries of them come fruits, until the fruit count passes its limit and one parachute is
// tried, which starts a new run of sweets. The counters advance even when the place is taken, so
// they count tries and not items placed. The fruit count is not reset here at the start, so it
// carries over between layouts.
void CZumiFallGameScene::addBonus(Node* panel) {
    initBonus(panel);
    const Size size = panel->contentSize();
    int sweets = 0;
    for (int attempt = 0; attempt < fall::kBonusTries; ++attempt) {
        // On a 640 wide panel this gives x from 25 to 614, which keeps the item's middle off the
        // edges; y keeps 50 units clear in the same way.
        const float x = float(roll() % int(size.width - 50) + 25);
        const float y = float(roll() % int(size.height - 100) + 50);
        int kind = 0;
        if (sweets < fall::kSweetTries) {
            kind = int(roll() % fall::kSweetKinds) + fall::kFirstSweetKind;
            sweets += 1;
        } else if (fruitCounter > fall::kFruitsBeforeParachute) {
            kind = fall::kParachuteKind;
            fruitCounter = 0;
            sweets = 0;
        } else {
            kind = int(roll() % fall::kFruitKinds);
            fruitCounter += 1;
        }
        Sprite* item = Sprite::create(fall::bonusPicture(kind));
        if (checkOverlay(panel, item, x, y)) continue;
        item->setPosition({x, y});
        panel->addChild(item, 1, kind + fall::kBonusTypeOffset);
    }
}

// The course ----------------------------------------------------------------------------------------------

bool CZumiFallGameScene::parachuteOpen() const {
    // The null test makes this answer false until the parachute has been built.
    return parachute && parachute->visible();
}

void CZumiFallGameScene::moveScenery() {
    // The motion lines, an endless strip of two pictures overlapping by 4.
    auto follow = [this](Sprite* moved, Sprite* other) {
        const float y = moved->position().y, height = moved->contentSize().height * fitY;
        other->setPosition({winWidth / 2, y >= winHeight / 2 ? y - height + 4 * fitY : y + height - 4 * fitY});
    };
    lines[0]->setPosition(lines[0]->position() + Vec2{0, 5 * speed * fitY});
    // The first call hangs the second picture below or above the first, depending on which side of
    // the window's middle that one is. The second call does the wrap. With window and picture 960
    // high at scale 1, a first picture at 1440 puts the second at 484; that is past the middle,
    // 480, so the first jumps to 484 - 956 = -472.
    follow(lines[0], lines[1]);
    follow(lines[1], lines[0]);
}

float CZumiFallGameScene::knockBackDistance() const {
    // The distance grows with the speed up to the cap, reached at speed 2; at speed 0.5 it is 17.5
    // design units.
    return std::min(35 * speed * fitY, 70 * fitY);
}

void CZumiFallGameScene::fallCat() {
    if (parachute) parachute->setVisible(false);
    ScrollingGame::fallCat();
}

// Steering --------------------------------------------------------------------------------------------------

float CZumiFallGameScene::playSpeed() const {
    // With the parachute open the course is due a tenth of the base speed, so a caller that sets
    // the speed from here keeps the slow fall.
    return baseSpeed() * (parachuteOpen() ? 0.1f : 1.f);
}

void CZumiFallGameScene::layOut(int panel) {
    if (panel == 1)
        changeDisturbTree1();
    else
        changeDisturbTree2();
}

// Collisions ------------------------------------------------------------------------------------------------

Rect CZumiFallGameScene::childBox(const Node* panel, const Node* child) const {
    // Brings a child's box from panel units to the screen. The panel's position is its middle, so
    // half a window is taken off to reach its lower edge, and a further 100 design units lower the
    // box. The cut trims both sides equally by half of u, raises the bottom by o and takes v off
    // the height.
    const Rect box = child->boundingBox();
    const Size size = child->contentSize();
    const fall::BoxCut cut = fall::boxCut(fall::typeOf(child->tag()), size.width, fitX, fitY);
    const float y = panel->position().y;
    return {box.origin.x * fitX + cut.u / 2, box.origin.y * fitY + cut.o + y - (winHeight / 2 + 100 * fitY),
            size.width * fitX - cut.u, size.height * fitY - cut.v};
}

void CZumiFallGameScene::checkCollisionPiece(int index) {
    log("Tree%d", index);  // the panel under the cat, each tick
    Node* panel = getPanel(index);
    const Rect box = catBox();
    // The loop walks a copy, so a change to the panel's own list while an item is being handled
    // cannot upset it.
    const std::vector<Node*> children = panel->children();
    for (Node* child : children) {
        if (!child || !child->visible() || fall::isMarked(child->tag())) continue;
        if (!childBox(panel, child).intersects(box)) continue;
        const int type = fall::typeOf(child->tag());
        // The mark is set before the hit is handled: the cat overlaps an item for several ticks,
        // and without it each tick would cost HP or pay the bonus again. It lasts until the
        // panel's next layout.
        child->setTag(type | fall::kHitMark);
        const bool obstacle = type == fall::kTree || type == fall::kBush || (index == 2 && type == fall::kBranch);
        if (!obstacle) {
            giveBonus(panel, child);
            continue;
        }
        backwardAction(child);
        knockBackPending = true;
        // Trees, bushes and branches all cost the same 15. The loop goes on after a hit, so two
        // obstacles touched in one tick both count, unless the game was already over.
        const Hit hit = takeHit(15);
        if (hit == Hit::kAfterEnd) return;
        // Only a game ended on the first panel shows the achievements still to show.
        if (hit == Hit::kEndsGame && index == 1) showPendingAchievements();
    }
}

void CZumiFallGameScene::hitBirdAction(Sprite* owl) {
    // The cat is pushed the way the owl flies.
    catColMove(owl->scaleX() > 0 ? -1 : 1);
}

void CZumiFallGameScene::backwardAction(Node* obstacle) {
    // Tilt steering is off during the push, so that it does not work against it; the push's
    // closing action calls sensorEnable.
    tiltEnabled = false;
    // The cat is pushed away from the obstacle's middle, and to the left when both are level.
    catColMove(cat->position().x > obstacle->position().x * fitX ? 1 : -1);
}

void CZumiFallGameScene::catColMove(int side) {
    const float x = cat->position().x;
    // A push against a bound goes the other way.
    if (side < 0 && x <= leftBound)
        side = 1;
    else if (side > 0 && x >= rightBound)
        side = -1;
    // No push while the course stands still: it would never end.
    if (!(speed > 0)) return;
    // The faster the course, the shorter the push: about 0.053 seconds at speed 1 and 0.011 at
    // speed 5.
    const float t = 20 * (1.f / 75) * 0.2f / speed;
    pushCat(side, 20 * fitX, t,
            sequence({rotateTo(0.1f, side < 0 ? 6.f : -6.f), delay(t), rotateTo(0.1f, 0), delay(0.1f),
                      call([this] { sensorEnable(); })}));
    // The squash pulses the cat about its own fitted size and ends there: its two scales differ on most windows,
    // and one scale set on both, or a squash cut short, would leave the kitten out of shape for good.
    auto to = [this](float k) { return scaleTo(0.01f, k * fitX, k * fitY); };
    cat->run(tagged(sequence({to(1.2f), to(0.8f), to(side < 0 ? 0.8f : 1.2f), to(1)}), kSquash));
}

void CZumiFallGameScene::giveBonus(Node* panel, Node* item) {
    blinkOut(item);
    // The tag already carries the hit mark here, so the type has to be taken out of it before
    // comparing.
    const int type = fall::typeOf(item->tag());
    if (const float gain = fall::fruitHp(type); gain > 0) {
        healBy(gain);
    } else if (type == fall::kParachute) {
        giveParaChute(panel, item);
    } else {
        // A sweet's points come from the system's generator, apart from the seeded one of the layouts.
        const int p = fall::sweetPoints(level, long(random::nextSystem()));
        score += p;
        drawScore(
            p, kRisingPoints,
            {item->position().x * fitX + 15 * fitX, panel->position().y - winHeight / 2 + item->position().y * fitY});
        drawCourseScore();
    }
    bonusTaken(50);
}

// Parachutes ------------------------------------------------------------------------------------------------

int CZumiFallGameScene::parachutesInStock() const {
    // There is no separate counter: hiding or showing an icon is what changes the stock.
    int n = 0;
    for (const Sprite* icon : icons) n += icon && icon->visible() ? 1 : 0;
    return n;
}

bool CZumiFallGameScene::paraChuteCallback(Vec2 point) {
    if (parachuteOpen() || overlayShown()) return false;
    bool opened = false;
    for (Sprite* icon : icons) {
        const Rect box = icon->boundingBox();
        const Size size = icon->contentSize();
        // The touch area reaches 100 design units beyond the icon on either side and 10 above and
        // below, so a finger need not hit the small picture exactly.
        const Rect area{box.origin.x - 100 * fitX, box.origin.y - 10 * fitY, size.width * fitX + 200 * fitX,
                        size.height * fitY + 20 * fitY};
        if (!area.contains(point)) continue;
        // Touching the place of a used icon opens nothing, even if others are left.
        if (!icon->visible()) break;
        // The stock shrinks from the bottom, whichever icon was touched.
        for (int i = 2; i >= 0; --i)
            if (icons[std::size_t(i)]->visible()) {
                icons[std::size_t(i)]->setVisible(false);
                break;
            }
        spreadParachuteAction();
        opened = true;
    }
    return opened;
}

void CZumiFallGameScene::spreadParachuteAction() {
    playEffect(kOpenSound);
    parachute->setVisible(true);
    parachute->setOpacity(255);
    // Stopping the old actions also drops the resetSpeed at the end of a closing that was cut off,
    // which would hide the new parachute. The opacity is restored for the same reason, as that
    // closing may have stopped in mid-fade.
    parachute->stopAllActions();
    // The slowdown starts when the parachute is fully open, after 0.1 seconds. It multiplies the
    // current speed, so a course that stands still stays still.
    parachute->run(sequence({scaleTo(0, 0.1f), scaleTo(0.1f, 1), call([this] { speed *= 0.1f; })}));
    // Each opening has its own time: the close still pending from one that a game over folded away must not
    // cut the next one short.
    unschedule(&CZumiFallGameScene::disAppearParachute);
    scheduleOnce(&CZumiFallGameScene::disAppearParachute, kParachuteTime);
}

void CZumiFallGameScene::disAppearParachute(float) {
    unschedule(&CZumiFallGameScene::disAppearParachute);
    holdParachuteAction();
}

// The parachute blinks twice and shrinks, 0.9 seconds in all, and still counts as open meanwhile.
// The speed returns only at the end, about 3.9 seconds after the opening.
void CZumiFallGameScene::holdParachuteAction() {
    playEffect(kCloseSound);
    parachute->stopAllActions();
    parachute->run(sequence({fadeOut(0.2f), fadeIn(0.2f), fadeOut(0.2f), fadeIn(0.2f), scaleTo(0.1f, 0.1f),
                             call([this] { resetSpeed(); })}));
}

void CZumiFallGameScene::resetSpeed() {
    // Hiding comes first, because from here on parachuteOpen must answer false and a new one may
    // be opened.
    parachute->setVisible(false);
    parachute->setScale(fitMin);
    // A course held by the pause or the panel stays held; it takes up the base speed when it goes on.
    if (!isPaused() && !panelOpen && !overlayShown()) speed = baseSpeed();
}

// Sends a caught parachute to the first free icon from the top. With all three in stock nothing is
// added, though the caller has already blinked the bonus out.
void CZumiFallGameScene::giveParaChute(Node* panel, Node* item) {
    int chosen = -1;
    for (int i = 0; i < 3 && chosen < 0; ++i)
        if (!icons[std::size_t(i)]->visible()) chosen = i;
    if (chosen < 0) return;
    Sprite* flying = Sprite::create("zumifall/bonus/parachute_bonus.png");
    flying->setScale(fitX, fitY);
    flying->setPosition({item->position().x * fitX, panel->position().y - winHeight / 2 + item->position().y * fitY});
    // The tag carries the icon's index to the end of the flight, where the callback takes it out
    // again. The icon shows only then, after 2 + 4 * 0.2 = 2.8 seconds, so the parachute cannot be
    // used while it is flying.
    addChild(flying, kPanelZ, kFlyingParachuteTag + chosen);
    Sprite* icon = icons[std::size_t(chosen)];
    flying->run(
        sequence({easeIn(moveTo(2, icon->position()), 0.5f), scaleTo(0.2f, 0.6f * fitX), scaleTo(0.2f, 1.4f * fitX),
                  scaleTo(0.2f, 0.6f * fitX), scaleTo(0.2f, 1.4f * fitX), callWithNode([this](Node* node) {
                      const int i = node->tag() - kFlyingParachuteTag;
                      if (i >= 0 && i < 3) icons[std::size_t(i)]->setVisible(true);
                      removeNode(node);
                  })}));
}

// Touches ---------------------------------------------------------------------------------------------------

void CZumiFallGameScene::releaseButtons(Vec2 point) {
    // The result is not used: the same release is also offered to the music, sound and pause
    // buttons.
    paraChuteCallback(point);
    musicCallback(point);
    soundCallback(point);
    pauseCallback(point);
}
