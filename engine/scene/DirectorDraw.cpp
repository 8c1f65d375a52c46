// The drawing half of a frame, apart from the rest so that what runs without GL links without it.
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/Scene.h"

namespace engine {

Renderer& Director::renderer() {
    static Renderer* renderer = new Renderer();
    return *renderer;
}

void Director::frame(float dt) {
    tick(dt);
    draw();
}

bool Director::draw(bool unlessSame) {
    redraw::Drawing drawing;
    Renderer& r = renderer();
    r.beginFrame(unlessSame);
    if (running_) running_->visit(r, Affine{}, false);
    return r.endFrame(unlessSame);
}

}  // namespace engine
