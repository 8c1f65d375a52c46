#pragma once
// The window draws on demand: the game advances every frame, but a picture is drawn and shown only when something
// drawn has changed, when the window asks for one (exposed, resized, turned, back from minimised), and now and
// then whatever happens, so that a change that went unreported shows within a few seconds. A still screen then
// costs next to nothing, while anything that moves is drawn every frame.
#include <functional>

namespace host {

class OnDemand {
public:
    // The longest that the window goes without a new picture.
    static constexpr double kSafetyRedraw = 3;

    // One frame: the game advances dt seconds, then `draw` draws and shows the picture if one is due; `window`
    // says the window itself needs one. `draw` is told whether it may keep the picture shown when the new one
    // would be the same (a change under a cover), and returns whether it showed one; so does this.
    bool frame(float dt, bool window, const std::function<bool(bool mayKeep)>& draw);
    // The next frame shows a picture whatever happens.
    void invalidate() { invalid_ = true; }

private:
    double sinceShown_ = 0;
    bool invalid_ = true;
};

}  // namespace host
