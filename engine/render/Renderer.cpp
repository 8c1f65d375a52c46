#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kMaxVertices = 65532;  // 16-bit indices, a whole number of quads

// One count for every renderer, since they share the GL programs that remember which projection they hold.
unsigned newTargetVersion() {
    static unsigned last = 0;
    return ++last;
}

std::unordered_set<Renderer*>& renderers() {
    static std::unordered_set<Renderer*> all;
    return all;
}

GLenum glFactor(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

// A white pixel, so that flat colour draws through the same program as pictures.
Texture* white() {
    static Ref<Texture> texture;
    if (!texture) texture = Texture::create(Image{1, 1, 1, {255, 255, 255, 255}});
    return texture;
}

void projectionOf(const Rect& world, float* m) {
    float sx = 2 / world.size.width, sy = 2 / world.size.height;
    const float values[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1 - world.origin.x * sx, -1 - world.origin.y * sy,
                              0,  1};
    std::copy(values, values + 16, m);
}

// What the renderer has learnt of an opaque quad: the window pixels it surely fills, and how they map onto its
// picture, if it must be opaque there to hide what lies under it.
struct Cover {
    int x0, y0, x1, y1;  // pixels of the target, inclusive
    float area = 0;
    const Texture* texture = nullptr;  // null when it hides what is under it whatever its picture holds
    Vec2 origin, across, up;           // texel = origin + across * s + up * t, s and t from 0 to 1 over `world`
    Rect world;
};

// The target pixels whose centres lie in [low, high] along one axis: surely (inside), or possibly.
int firstInside(float low) {
    return int(std::floor(low - 0.5f)) + 1;
}
int lastInside(float high) {
    return int(std::ceil(high - 0.5f)) - 1;
}
int firstTouched(float low) {
    return int(std::ceil(low - 0.5f));
}
int lastTouched(float high) {
    return int(std::floor(high - 0.5f));
}

}  // namespace

namespace graphics {

void contextRestored() {
    textures::restoreAll();
    programs::restoreAll();
    renderTargets::restoreAll();
    for (Renderer* renderer : renderers()) renderer->restore();
}

}  // namespace graphics

Renderer::Renderer() {
    renderers().insert(this);
    levels_.push_back({{{{}, graphics::windowPoints()}, graphics::windowPixels(), 0}, {}, {}, {}});
}

Renderer::~Renderer() {
    renderers().erase(this);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void Renderer::restore() {
    software_ = -1;
    for (Level& level : levels_) level.items.clear(), level.vertices.clear();
    shown_.valid = false;
    kept_.clear();
    vertexBuffer_ = indexBuffer_ = 0;
}

void Renderer::beginFrame(bool mayKeep) {
    textures::newFrame();
    stats_ = {};
    targetDrawn_ = false;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    levels_.clear();
    levels_.push_back({{{{}, graphics::windowPoints()}, graphics::windowPixels(), std::uint32_t(bound)}, {}, {}, {}});
    const Target& t = target();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, GLsizei(t.pixels.width), GLsizei(t.pixels.height));
    glDisable(GL_SCISSOR_TEST);
    // Other code may have drawn with GL directly since the last frame.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    std::fill(colorMask_, colorMask_ + 4, true);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Queued with the rest, so that frames compare alike; a frame that may be left undrawn must not clear what
    // the framebuffer shows, any other clears at once, as the frame starts: the software GL's slots of work
    // follow the order of the calls.
    clear(Color::black());
    if (!mayKeep) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        levels_.front().clearedAtStart = true;
    }
}

bool Renderer::endFrame(bool unlessSame) {
    while (levels_.size() > 1) popTarget();
    Level& window = levels_.front();
    prepare(window, pass_);
    const bool whole = !window.spoiled;
    if (unlessSame && whole && !targetDrawn_ && shown_.valid && pass_ == shown_) return false;
    issue(pass_);
    std::swap(pass_, shown_);
    shown_.valid = whole;
    return true;
}

Renderer::State Renderer::stateFor(Texture* texture, const ShaderProgram* program, Blend blend) const {
    if (!texture) texture = white();
    if (texture->unloaded()) texture->reload();
    texture->drawnIn_ = textures::frame();
    if (!program) program = ShaderProgram::standard();
    State state;
    state.texture = texture, state.textureStamp = texture->stamp_;
    state.program = program, state.programVersion = program ? program->version_ : 0;
    state.blend = blend;
    const Level& level = levels_.back();
    if (!level.clips.empty()) state.clipped = true, state.clip = level.clips.back();
    std::copy(colorMask_, colorMask_ + 4, state.mask);
    return state;
}

