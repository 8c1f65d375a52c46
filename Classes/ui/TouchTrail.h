#pragma once
// A finger's trail: a textured ribbon along the latest touch points, pointed at the finger, widest just behind it
// and narrowing to nothing at the tail, which drains by itself and can take the trail away once it is empty.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

class TouchTrail : public engine::Node {
public:
    static constexpr int kPointLimitMin = 3;
    // Points closer together than this along the path keep the ribbon's curve smooth.
    static constexpr float kPointSpacing = 10;
    static constexpr int kPointsDrainedAStep = 6;

    static TouchTrail* create(const std::string& textureFile, float stroke, int pointLimit) {
        return engine::create<TouchTrail>(textureFile, stroke, pointLimit);
    }
    bool init() override { return false; }
    bool init(const std::string& textureFile, float stroke, int pointLimit);

    void push(engine::Vec2 point);
    void pop(int n);
    // From now on the trail leaves its parent once it has drained.
    void autoCleanup();

    virtual engine::Texture* getTexture() const { return texture; }
    virtual void setTexture(engine::Texture* value);
    virtual float getStroke() const { return stroke; }
    virtual void setStroke(float points);
    virtual float getDrainInterval() const { return drainInterval; }
    // 0 or less stops the draining.
    virtual void setDrainInterval(float seconds);

    const std::vector<engine::Vec2>& getPath() const { return path; }
    // The strip as drawn: 2 × (points − 1) positions and texture coordinates, head first.
    const std::vector<engine::Vec2>& getVertices() const { return vertices; }
    const std::vector<engine::Vec2>& getTexCoords() const { return texCoords; }
    std::size_t stripVertexCount() const { return path.size() < 2 ? 0 : 2 * path.size() - 2; }

    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;
    engine::NodeInfo info() const override { return {"TouchTrail"}; }

private:
    void populateVertices();
    void popLastOne(float dt);

    engine::Ref<engine::Texture> texture;
    int pointLimit = kPointLimitMin;
    std::vector<engine::Vec2> path;  // newest first
    std::vector<engine::Vec2> vertices;
    std::vector<engine::Vec2> texCoords;
    std::vector<engine::Vertex> triangles;  // the strip as the renderer takes it
    bool removeWhenDrained = false;
    float stroke = 0;
    float drainInterval = 0;
};

// The angle of a vector in radians, -pi to 3 pi / 2 as the ribbon turns it; 0 for the zero vector.
float trailDirection(engine::Vec2 v);
