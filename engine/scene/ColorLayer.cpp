// A colour layer's set-up; its drawing is the renderer's. Apart from the other layers, so that a program
// that never makes one links without the renderer.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

bool ColorLayer::init(Color color) {
    return init(color, Director::shared().winSize());
}

bool ColorLayer::init(Color color, Size size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    setColor(color);
    setOpacity(color.a);
    return true;
}

}  // namespace engine