void Renderer::queue(Texture* texture, const ShaderProgram* program, Blend blend, const Vertex* vertices,
                     std::size_t count, bool quad) {
    Level& level = levels_.back();
    Item item{stateFor(texture, program, blend), std::uint32_t(level.vertices.size()), std::uint32_t(count), quad, {}};
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        unsigned a = v.color.a;
        level.vertices.push_back({v.position.x, v.position.y, v.u, v.v, std::uint8_t((v.color.r * a + 127) / 255),
                                  std::uint8_t((v.color.g * a + 127) / 255), std::uint8_t((v.color.b * a + 127) / 255),
                                  std::uint8_t(a)});
    }
    item.bounds = {{x0, y0}, {x1 - x0, y1 - y0}};
    level.items.push_back(item);
}

void Renderer::drawQuads(Texture* texture, const ShaderProgram* program, Blend blend, const Quad* quads,
                         std::size_t count) {
    // Every program scales its colour by the vertex colour, so a quad clear at all four corners adds nothing
    // wherever a clear source leaves the destination as it is; where it cuts or replaces, it still draws.
    const bool clearIsNothing =
        blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSourceAlpha;
    for (const Quad* quad = quads; quad != quads + count; ++quad) {
        if (clearIsNothing && std::all_of(std::begin(quad->corners), std::end(quad->corners),
                                          [](const Vertex& corner) { return corner.color.a == 0; }))
            continue;
        queue(texture, program, blend, quad->corners, 4, true);
    }
}

void Renderer::drawTriangles(Texture* texture, const ShaderProgram* program, Blend blend, const Vertex* vertices,
                             std::size_t count) {
    count -= count % 3;
    while (count > 0) {
        std::size_t now = std::min(count, kMaxVertices - kMaxVertices % 3);
        queue(texture, program, blend, vertices, now, false);
        vertices += now, count -= now;
    }
}

namespace {

// Whether a quad hides whatever its pixels fall on: an upright rectangle of the standard program, every
// corner opaque, that replaces what is under it or is laid over it where its picture is opaque.
template <class V>
bool coverOf(const Renderer::Target& target, const V* c, const Texture* texture, bool standard, Blend blend,
             const bool* mask, const Rect* clip, Cover& cover) {
    if (!standard || !mask[0] || !mask[1] || !mask[2] || !mask[3]) return false;
    const bool reads =
        blend.source == BlendFactor::DestinationAlpha || blend.source == BlendFactor::OneMinusDestinationAlpha;
    const bool replaces = blend.destination == BlendFactor::Zero && !reads;
    const bool over = blend.destination == BlendFactor::OneMinusSourceAlpha &&
                      (blend.source == BlendFactor::One || blend.source == BlendFactor::SourceAlpha);
    if (!replaces && !over) return false;
    if (over && !std::all_of(c, c + 4, [](const V& v) { return v.a == 255; })) return false;
    // Bottom-left, bottom-right, top-left, top-right, upright.
    if (c[0].x != c[2].x || c[1].x != c[3].x || c[0].y != c[1].y || c[2].y != c[3].y) return false;
    const float left = c[0].x, right = c[1].x, bottom = c[0].y, top = c[2].y;
    if (!(right > left) || !(top > bottom)) return false;
    const float kx = target.pixels.width / target.world.size.width,
                ky = target.pixels.height / target.world.size.height;
    cover.x0 = firstInside((left - target.world.origin.x) * kx),
    cover.x1 = lastInside((right - target.world.origin.x) * kx);
    cover.y0 = firstInside((bottom - target.world.origin.y) * ky),
    cover.y1 = lastInside((top - target.world.origin.y) * ky);
    if (clip) {
        cover.x0 = std::max(cover.x0, int(clip->minX())), cover.x1 = std::min(cover.x1, int(clip->maxX()) - 1);
        cover.y0 = std::max(cover.y0, int(clip->minY())), cover.y1 = std::min(cover.y1, int(clip->maxY()) - 1);
    }
    if (cover.x0 > cover.x1 || cover.y0 > cover.y1) return false;
    cover.area = float(cover.x1 - cover.x0 + 1) * float(cover.y1 - cover.y0 + 1);
    cover.world = {{left, bottom}, {right - left, top - bottom}};
    if (replaces) return true;
    // The picture must lie flat on the rectangle: one mapping for both of its triangles.
    const float w = texture->pixelSize().width, h = texture->pixelSize().height;
    auto texel = [&](const V& v) { return Vec2{v.u * w, v.v * h}; };
    cover.texture = texture;
    cover.origin = texel(c[0]);
    cover.across = texel(c[1]) - cover.origin;
    cover.up = texel(c[2]) - cover.origin;
    const Vec2 last = texel(c[3]), expected = cover.origin + cover.across + cover.up;
    return std::abs(last.x - expected.x) < 0.01f && std::abs(last.y - expected.y) < 0.01f;
}

// Whether the cover surely paints every pixel that something of these world bounds may touch.
bool hides(const Renderer::Target& target, const Cover& cover, const Rect& bounds) {
    const float kx = target.pixels.width / target.world.size.width,
                ky = target.pixels.height / target.world.size.height;
    // Nothing is drawn outside the target.
    const int x0 = std::max(0, firstTouched((bounds.minX() - target.world.origin.x) * kx)),
              x1 = std::min(int(target.pixels.width) - 1, lastTouched((bounds.maxX() - target.world.origin.x) * kx));
    const int y0 = std::max(0, firstTouched((bounds.minY() - target.world.origin.y) * ky)),
              y1 = std::min(int(target.pixels.height) - 1, lastTouched((bounds.maxY() - target.world.origin.y) * ky));
    if (x0 > x1 || y0 > y1) return true;
    if (x0 < cover.x0 || x1 > cover.x1 || y0 < cover.y0 || y1 > cover.y1) return false;
    if (!cover.texture) return true;
    // The texels that smooth sampling reads at those pixels' centres, one more on every side.
    float tx0 = 1e30f, ty0 = 1e30f, tx1 = -1e30f, ty1 = -1e30f;
    for (float px : {x0 + 0.5f, x1 + 0.5f})
        for (float py : {y0 + 0.5f, y1 + 0.5f}) {
            const float s = (target.world.origin.x + px / kx - cover.world.minX()) / cover.world.size.width;
            const float t = (target.world.origin.y + py / ky - cover.world.minY()) / cover.world.size.height;
            const Vec2 at = cover.origin + cover.across * s + cover.up * t;
            tx0 = std::min(tx0, at.x), tx1 = std::max(tx1, at.x), ty0 = std::min(ty0, at.y), ty1 = std::max(ty1, at.y);
        }
    return cover.texture->solidIn(int(std::floor(tx0 - 0.5f)), int(std::floor(ty0 - 0.5f)),
                                  int(std::floor(tx1 - 0.5f)) + 1, int(std::floor(ty1 - 0.5f)) + 1);
}

}  // namespace

