#include "desktop/OnDemand.h"

#include "engine/platform/Runtime.h"
#include "engine/scene/Redraw.h"

namespace host {

bool OnDemand::frame(float dt, bool window, const std::function<bool(bool mayKeep)>& draw) {
    engine::runtime::tick(dt);
    sinceShown_ += dt;
    // Taken before drawing: this frame shows what changed so far, and what changes while it draws asks for the next.
    const bool changed = engine::redraw::take();
    const bool due = window || invalid_ || sinceShown_ >= kSafetyRedraw;
    if (!changed && !due) return false;
    // What changed may all lie under something opaque: then the picture shown is still the right one.
    if (!draw(!due)) return false;
    invalid_ = false;
    sinceShown_ = 0;
    return true;
}

}  // namespace host
