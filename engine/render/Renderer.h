#pragma once
// Batches what the nodes draw into as few GL draw calls as the order allows. Nodes call it from draw() with
// world-space vertices; consecutive quads with the same texture, program and blend become one call. A quad clear
// at all four corners is left out wherever it would change nothing (it still cuts and replaces).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;
class ShaderProgram;

struct Vertex {
    Vec2 position;  // world points
    float u = 0, v = 0;
    Color color;  // straight alpha; the renderer premultiplies it
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex corners[4];
};

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha, OneMinusDestinationAlpha };

// How a picture's premultiplied colour meets what is already drawn: destination = source * s + destination * d.
struct Blend {
    BlendFactor source = BlendFactor::One, destination = BlendFactor::OneMinusSourceAlpha;
    bool operator==(const Blend&) const = default;

    static const Blend Normal;    // over
    static const Blend Additive;  // light: glows and sparkles
    static const Blend Opaque;    // replaces, alpha too
};
inline const Blend Blend::Normal{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline const Blend Blend::Additive{BlendFactor::One, BlendFactor::One};
inline const Blend Blend::Opaque{BlendFactor::One, BlendFactor::Zero};

struct RenderStats {
    unsigned drawCalls = 0;
    unsigned quads = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A null texture draws flat colour; a null program is the standard sprite program. An unloaded texture is
    // loaded again.
    void drawQuads(Texture* texture, const ShaderProgram* program, Blend blend, const Quad* quads, std::size_t count);
    void drawTriangles(Texture* texture, const ShaderProgram* program, Blend blend, const Vertex* vertices,
                       std::size_t count);
    // Clips what follows to a window rectangle (scroll views); nested clips intersect.
    void pushClip(const Rect& world);
    void popClip();
    // The colour channels that what follows writes; masks write alpha alone.
    void setColorMask(bool red, bool green, bool blue, bool alpha);
    void flush();

    // Where drawing goes: the `world` rectangle of points fills a framebuffer of `pixels`, bottom row first.
    struct Target {
        Rect world;
        Size pixels;
        std::uint32_t framebuffer = 0;
    };
    void pushTarget(const Target& target);
    void popTarget();
    const Target& target() const;
    // Fills the whole target.
    void clear(Color color);

    const RenderStats& stats() const { return stats_; }
    // A new frame into the framebuffer bound now, over the window that graphics::setWindow gave; cleared black.
    void beginFrame();

    // After a lost GL context: the old names are gone, new ones are made at the next draw.
    void restore();
    // Waits until a GL that rasterises on the processor has drawn everything so far; nothing on a graphics chip.
    // Such a GL keeps the pictures that a batch of its work used until it takes that batch's slot again, and
    // takes a new slot whenever the last is still being drawn: a pass drawn into a target while the window is
    // still being filled leaves a slot that holds the pictures of a scene long gone. Waiting around the pass
    // keeps it to one slot.
    void finishOnSoftwareGL();

private:
    struct GpuVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    struct Batch {
        Texture* texture = nullptr;
        const ShaderProgram* program = nullptr;
        Blend blend;
    };
    void prepare(Texture* texture, const ShaderProgram* program, Blend blend, std::size_t vertices);
    void append(const Vertex& vertex);
    void applyTarget();
    void applyScissor();

    RenderStats stats_;
    Batch batch_;
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    struct Level {
        Target target;
        std::vector<Rect> clips;  // in the target's pixels; a render target inside a scroll view is not clipped
    };
    std::vector<Level> levels_;
    unsigned batchQuads_ = 0;
    std::uint32_t vertexBuffer_ = 0, indexBuffer_ = 0;
    bool colorMask_[4] = {true, true, true, true};
    unsigned targetVersion_ = 0;  // new with every target, so programs know to take a new projection
    int software_ = -1;           // whether the GL rasterises on the processor; -1 until asked
};

}  // namespace engine
