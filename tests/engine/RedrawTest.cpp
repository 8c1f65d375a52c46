// What asks the window for a new picture: every change to something drawn, and nothing else.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "GLTest.h"
#include "engine/actions/Actions.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Redraw.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Switch.h"

namespace engine {
namespace {

using testing_support::GLTest;
using testing_support::solid;

// Runs frames by hand over a scene with a sprite, a label and a bar, and checks whether each one
// draws. The references keep the three alive when a test replaces the scene that holds them.
class Redraw : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        fonts::clear();
        std::ifstream in("/usr/share/fonts/truetype/lato/Lato-Black.ttf", std::ios::binary);
        std::stringstream font;
        font << in.rdbuf();
        asset("fonts/Text.ttf", font.str());
        asset("red.png", images::encodePng(solid(8, 8, {255, 0, 0, 255})));
        asset("blue.png", images::encodePng(solid(8, 8, {0, 0, 255, 255})));
        showScene();
        sprite = Sprite::create("red.png");
        label = Label::create("one", "fonts/Text.ttf", 10);
        bar = ProgressBar::create(Sprite::create("blue.png"));
        scene->addChild(sprite);
        scene->addChild(label);
        scene->addChild(bar);
        // Uses up the requests made by building the scene, so that each test starts from a still
        // picture.
        frame();
    }
    void TearDown() override {
        // Lets go of the nodes, and of the textures and glyphs they use, before the base class and
        // the fonts are taken down.
        sprite = nullptr, label = nullptr, bar = nullptr;
        GLTest::TearDown();
        fonts::clear();
    }
    // A frame as the window runs it: the game advances, then draws if anything changed. True when it drew;
    // `mayKeep`, as between the window's safety redraws, when it may keep the picture shown if it would be the same.
    bool frame(bool mayKeep = false) {
        // The tick must come first, since actions make their changes in it. Taking the request
        // also clears it, which is why a second frame without a change does not draw.
        Director::shared().tick(kStep);
        if (!redraw::take()) return false;
        return Director::shared().draw(mayKeep);
    }
    static constexpr float kStep = 1 / 60.f;
    Ref<Sprite> sprite;
    Ref<Label> label;
    Ref<ProgressBar> bar;
};

TEST_F(Redraw, AStillSceneAsksForNoPicture) {
    for (int i = 0; i < 120; ++i) ASSERT_FALSE(frame()) << "frame " << i;
}