void Renderer::prepare(Level& level, Pass& pass) {
    pass.target = level.target;
    pass.batches.clear(), pass.vertexCounts.clear(), pass.indexCounts.clear();
    pass.vertices.clear(), pass.indices.clear();
    pass.quads = 0;
    pass.valid = true;
    pass.clearedAtStart = level.clearedAtStart;
    level.clearedAtStart = false;
    // From the last item back: what a later cover hides is left out. The few largest covers are enough.
    constexpr std::size_t kCovers = 8;
    Cover covers[kCovers];
    std::size_t coverCount = 0;
    std::vector<bool>& hidden = hidden_;
    hidden.assign(level.items.size(), false);
    const ShaderProgram* standard = ShaderProgram::standard();
    for (std::size_t i = level.items.size(); i-- > 0;) {
        const Item& item = level.items[i];
        if (item.state.clear) {
            // A clear of every channel hides everything before it.
            if (std::all_of(item.state.mask, item.state.mask + 4, [](bool on) { return on; }))
                std::fill(hidden.begin(), hidden.begin() + std::ptrdiff_t(i), true);
            if (std::all_of(item.state.mask, item.state.mask + 4, [](bool on) { return on; })) break;
            continue;
        }
        if (std::any_of(covers, covers + coverCount,
                        [&](const Cover& cover) { return hides(level.target, cover, item.bounds); })) {
            hidden[i] = true;
            continue;
        }
        Cover cover;
        if (item.quad &&
            coverOf(level.target, &level.vertices[item.first], item.state.texture, item.state.program == standard,
                    item.state.blend, item.state.mask, item.state.clipped ? &item.state.clip : nullptr, cover)) {
            if (coverCount < kCovers) {
                covers[coverCount++] = cover;
            } else {
                Cover* smallest = std::min_element(covers, covers + kCovers,
                                                   [](const Cover& a, const Cover& b) { return a.area < b.area; });
                if (smallest->area < cover.area) *smallest = cover;
            }
        }
    }
    std::uint32_t inBatch = 0;
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        if (hidden[i]) continue;
        const Item& item = level.items[i];
        if (pass.batches.empty() || !(pass.batches.back() == item.state) || item.state.clear ||
            inBatch + item.count > kMaxVertices) {
            pass.batches.push_back(item.state);
            pass.vertexCounts.push_back(0);
            pass.indexCounts.push_back(0);
            inBatch = 0;
        }
        if (item.state.clear) continue;
        const auto base = std::uint16_t(inBatch);
        pass.vertices.insert(pass.vertices.end(), level.vertices.begin() + item.first,
                             level.vertices.begin() + item.first + item.count);
        if (item.quad) {
            // Bottom-left, bottom-right, top-left and top-right make two triangles.
            for (int k : {0, 1, 2, 2, 1, 3}) pass.indices.push_back(std::uint16_t(base + k));
            pass.indexCounts.back() += 6;
            ++pass.quads;
        } else {
            for (std::uint32_t k = 0; k < item.count; ++k) pass.indices.push_back(std::uint16_t(base + k));
            pass.indexCounts.back() += item.count;
        }
        pass.vertexCounts.back() += item.count;
        inBatch += item.count;
    }
    level.items.clear();
    level.vertices.clear();
}

