#include "desktop/OnDemand.h"

#include "engine/platform/Runtime.h"
#include "engine/scene/Redraw.h"

namespace host {

bool OnDemand::frame(float dt, bool window, const std::function<void()>& draw) {
    engine::runtime::tick(dt);
    sinceShown_ += dt;
    // Taken before drawing: this frame shows what changed so far, and what changes while it draws asks for the next.
    const bool changed = engine::redraw::take();
    if (!changed && !window && !invalid_ && sinceShown_ < kSafetyRedraw) return false;
    invalid_ = false;
    sinceShown_ = 0;
    draw();
    return true;
}

}  // namespace host
