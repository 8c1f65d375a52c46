#pragma once
// A bar that shows a part of a sprite's picture by a percentage: stat bars, HP bars, the level slider's line.
// progressTo and progressFromTo actions drive it.
#include "engine/actions/Actions.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {

class ProgressBar : public Node, public Progressable {
public:
    static ProgressBar* create(Sprite* sprite) { return engine::create<ProgressBar>(sprite); }
    bool init() override { return init(nullptr); }
    bool init(Sprite* sprite);

    // 0 to 100; 0 draws nothing.
    void setPercentage(float percent) override;
    float percentage() const override { return percentage_; }
    // The point of the picture the bar grows from, as fractions of its size: (0, 0.5) grows from the left edge.
    void setOrigin(Vec2 origin);
    Vec2 origin() const { return origin_; }
    // How much each axis follows the percentage: (1, 0) grows sideways only, (0, 1) upwards only.
    void setGrowth(Vec2 growth);
    Vec2 growth() const { return growth_; }
    Sprite* sprite() const { return sprite_; }

    // The part of the picture shown now, in its points from the bottom-left corner.
    Rect shownPart() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;
    NodeInfo info() const override;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 origin_{0.5f, 0.5f}, growth_{1, 1};
};

}  // namespace engine
