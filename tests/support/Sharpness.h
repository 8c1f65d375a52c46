#pragma once
// Whether the light pictures, the "1x" set that windows of one pixel a point take, are drawn no larger than they
// were made: one drawn at more pixels a point than its own density looks softer than the dense picture did.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/widgets/NineSlice.h"
#include "engine/widgets/ProgressBar.h"

namespace support {

// Takes the light set for the pictures loaded while it lives, as the game does on a window 640 points wide.
class LightSet {
public:
    LightSet() { engine::textures::chooseDensity(1); }
    ~LightSet() { engine::textures::chooseDensity(0); }
    LightSet(const LightSet&) = delete;
    LightSet& operator=(const LightSet&) = delete;
};

// Looks at what is drawn, frame after frame, for light pictures drawn at more pixels a point than their density. A
// nine-slice frame counts its corners, which are drawn at its node's scale.
class LightPictures {
public:
    void look(engine::Node* root) {
        const float window = engine::Director::shared().pixelsPerPoint();
        for (const engine::DrawnNode& drawn : engine::drawnNodes(root)) {
            engine::SpriteFrame* frame = nullptr;
            engine::Affine toWorld = drawn.node->nodeToWorld();
            if (auto* sprite = dynamic_cast<engine::Sprite*>(drawn.node)) {
                frame = sprite->frame();
            } else if (auto* slices = dynamic_cast<engine::NineSliceSprite*>(drawn.node)) {
                frame = slices->frame();
            } else if (auto* bar = dynamic_cast<engine::ProgressBar*>(drawn.node); bar && bar->sprite()) {
                frame = bar->sprite()->frame();
                toWorld = toWorld * bar->sprite()->nodeToParent();
            }
            const engine::Texture* texture = frame ? frame->texture() : nullptr;
            const std::size_t light = texture ? texture->path().find("/1x/") : std::string::npos;
            if (light == std::string::npos) continue;
            const float at = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d)) * window;
            if (at <= texture->density() * 1.01f) continue;
            Worst& worst = worst_[texture->path().substr(light + 4)];
            worst.at = std::max(worst.at, at), worst.density = texture->density();
        }
    }
    // Each one seen magnified, as "name at pixels a point of its density", at the most it was drawn at.
    std::vector<std::string> magnified() const {
        std::vector<std::string> lines;
        for (const auto& [name, worst] : worst_) {
            char line[64];
            std::snprintf(line, sizeof line, " at %.3f of %g", double(worst.at), double(worst.density));
            lines.push_back(name + line);
        }
        return lines;
    }

private:
    struct Worst {
        float at = 0, density = 1;
    };
    std::map<std::string, Worst> worst_;
};

}  // namespace support