TEST_F(Redraw, EveryChangeToWhatIsDrawnAsksForAPictureAndSettingTheSameAgainDoesNot) {
    Ref<ShaderProgram> program =
        ShaderProgram::fromSource(ShaderProgram::standardVertexSource(),
                                  "uniform float u_amount; varying vec4 v_fragmentColor; varying vec2 v_texCoord;"
                                  "uniform sampler2D u_texture;"
                                  "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * u_amount; }",
                                  "amount");
    ASSERT_TRUE(program);
    sprite->setProgram(program);
    program->set("u_amount", 1.f);
    // Draws the new program and its first uniform value, so that neither is mistaken for the first
    // change in the table.
    frame();
    Ref<RenderTarget> target = RenderTarget::create({8, 8});
    ASSERT_TRUE(target);
    // Held here because nothing else owns it before it is added and after it is removed.
    Ref<Node> spare = Node::create();
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    // The changes pile up on the same nodes, so their order matters: the child is added before it
    // is removed, and the scene is replaced last because the other entries need the old one. From
    // "visibility" on the sprite is hidden, and its changes still ask for a picture.
    const Change changes[] = {
        {"place",
         [&] {
             sprite->setPosition({3, 4});
         }},
        {"anchor",
         [&] {
             sprite->setAnchor({0, 0});
         }},
        {"size",
         [&] {
             sprite->setContentSize({5, 5});
         }},
        {"scale", [&] { sprite->setScale(2); }},
        {"turn", [&] { sprite->setRotation(30); }},
        {"opacity", [&] { sprite->setOpacity(100); }},
        {"colour",
         [&] {
             sprite->setColor({10, 20, 30, 255});
         }},
        {"visibility", [&] { sprite->setVisible(false); }},
        {"order", [&] { sprite->setZ(5); }},
        {"picture", [&] { sprite->setFrame(sheets::frame("blue.png")); }},
        {"flip", [&] { sprite->setFlipX(true); }},
        {"blend", [&] { sprite->setBlend(Blend::Additive); }},
        {"uniform", [&] { program->set("u_amount", 0.5f); }},
        {"text", [&] { label->setString("two"); }},
        {"progress", [&] { bar->setPercentage(40); }},
        {"child added", [&] { scene->addChild(spare); }},
        {"child removed", [&] { spare->removeFromParent(); }},
        {"drawn into a target", [&] { target->draw(Director::shared().renderer(), sprite); }},
        {"scene changed", [&] { Director::shared().replaceScene(Scene::create()); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(frame());
        // One change asks for one picture, not for a lasting run of them.
        EXPECT_FALSE(frame());
        // Repeating these is not setting the same value again: a replacement makes a new scene
        // each time, and adding or removing a child is an act, not a value.
        if (std::string(c.what) == "scene changed" || std::string(c.what).find("child") == 0) continue;
        // Each drawing into a target counts as new, whatever it draws.
        if (std::string(c.what) == "drawn into a target") continue;
        // The same value again changes nothing.
        c.change();
        EXPECT_FALSE(frame());
    }
}

// The kitten's animations hold a pose over frames that its sheet stores once: tiles of the same pixels.
TEST_F(Redraw, AnotherFrameOfTheSamePixelsAsksForNoPicture) {
    // A 4 x 4 frame made of a single tile, whose pixels are taken from the given place in the
    // texture.
    auto tiled = [&](Vec2 inTexture) {
        Ref<SpriteFrame> frame = SpriteFrame::create(sprite->texture(), {{0, 0}, {4, 4}});
        frame->setTiles({{{{0, 0}, {4, 4}}, inTexture}});
        return frame;
    };
    // pose and held are separate objects with equal tiles. next takes its tile from elsewhere; the
    // texture is red all over, so it is the place in the texture that tells frames apart, not the
    // colours found there.
    const Ref<SpriteFrame> pose = tiled({0, 0}), held = tiled({0, 0}), next = tiled({4, 4});
    sprite->setFrame(pose);
    EXPECT_TRUE(frame());
    sprite->setFrame(held);
    EXPECT_FALSE(frame());
    sprite->setFrame(next);
    EXPECT_TRUE(frame());
    sprite->setFrame(SpriteFrame::create(sprite->texture(), {{0, 0}, {4, 4}}));
    EXPECT_TRUE(frame()) << "the same rectangle untiled";
}

TEST_F(Redraw, ARunningActionAsksForEveryFrameThatItMovesAndAWaitForNone) {
    sprite->run(moveBy(1, {30, 0}));
    int moved = 0;
    while (sprite->runningActions() > 0) {
        const Vec2 was = sprite->position();
        const bool drawn = frame();
        // A frame that moved nothing may draw or not; only those that moved the sprite are held to
        // a picture.
        if (sprite->position() == was) continue;
        ++moved;
        ASSERT_TRUE(drawn) << "moved on frame " << moved << " without a picture";
    }
    // One second at 60 steps a second is 60 frames, less one that may pass without movement.
    EXPECT_GE(moved, 59);
    EXPECT_FALSE(frame());
    // Waiting draws nothing until what comes after the wait changes the picture.
    sprite->run(sequence({delay(0.5f), fadeTo(0, 0)}));
    int drawn = 0;
    for (int i = 0; i < 60; ++i) drawn += frame();
    // The half second of waiting asks for nothing, and the fade of no duration changes the opacity
    // in a single step.
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(sprite->opacity(), 0);
}

TEST_F(Redraw, ATransitionAsksForEveryFrameUntilItEnds) {
    Director::shared().replaceScene(tiledFade(0.5f, Scene::create(), Corner::BottomLeft));
    int drawn = 0;
    for (int i = 0; i < 30; ++i) drawn += frame();
    // 0.5 s is 30 frames at this step, with one allowed for at the ends.
    EXPECT_GE(drawn, 29);
    // Leaves room for the last step and the change of scene, on whichever of these frames they
    // fall.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(frame());
}

TEST_F(Redraw, WhatARenderTargetTakesInWhileTheFrameIsDrawnIsPartOfThatFrame) {
    // Fills its target from inside visit, that is, while the frame is being drawn. If that drawing
    // asked for a picture as one outside a frame does, each frame would ask for the next and a
    // still scene would never rest.
    struct Mirror : Node {
        Ref<RenderTarget> target = RenderTarget::create({8, 8});
        Ref<Node> source;
        void visit(Renderer& renderer, const Affine& toWorld, bool dirty) override {
            target->draw(renderer, source);
            Node::visit(renderer, toWorld, dirty);
        }
    };
    auto* mirror = engine::create<Mirror>();
    mirror->source = sprite;
    scene->addChild(mirror);
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
}

// The settings dialog: switches on an opaque panel, the kitten's animation going on under it.
TEST_F(Redraw, AStillSwitchOnACoverShowsNoNewPictureAndASlidingOneShowsEveryFrame) {
    asset("track.png", images::encodePng(solid(32, 8, {255, 255, 255, 255})));
    asset("on.png", images::encodePng(solid(32, 8, {0, 200, 0, 255})));
    asset("thumb.png", images::encodePng(solid(8, 8, {255, 255, 255, 255})));
    Ref<Switch> toggle = Switch::create(Sprite::create("track.png"), Sprite::create("on.png"),
                                        Sprite::create("blue.png"), Sprite::create("thumb.png"));
    toggle->setPosition({16, 40});
    // The opaque layer at z 1 covers the sprite, which was added with no z, and the switch at z 2
    // lies on top of the layer.
    scene->addChild(ColorLayer::create({200, 180, 150, 255}), 1);
    scene->addChild(toggle, 2);
    // Five seconds outlast the 81 frames run below, about 1.35 s, so the sprite keeps moving and
    // asking for pictures to the end.
    sprite->run(moveBy(5, {30, 0}));
    EXPECT_TRUE(frame(true));
    int shown = 0;
    for (int i = 0; i < 60; ++i) shown += frame(true);
    // The moving sprite gets each frame as far as draw, which then keeps the picture shown because
    // the cover hides the only thing that changed.
    EXPECT_EQ(shown, 0);
    // Its thumb crosses in 0.15 s: every frame of that shows, then nothing again.
    toggle->setOn(true, true);
    std::string pictures;
    // One mark a frame, '+' for a new picture and '.' for none, so that a failure prints the whole
    // run.
    for (int i = 0; i < 20; ++i) pictures += frame(true) ? '+' : '.';
    const std::size_t slid = pictures.find_first_not_of('+');
    // 0.15 s at 60 frames a second is 9 frames, so the first '.' stands at index 9, or at 10 if
    // rounding leaves a small step over.
    EXPECT_TRUE(slid == 9 || slid == 10) << pictures;  // the last step may be a sliver
    EXPECT_EQ(pictures.find('+', slid), std::string::npos) << pictures;
    EXPECT_GT(sprite->runningActions(), 0u) << "the kitten moved under the panel all along";
}

}  // namespace
}  // namespace engine
