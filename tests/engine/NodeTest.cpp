/*
 * Builds small trees of nodes under the fixture's scene and compares draw order, placement,
 * displayed opacity, visibility and lifecycle calls with worked values. Nodes get a tag so that
 * the list of what was drawn can be compared as plain numbers. Probe overrides the four lifecycle
 * calls and writes each to a log that the test owns, which shows in what order a subtree joins and
 * leaves the running scene. Because a probe keeps only a pointer to that log, the tests take their
 * probes out of the scene before the log goes out of scope.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using testing::SceneTest;
using Nodes = SceneTest;

Node* named(int tag, Size size = {10, 10}) {
    Node* node = Node::create();
    node->setTag(tag);
    node->setContentSize(size);
    return node;
}

// Tags in the order of drawing, the first being the one furthest beneath.
std::vector<int> drawnTags(Node* root) {
    std::vector<int> tags;
    for (auto& drawn : drawnNodes(root)) tags.push_back(drawn.node->tag());
    return tags;
}

TEST_F(Nodes, EqualZIsDrawnInTheOrderAddedAndNegativeZBeneathTheParent) {
    Node* parent = named(0);
    scene->addChild(parent);
    parent->addChild(named(1), 0);
    parent->addChild(named(2), -1);
    parent->addChild(named(3), 0);
    parent->addChild(named(4), 5);
    parent->addChild(named(5), -1);
    // Sorted by z, then by order of adding: 2 and 5 at -1 come before the parent's own 0, then 1
    // and 3 at 0, then 4 at 5.
    EXPECT_EQ(drawnTags(parent), (std::vector<int>{2, 5, 0, 1, 3, 4}));

    // A reordered node goes last among its new equals.
    parent->reorderChild(parent->childByTag(1), 0);
    // Node 1 had z 0 already, so even a reorder to the same z moves it, here behind 3.
    EXPECT_EQ(drawnTags(parent), (std::vector<int>{2, 5, 0, 3, 1, 4}));
    parent->childByTag(3)->setVisible(false);
    EXPECT_EQ(drawnTags(parent), (std::vector<int>{2, 5, 0, 1, 4}));
}

TEST_F(Nodes, ChildrenArePlacedFromTheParentsBottomLeftCorner) {
    Node* parent = named(0, {100, 50});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({200, 300});
    Node* child = named(1);
    child->setPosition({10, 20});
    parent->addChild(child);
    scene->addChild(parent);
    // The anchor takes half the size off the position: 200 - 50 = 150 and 300 - 25 = 275.
    EXPECT_EQ(parent->boundingBox(), (Rect{{150, 275}, {100, 50}}));
    // Measured from the parent's corner, not from its anchor point: 150 + 10 and 275 + 20.
    EXPECT_EQ(child->toWorldSpace({}), (Vec2{160, 295}));
    EXPECT_EQ(child->toNodeSpace({160, 295}), (Vec2{}));
    auto drawn = drawnNodes(scene);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].node, child);
    EXPECT_EQ(drawn[2].world, (Rect{{160, 295}, {10, 10}}));
    // The scene has depth 0, the parent 1 and the child 2.
    EXPECT_EQ(drawn[2].depth, 2);
}

TEST_F(Nodes, RotationIsClockwiseInDegrees) {
    Node* node = named(0);
    node->setRotation(90);
    Vec2 right = node->nodeToParent().apply(Vec2{10, 0});
    EXPECT_NEAR(right.x, 0, 1e-4);
    // With y up, a clockwise quarter turn takes a point on the right to below the origin, hence
    // -10.
    EXPECT_NEAR(right.y, -10, 1e-4);
}

TEST_F(Nodes, LayersArePlacedByTheirOriginAndScaleAboutTheirMiddle) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), (Size{640, 960}));
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->boundingBox(), (Rect{{10, 20}, {640, 960}}));
    layer->setScale(0.5f);
    // The middle stays at (10 + 320, 20 + 480) = (330, 500); half of the scaled size taken off it
    // gives (170, 260).
    EXPECT_EQ(layer->boundingBox(), (Rect{{170, 260}, {320, 480}}));
}

TEST_F(Nodes, CascadingParentsPassOpacityAndTintDown) {
    Node* menu = named(0);
    Node* item = named(1);
    Node* label = named(2);
    menu->addChild(item);
    item->addChild(label);
    menu->setCascadeOpacity(true);
    item->setCascadeOpacity(true);
    menu->setOpacity(128);
    EXPECT_EQ(item->displayedOpacity(), 128);
    EXPECT_EQ(label->displayedOpacity(), 128);
    item->setOpacity(128);
    // The fades multiply: 128 * 128 / 255 is about 64. The item's own opacity, checked next, is
    // left as it was set.
    EXPECT_EQ(label->displayedOpacity(), 64);
    EXPECT_EQ(item->opacity(), 128);

    // A parent that does not cascade keeps its own fade to itself.
    Node* plain = named(3);
    Node* inside = named(4);
    plain->addChild(inside);
    plain->setOpacity(0);
    EXPECT_EQ(inside->displayedOpacity(), 255);
    scene->addChild(menu);
    scene->addChild(plain);
}

TEST_F(Nodes, HiddenZeroScaledOrOffSceneNodesAreNotReallyVisible) {
    Node* parent = named(0);
    Node* child = named(1);
    parent->addChild(child);
    EXPECT_FALSE(child->isReallyVisible());  // not in the running scene yet
    scene->addChild(parent);
    EXPECT_TRUE(child->isReallyVisible());
    parent->setOpacity(0);
    // Opacity does not count here: a fully faded node is still really visible, unlike one scaled
    // to nothing.
    EXPECT_TRUE(child->isReallyVisible());
    parent->setScaleY(0);
    EXPECT_FALSE(child->isReallyVisible());
    // Undoes the zero scale, so that the next result can only come from the hidden parent.
    parent->setScale(1);
    parent->setVisible(false);
    EXPECT_FALSE(child->isReallyVisible());
}

// Records its lifecycle calls, and can remove itself or a sibling from inside them.
class Probe : public Node {
public:
    static Probe* create(std::vector<std::string>* log, std::string name) {
        Probe* probe = engine::create<Probe>();
        probe->log_ = log, probe->name_ = std::move(name);
        return probe;
    }
    // The base class goes first on the way in and last on the way out. Since it is what passes the
    // call to the children, a child logs before its parent when entering and after it when
    // leaving.
    void onEnter() override {
        Node::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onEntranceDone() override {
        Node::onEntranceDone();
        log_->push_back(name_ + " entered");
    }
    void onExitBegins() override {
        log_->push_back(name_ + " leaving");
        Node::onExitBegins();
    }
    void onExit() override {
        log_->push_back(name_ + " exit");
        Node::onExit();
        // Runs after the base class has finished its exit, while the removal that caused the exit
        // is still under way.
        if (removeOnExit) removeOnExit->removeFromParent();
    }
    Node* removeOnExit = nullptr;

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

TEST_F(Nodes, NodesJoinAndLeaveTheRunningSceneWithTheirChildren) {
    std::vector<std::string> log;
    Probe* parent = Probe::create(&log, "parent");
    parent->addChild(Probe::create(&log, "child"));
    // The parent is not in a running scene yet, so adding a child to it makes no lifecycle call.
    EXPECT_TRUE(log.empty());
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"child enter", "parent enter", "child entered", "parent entered"}));
    EXPECT_TRUE(parent->children()[0]->isRunning());
    log.clear();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"parent leaving", "child leaving", "parent exit", "child exit"}));
}

TEST_F(Nodes, ANodeMayRemoveItselfOrASiblingWhileLeaving) {
    std::vector<std::string> log;
    Probe* first = Probe::create(&log, "first");
    Probe* second = Probe::create(&log, "second");
    scene->addChild(first);
    scene->addChild(second);
    first->removeOnExit = first;  // removes itself again, from inside its own removal
    first->removeFromParent();
    // The nested removal must not take a second child away: only the second probe is left.
    EXPECT_EQ(scene->children().size(), 1u);
    Probe* third = Probe::create(&log, "third");
    scene->addChild(third);
    second->removeOnExit = third;
    // The second probe's exit removes the third from the list of children that this call is still
    // working through.
    scene->removeAllChildren();
    EXPECT_TRUE(scene->children().empty());
    EXPECT_FALSE(third->isRunning());
}

TEST_F(Nodes, ANodeCannotBeAddedTwice) {
    Node* node = named(1);
    scene->addChild(node);
    Node* other = named(2);
    scene->addChild(other);
    other->addChild(node);  // logged and refused
    EXPECT_EQ(node->parent(), scene.get());
    scene->addChild(nullptr);
    // The refused node and the null one leave the count at two.
    EXPECT_EQ(scene->children().size(), 2u);
}

}  // namespace
}  // namespace engine
