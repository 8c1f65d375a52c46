// The tiled fade: the old scene breaks into tiles that fade away one diagonal after another, from the
// starting corner to the opposite one, uncovering the new scene beneath.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

constexpr int kColumns = 12;
// How much of the whole sweep one tile takes to fade; the rest is the wave's travel.
constexpr float kTileShare = 0.3f;

// How opaque a tile of the old scene still is, `diagonal` being 0 at the starting corner and 1 at the far one.
float tileOpacity(float diagonal, float progress) {
    float start = diagonal * (1 - kTileShare);
    float t = std::clamp((progress - start) / kTileShare, 0.f, 1.f);
    return 1 - t * t * (3 - 2 * t);
}

class TiledFade : public Transition {
public:
    bool init(float duration, Scene* next, Corner from) {
        from_ = from;
        return Transition::init(duration, next);
    }

    void visit(Renderer& renderer, const Affine& parentToWorld, bool parentDirty) override {
        Scene* old = outgoing();
        incoming()->visit(renderer, parentToWorld, parentDirty);
        if (finished() || !old) return;
        Size window = Director::shared().winSize();
        if (!snapshot_) snapshot_ = RenderTarget::create(window);
        if (!snapshot_) {
            // Without an offscreen picture, a plain cut half way through.
            if (progress() < 0.5f) old->visit(renderer, parentToWorld, parentDirty);
            return;
        }
        // The old scene goes on moving while it fades, so it is taken again every frame. Its pictures go with
        // it once the fade is over, not when the GL next happens to reuse the work that drew them.
        renderer.finishOnSoftwareGL();
        snapshot_->begin(renderer);
        snapshot_->clear(Color::black());
        snapshot_->draw(renderer, old);
        snapshot_->end(renderer);
        renderer.finishOnSoftwareGL();

        int rows = std::max(1, static_cast<int>(std::lround(kColumns * window.height / window.width)));
        float w = window.width / kColumns, h = window.height / rows;
        float farthest = static_cast<float>(kColumns + rows - 2);
        quads_.clear();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                int steps = from_ == Corner::BottomLeft ? column + row : (kColumns - 1 - column) + (rows - 1 - row);
                float opacity = tileOpacity(farthest > 0 ? steps / farthest : 0, progress());
                if (opacity <= 0) continue;
                auto alpha = static_cast<std::uint8_t>(std::lround(opacity * 255));
                float x0 = column * w, y0 = row * h, x1 = x0 + w, y1 = y0 + h;
                // The offscreen picture's rows run bottom first, as the window's do.
                float u0 = x0 / window.width, u1 = x1 / window.width, v0 = y0 / window.height, v1 = y1 / window.height;
                Color color{255, 255, 255, alpha};
                quads_.push_back({{{parentToWorld.apply(Vec2{x0, y0}), u0, v0, color},
                                   {parentToWorld.apply(Vec2{x1, y0}), u1, v0, color},
                                   {parentToWorld.apply(Vec2{x0, y1}), u0, v1, color},
                                   {parentToWorld.apply(Vec2{x1, y1}), u1, v1, color}}});
            }
        }
        if (!quads_.empty())
            renderer.drawQuads(snapshot_->texture(), nullptr, Blend::Normal, quads_.data(), quads_.size());
    }

private:
    Corner from_ = Corner::BottomLeft;
    Ref<RenderTarget> snapshot_;
    std::vector<Quad> quads_;
};

}  // namespace

Scene* tiledFade(float duration, Scene* next, Corner from) {
    return engine::create<TiledFade>(duration, next, from);
}

}  // namespace engine
