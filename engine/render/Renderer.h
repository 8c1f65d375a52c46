#pragma once
// Batches what the nodes draw into as few GL draw calls as the order allows. Nodes call it from draw() with
// world-space vertices; consecutive quads with the same texture, program and blend become one call. A quad clear
// at all four corners is left out wherever it would change nothing (it still cuts and replaces), and so is
// whatever a later opaque quad covers whole: a dialog's panel hides the kitten moving under it. A frame can be
// left undrawn when it would draw the very picture that the last one drew, and so is a pass into a render target
// that would draw the very picture that the texture still holds from the last pass into it.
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
    // Sends what is queued to GL now. A frame that needs it in the middle is always drawn.
    void flush();

    // Where drawing goes: the `world` rectangle of points fills a framebuffer of `pixels`, bottom row first.
    struct Target {
        Rect world;
        Size pixels;
        std::uint32_t framebuffer = 0;
        Texture* texture = nullptr;  // what the framebuffer draws into, if a texture
        bool operator==(const Target&) const = default;
    };
    // What the outer levels have queued stays queued, unless it uses the target's picture or draws into its
    // framebuffer: then it goes out first. The target's pass goes out at popTarget, unless it is the same as the
    // last pass into that texture, starts with a clear of every channel, and the texture has not changed since:
    // then the texture keeps its pixels, and the pass counts as not drawn.
    void pushTarget(const Target& target);
    void popTarget();
    const Target& target() const;
    // Fills the whole target.
    void clear(Color color);

    const RenderStats& stats() const { return stats_; }
    // A new frame into the framebuffer bound now, over the window that graphics::setWindow gave; cleared black.
    // `mayKeep` when it is to end with endFrame(true), which may leave it undrawn.
    void beginFrame(bool mayKeep = false);
    // Ends the frame: what it drew goes to GL. With `unlessSame`, a frame that would draw exactly what the last
    // frame drawn into the same framebuffer drew (the same programs and uniforms, pictures and their pixels,
    // vertices, blends, clips and masks), and sent no pass into a render target, draws nothing: the caller vouches
    // that the framebuffer still holds that picture. Returns whether it drew.
    bool endFrame(bool unlessSame = false);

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
        bool operator==(const GpuVertex&) const = default;
    };
    // Everything a draw call depends on but its vertices.
    struct State {
        Texture* texture = nullptr;
        std::uint64_t textureStamp = 0;
        const ShaderProgram* program = nullptr;
        unsigned programVersion = 0;
        Blend blend;
        bool clipped = false;
        Rect clip;  // in the target's pixels
        bool mask[4] = {true, true, true, true};
        bool clear = false;  // fills the whole target with clearColor, clips aside
        Color clearColor;
        bool operator==(const State&) const = default;
    };
    // One quad, one run of triangles or one clear, as queued.
    struct Item {
        State state;
        std::uint32_t first = 0, count = 0;  // vertices in the level's list
        bool quad = false;
        Rect bounds;  // world
    };
    struct Level {
        Target target;
        std::vector<Rect> clips;  // in the target's pixels; a render target inside a scroll view is not clipped
        std::vector<Item> items;
        std::vector<GpuVertex> vertices;
        bool spoiled = false;         // part of it went to GL before its end
        bool clearedAtStart = false;  // its first item, a clear, went to GL as the frame began
    };
    // A pass ready for GL, batch by batch.
    struct Pass {
        Target target;
        std::vector<State> batches;
        std::vector<std::uint32_t> vertexCounts, indexCounts;
        std::vector<GpuVertex> vertices;
        std::vector<std::uint16_t> indices;
        unsigned quads = 0;
        bool valid = false;
        bool clearedAtStart = false;  // its first batch is done
        bool operator==(const Pass&) const;
    };
    // The last pass sent into a target's texture, under the stamp that it left the texture with.
    struct Kept {
        std::uint64_t stamp = 0;
        Pass pass;
    };
    void queue(Texture* texture, const ShaderProgram* program, Blend blend, const Vertex* vertices, std::size_t count,
               bool quad);
    // Whether something queued in the level draws that picture.
    static bool samples(const Level& level, const Texture* texture);
    // Sends pass_, just prepared from the level of a target, to GL, unless the target's texture holds its picture.
    void issueUnlessHeld(const Level& level);
    State stateFor(Texture* texture, const ShaderProgram* program, Blend blend) const;
    // Leaves out what is covered, batches the rest, and empties the level.
    void prepare(Level& level, Pass& pass);
    void issue(const Pass& pass);
    // Sends every level's queue to GL, outermost first.
    void flushAll();

    RenderStats stats_;
    std::vector<Level> levels_;
    Pass pass_, shown_;       // being built, and the last drawn into the frame's framebuffer
    std::vector<Kept> kept_;  // the last few targets drawn into, the latest first
    std::vector<bool> hidden_;
    bool targetDrawn_ = false;
    std::uint32_t vertexBuffer_ = 0, indexBuffer_ = 0;
    bool colorMask_[4] = {true, true, true, true};
    int software_ = -1;  // whether the GL rasterises on the processor; -1 until asked
};

}  // namespace engine
