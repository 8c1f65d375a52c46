#pragma once
// The root of what is on screen, and layers: window-sized nodes that take touches, the back key and tilt.
#include "engine/input/Device.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    bool init() override;
    NodeInfo info() const override { return {"Scene"}; }
};

// Window-sized, placed by its origin whatever its anchor. A layer with touches on registers when it enters
// the running scene and unregisters when it leaves; its children register after it.
class Layer : public Node, public TouchReceiver, public DeviceReceiver {
public:
    static Layer* create() { return engine::create<Layer>(); }
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool touchEnabled() const { return touchEnabled_; }
    // Targeted touches (one receiver claims a touch on begin) or all touches that nobody swallowed.
    void setTouchMode(TouchMode mode);
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    void setBackKeyEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);

    // The Android back key (Escape on the desktop), and the tilt of the device.
    void backKeyPressed() override {}
    void didAccelerate(const Acceleration& /*acceleration*/) override {}

    void onEnter() override;
    void onExit() override;
    NodeInfo info() const override { return {"Layer"}; }

protected:
    // Registers as the layer's settings say; a layer with rules of its own registers itself here.
    virtual void registerTouches();

private:
    void reregisterTouches();

    bool touchEnabled_ = false, backKeyEnabled_ = false, accelerometerEnabled_ = false, swallowsTouches_ = true;
    TouchMode touchMode_ = TouchMode::Targeted;
    int touchPriority_ = 0;
};

// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return engine::create<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size) { return engine::create<ColorLayer>(color, size); }
    bool init(Color color);
    bool init(Color color, Size size);
    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeInfo info() const override { return {"ColorLayer"}; }
};

}  // namespace engine
