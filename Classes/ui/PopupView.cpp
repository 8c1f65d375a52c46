/*
 * Gives popups a dimmed layer and a background that scales in, scales out and then takes the whole
 * popup away. initWithBackground prepares both animations once, and the appearing and closing
 * methods run them on the background, first stopping whatever motion it still has. Content can be
 * added only after that setup if it is to scale with the background.
 */
#include "ui/PopupView.h"

#include "app/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
constexpr float kScaleTime = 0.2f;
constexpr float kEaseRate = 2.0f;
constexpr std::uint8_t kDimOpacity = 100;
}  // namespace

PopupView* PopupView::create(Node* background, float appearFromScale) {
    auto* popup = new PopupView();
    if (!popup->initWithBackground(background, appearFromScale)) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

Vec2 PopupView::centre() {
    return {winSize.width / 2, winSize.height / 2};
}

bool PopupView::initWithBackground(Node* node, float s, bool uniformScale) {
    appearAction = nullptr;
    disappearAction = nullptr;
    if (!Layer::init()) return false;
    ENGINE_CHECK(node, "background node can't be NULL");
    ENGINE_CHECK(s >= 0 && s <= 1, "scale factor must be 0.0 <= appearFromScale <= 1.0");
    if (!node) return false;

    background = node;
    appearFromScale = s;
    background->setPosition(centre());
    // The scales are read before the starting one overwrites them, since they are the target: with
    // scaleX 0.8 and s 0.1, the width grows from 0.1 to SCALE × 0.8.
    float sx = background->scaleX();
    float sy = uniformScale ? sx : background->scaleY();
    background->setScale(s);

    dimLayer = ColorLayer::create(Color{0, 0, 0, kDimOpacity}, winSize);
    appearAction = easeOut(scaleTo(kScaleTime, SCALE * sx, SCALE * sy), kEaseRate);
    disappearAction = sequence({easeIn(scaleTo(kScaleTime, s), kEaseRate), removalStep()});

    // The base class's addChild is named outright, because the popup's own would hand both nodes
    // to the background, even the background itself.
    Layer::addChild(dimLayer, 0, kDimLayerTag);
    Layer::addChild(background, 1, kBackgroundTag);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

PopupView::~PopupView() {
    unscheduleAll();
    stopAllActions();
    removeAllChildren(true);
    appearAction = nullptr;
    disappearAction = nullptr;
    // Children and actions are let go first, so that textures only they were using can be purged
    // here.
    textures::purgeUnused();
}

Action* PopupView::removalStep() {
    // The popup holds this step through disappearAction, so a counted reference captured here
    // would keep the popup alive for good; the plain pointer avoids that cycle.
    return call([this] {
        // The popup's parent may hold its last reference; it has to outlive this very step.
        Ref<PopupView> keep(this);
        removeFromParent(true);
    });
}

void PopupView::addChild(Node* child, int z, int tag) {
    if (background) {
        background->addChild(child, z, tag);
    } else {
        Layer::addChild(child, z, tag);
    }
}

void PopupView::removeFromParent(bool cleanup) {
    if (parent()) Node::removeFromParent(cleanup);
}

void PopupView::appearOnParent(Node* parent, int z) {
    if (!ENGINE_CHECK(parent, "parent node can't be NULL")) return;
    parent->addChild(this, z);
    closedByUser = false;
    // An earlier flyOutTo may have left the background at its target point.
    background->setPosition(centre());
    background->stopAllActions();
    background->run(appearAction);
    shown = true;
}

void PopupView::disappear() {
    stopAllActions();
    background->stopAllActions();
    background->run(disappearAction);
    shown = false;
}

void PopupView::flyInFrom(Node* parent, int z, Vec2 from) {
    if (!ENGINE_CHECK(parent, "parent node can't be NULL")) return;
    parent->addChild(this, z);
    background->stopAllActions();
    // The move is relative: from (10, 20) to a centre of (160, 240) it is (150, 220). With the
    // standard appear action the flight takes 0.1 + 0.2 + 0.2 = 0.5 seconds.
    background->run(sequence({place(from), scaleTo(0.1f, 0.2f), moveBy(0.2f, centre() - from), appearAction->clone()}));
    closedByUser = false;
}

void PopupView::flyOutTo(Vec2 point) {
    background->stopAllActions();
    // The cast needs disappearAction to be an Interval, also when setDisappearAction has replaced
    // it. Its duration times the move, so the background reaches the point as the closing
    // animation ends.
    auto* closing = static_cast<Interval*>(disappearAction.get());
    background->run(sequence(
        {easeBackIn(scaleTo(0.4f, 0.2f)), spawn({moveTo(closing->duration(), point), disappearAction->clone()})}));
}

bool PopupView::touchBegan(Touch* /*touch*/) {
    // Whatever reaches a popup on screen stops here.
    return isRunning() && isReallyVisible();
}