bool Renderer::Pass::operator==(const Pass& other) const {
    return target == other.target && batches == other.batches && vertexCounts == other.vertexCounts &&
           indexCounts == other.indexCounts && indices == other.indices && vertices == other.vertices;
}

void Renderer::issue(const Pass& pass) {
    if (pass.batches.empty()) return;
    const Target& t = pass.target;
    // Bound already unless an outer level goes out early; binding a framebuffer again is not free on every GL.
    const bool elsewhere = !(t == target());
    if (elsewhere) {
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glViewport(0, 0, GLsizei(t.pixels.width), GLsizei(t.pixels.height));
    }
    // Every pass takes its projection anew: passes of several targets go out in turn.
    const unsigned version = newTargetVersion();
    float projection[16];
    projectionOf(t.world, projection);
    bool clipped = false;
    Rect clip;
    glDisable(GL_SCISSOR_TEST);
    bool mask[4] = {true, true, true, true};
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    std::size_t vertex = 0, index = 0;
    for (std::size_t b = pass.clearedAtStart ? 1 : 0; b < pass.batches.size(); ++b) {
        const State& state = pass.batches[b];
        const std::size_t vertices = pass.vertexCounts[b], indices = pass.indexCounts[b];
        const std::size_t firstVertex = vertex, firstIndex = index;
        vertex += vertices, index += indices;
        if (!std::equal(mask, mask + 4, state.mask)) {
            std::copy(state.mask, state.mask + 4, mask);
            glColorMask(mask[0], mask[1], mask[2], mask[3]);
        }
        if (state.clear) {
            if (clipped) glDisable(GL_SCISSOR_TEST), clipped = false;
            const Color& color = state.clearColor;
            glClearColor(color.r / 255.f * color.a / 255.f, color.g / 255.f * color.a / 255.f,
                         color.b / 255.f * color.a / 255.f, color.a / 255.f);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (state.clipped != clipped || (clipped && !(state.clip == clip))) {
            clipped = state.clipped, clip = state.clip;
            if (clipped) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(GLint(clip.origin.x), GLint(clip.origin.y), GLsizei(clip.size.width),
                          GLsizei(clip.size.height));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        if (indices == 0 || !state.program->use(projection, version) || !state.texture->glName()) continue;
        if (!vertexBuffer_) glGenBuffers(1, &vertexBuffer_);
        if (!indexBuffer_) glGenBuffers(1, &indexBuffer_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, state.texture->glName());
        glEnable(GL_BLEND);  // cheap, and code outside the renderer may have turned it off
        glBlendFunc(glFactor(state.blend.source), glFactor(state.blend.destination));
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices * sizeof(GpuVertex)), pass.vertices.data() + firstVertex,
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices * sizeof(std::uint16_t)),
                     pass.indices.data() + firstIndex, GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, r)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, u)));
        glDrawElements(GL_TRIANGLES, GLsizei(indices), GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
    }
    stats_.quads += pass.quads;
    // What follows draws into the pass's target with what the level below asks.
    if (clipped) glDisable(GL_SCISSOR_TEST);
    if (!std::all_of(mask, mask + 4, [](bool on) { return on; })) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (t.texture) {
        t.texture->touched();
        targetDrawn_ = true;
    }
    if (elsewhere) {
        const Target& now = target();
        glBindFramebuffer(GL_FRAMEBUFFER, now.framebuffer);
        glViewport(0, 0, GLsizei(now.pixels.width), GLsizei(now.pixels.height));
    }
}

