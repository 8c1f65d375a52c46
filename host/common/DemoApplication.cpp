/*
 * Runs a small scene of flat rectangles in which a square follows the touch. Launching asks the
 * host for the device identifier, then hands the Director a scene holding one Playground. From
 * there touches move the square and add to a stored counter, and the back key ends the Director.
 * Going to the background stops the animation and coming back starts it again.
 */
#include "common/DemoApplication.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Store.h"

namespace host {
namespace {

using namespace engine;

// A rectangle of one colour.
class Swatch : public Node {
public:
    static Swatch* create(Color color, Size size) { return engine::create<Swatch>(color, size); }
    bool init(Color color, Size size) {
        color_ = color;
        setContentSize(size);
        return true;
    }
    void draw(Renderer& renderer, const Affine& toWorld) override {
        Size s = contentSize();
        Quad quad;
        // Row by row, not around the outline: a 96 by 96 swatch gives (0, 0), (96, 0), (0, 96),
        // (96, 96).
        Vec2 corners[] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
        for (int i = 0; i < 4; ++i) quad.corners[i] = {toWorld.apply(corners[i]), 0, 0, color_};
        renderer.drawQuads(nullptr, nullptr, Blend::Normal, &quad, 1);
    }
    NodeInfo info() const override { return {"Swatch"}; }

private:
    Color color_;
};

class Playground : public Layer {
public:
    static Playground* create() { return engine::create<Playground>(); }
    bool init() override {
        if (!Layer::init()) return false;
        Size size = Director::shared().winSize();
        addChild(Swatch::create({120, 190, 235, 255}, size));
        // Added after the full-size swatch, so that it covers a quarter of it.
        addChild(Swatch::create({110, 170, 90, 255}, {size.width, size.height / 4}));
        square_ = Swatch::create({250, 200, 80, 255}, {96, 96});
        // 48 is half the square's side, which puts its middle on the screen's: at 960 by 640 it
        // stands at (432, 272). follow() uses the same 48, so a new side changes both.
        square_->setPosition({size.width / 2 - 48, size.height / 2 - 48});
        addChild(square_, 1);
        setTouchEnabled(true);
        setBackKeyEnabled(true);
        return true;
    }
    bool touchBegan(Touch* touch) override {
        follow(touch);
        return true;
    }
    void touchMoved(Touch* touch) override { follow(touch); }
    void backKeyPressed() override { Director::shared().end(); }

private:
    // Runs for the first touch and again for each move, so the counter counts steps, not taps: a
    // touch with three moves adds 4.
    void follow(Touch* touch) {
        Vec2 at = touch->location();
        square_->setPosition({at.x - 48, at.y - 48});
        store::setInt("PlaygroundTouches", store::getInt("PlaygroundTouches") + 1);
    }
    // A plain pointer, good for as long as the square stays a child of this layer.
    Swatch* square_ = nullptr;
};

}  // namespace

bool DemoApplication::launched() {
    engine::random::seed(long(engine::clock::now()));
    auto id = engine::host::call({"deviceId", "()Ljava/lang/String;", {}});
    // With no answer, or one that is not a string, deviceId_ stays as it was, empty at first.
    if (id)
        if (auto* text = std::get_if<std::string>(&*id)) deviceId_ = *text;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(Playground::create());
    engine::Director::shared().runWithScene(scene);
    return true;
}

void DemoApplication::enteredBackground() {
    engine::Director::shared().stopAnimation();
}

void DemoApplication::willEnterForeground() {
    engine::Director::shared().startAnimation();
}

}  // namespace host
