#pragma once
// Batches what the nodes draw into as few GL draw calls as the order allows. Nodes call it from draw() with
// world-space vertices; consecutive quads with the same texture, program and blend become one call.
#include <cstddef>
#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;
class ShaderProgram;

struct Vertex {
    Vec2 position;  // world points
    float u = 0, v = 0;
    Color color;  // premultiplied by the renderer as it needs
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex corners[4];
};

enum class Blend { Normal, Additive, Opaque };

struct RenderStats {
    unsigned drawCalls = 0;
    unsigned quads = 0;
};

class Renderer {
public:
    // A null texture draws flat colour; a null program is the standard sprite program.
    void drawQuads(const Texture* texture, const ShaderProgram* program, Blend blend, const Quad* quads,
                   std::size_t count);
    void drawTriangles(const Texture* texture, const ShaderProgram* program, Blend blend, const Vertex* vertices,
                       std::size_t count);
    // Clips what follows to a window rectangle (scroll views); nested clips intersect.
    void pushClip(const Rect& world);
    void popClip();
    void flush();

    const RenderStats& stats() const { return stats_; }
    void beginFrame();

private:
    RenderStats stats_;
};

}  // namespace engine