void Renderer::flushAll() {
    for (Level& level : levels_) {
        if (level.items.empty()) continue;
        level.spoiled = true;
        prepare(level, pass_);
        issue(pass_);
    }
}

void Renderer::flush() {
    flushAll();
}

const Renderer::Target& Renderer::target() const {
    return levels_.back().target;
}

bool Renderer::samples(const Level& level, const Texture* texture) {
    return texture && std::any_of(level.items.begin(), level.items.end(),
                                  [&](const Item& item) { return item.state.texture == texture; });
}

void Renderer::pushTarget(const Target& target) {
    // What is queued goes out at its level's end, after the target's pass; only a picture that it already uses,
    // or a framebuffer that it draws into too, makes it go out first, as it was drawn.
    if (std::any_of(levels_.begin(), levels_.end(), [&](const Level& level) {
            return samples(level, target.texture) ||
                   (level.target.framebuffer == target.framebuffer && !level.items.empty());
        }))
        flushAll();
    levels_.push_back({target, {}, {}, {}});
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, GLsizei(target.pixels.width), GLsizei(target.pixels.height));
}

void Renderer::popTarget() {
    if (!ENGINE_CHECK(levels_.size() > 1, "popTarget without a pushed target")) return;
    // A pass of the picture that an outer target is being drawn into shows what that target was given so far.
    Level& level = levels_.back();
    if (std::any_of(levels_.begin(), levels_.end() - 1,
                    [&](const Level& outer) { return !outer.items.empty() && samples(level, outer.target.texture); }))
        flushAll();
    prepare(level, pass_);
    issueUnlessHeld(level);
    levels_.pop_back();
    const Target& t = target();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, GLsizei(t.pixels.width), GLsizei(t.pixels.height));
}

void Renderer::issueUnlessHeld(const Level& level) {
    Texture* texture = level.target.texture;
    // Whole and starting from a clear of every channel, the pass makes the same pixels whatever the texture held.
    const State* first = pass_.batches.empty() ? nullptr : &pass_.batches.front();
    if (!texture || level.spoiled || !first || !first->clear ||
        !std::all_of(first->mask, first->mask + 4, [](bool on) { return on; })) {
        issue(pass_);
        return;
    }
    // The texture's own, else a new one or the one drawn into longest ago; the latest first.
    constexpr std::size_t kKept = 8;
    auto kept =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.pass.target.texture == texture; });
    if (kept == kept_.end()) {
        if (kept_.size() < kKept) kept_.emplace_back();
        kept = kept_.end() - 1;
    }
    // Unless nothing has changed the texture since the same pass went into it: then it holds that picture still.
    if (kept->stamp != texture->stamp_ || !(kept->pass == pass_)) {
        issue(pass_);
        kept->stamp = texture->stamp_;
        std::swap(kept->pass, pass_);
    }
    std::rotate(kept_.begin(), kept, kept + 1);
}

void Renderer::finishOnSoftwareGL() {
    flush();
    if (software_ < 0) {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        std::string_view renderer = name ? name : "";
        software_ = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
    }
    if (software_) glFinish();
}

void Renderer::pushClip(const Rect& world) {
    const Target& t = target();
    float kx = t.pixels.width / t.world.size.width, ky = t.pixels.height / t.world.size.height;
    // Whole pixels, rounded outwards, so that a clip on a pixel boundary keeps its edge row.
    float x0 = std::floor((world.minX() - t.world.origin.x) * kx),
          y0 = std::floor((world.minY() - t.world.origin.y) * ky);
    float x1 = std::ceil((world.maxX() - t.world.origin.x) * kx),
          y1 = std::ceil((world.maxY() - t.world.origin.y) * ky);
    auto& clips = levels_.back().clips;
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        x0 = std::max(x0, outer.minX()), y0 = std::max(y0, outer.minY());
        x1 = std::min(x1, outer.maxX()), y1 = std::min(y1, outer.maxY());
    }
    clips.push_back({{x0, y0}, {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)}});
}

void Renderer::popClip() {
    auto& clips = levels_.back().clips;
    if (!ENGINE_CHECK(!clips.empty(), "popClip without a pushed clip")) return;
    clips.pop_back();
}

void Renderer::setColorMask(bool red, bool green, bool blue, bool alpha) {
    colorMask_[0] = red, colorMask_[1] = green, colorMask_[2] = blue, colorMask_[3] = alpha;
}

void Renderer::clear(Color color) {
    Item item;
    item.state.clear = true;
    item.state.clearColor = color;
    std::copy(colorMask_, colorMask_ + 4, item.state.mask);
    levels_.back().items.push_back(item);
}

}  // namespace engine
