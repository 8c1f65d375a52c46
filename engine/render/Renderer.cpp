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

}  // namespace

namespace graphics {

void contextRestored() {
    textures::restoreAll();
    programs::restoreAll();
    renderTargets::restoreAll();
    for (Renderer* renderer : renderers()) renderer->restore();
}

}  // namespace graphics

Renderer::Renderer() : targetVersion_(newTargetVersion()) {
    renderers().insert(this);
    levels_.push_back({{{{}, graphics::windowPoints()}, graphics::windowPixels(), 0}, {}});
}

Renderer::~Renderer() {
    renderers().erase(this);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void Renderer::restore() {
    software_ = -1;
    vertices_.clear();
    indices_.clear();
    batchQuads_ = 0;
    vertexBuffer_ = indexBuffer_ = 0;
    targetVersion_ = newTargetVersion();
}

void Renderer::beginFrame() {
    textures::newFrame();
    stats_ = {};
    vertices_.clear();
    indices_.clear();
    batchQuads_ = 0;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    levels_.clear();
    levels_.push_back({{{{}, graphics::windowPoints()}, graphics::windowPixels(), std::uint32_t(bound)}, {}});
    targetVersion_ = newTargetVersion();
    applyTarget();
    // Other code may have drawn with GL directly since the last frame.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    std::fill(colorMask_, colorMask_ + 4, true);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clear(Color::black());
}

void Renderer::prepare(Texture* texture, const ShaderProgram* program, Blend blend, std::size_t vertices) {
    if (!texture) texture = white();
    if (texture->unloaded()) texture->reload();
    texture->drawnIn_ = textures::frame();
    if (!program) program = ShaderProgram::standard();
    bool same = texture == batch_.texture && program == batch_.program && blend == batch_.blend;
    if (!same || vertices_.size() + vertices > kMaxVertices) flush();
    batch_ = {texture, program, blend};
}

void Renderer::append(const Vertex& v) {
    unsigned a = v.color.a;
    vertices_.push_back({v.position.x, v.position.y, v.u, v.v, std::uint8_t((v.color.r * a + 127) / 255),
                         std::uint8_t((v.color.g * a + 127) / 255), std::uint8_t((v.color.b * a + 127) / 255),
                         std::uint8_t(a)});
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
        prepare(texture, program, blend, 4);
        auto base = std::uint16_t(vertices_.size());
        for (const Vertex& corner : quad->corners) append(corner);
        // Bottom-left, bottom-right, top-left and top-right make two triangles.
        for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(std::uint16_t(base + i));
        ++batchQuads_;
    }
}

void Renderer::drawTriangles(Texture* texture, const ShaderProgram* program, Blend blend, const Vertex* vertices,
                             std::size_t count) {
    count -= count % 3;
    while (count > 0) {
        std::size_t now = std::min(count, kMaxVertices - kMaxVertices % 3);
        prepare(texture, program, blend, now);
        for (std::size_t i = 0; i < now; ++i) {
            indices_.push_back(std::uint16_t(vertices_.size()));
            append(vertices[i]);
        }
        vertices += now, count -= now;
    }
}

void Renderer::flush() {
    if (indices_.empty()) return;
    float projection[16];
    projectionOf(target().world, projection);
    if (!batch_.program->use(projection, targetVersion_) || !batch_.texture->glName()) {
        vertices_.clear();
        indices_.clear();
        batchQuads_ = 0;
        return;
    }
    if (!vertexBuffer_) glGenBuffers(1, &vertexBuffer_);
    if (!indexBuffer_) glGenBuffers(1, &indexBuffer_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_.texture->glName());
    glEnable(GL_BLEND);  // cheap, and code outside the renderer may have turned it off
    glBlendFunc(glFactor(batch_.blend.source), glFactor(batch_.blend.destination));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(GpuVertex)), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(std::uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    stats_.quads += batchQuads_;
    vertices_.clear();
    indices_.clear();
    batchQuads_ = 0;
}

const Renderer::Target& Renderer::target() const {
    return levels_.back().target;
}

void Renderer::pushTarget(const Target& target) {
    flush();
    levels_.push_back({target, {}});
    targetVersion_ = newTargetVersion();
    applyTarget();
}

void Renderer::popTarget() {
    flush();
    if (!ENGINE_CHECK(levels_.size() > 1, "popTarget without a pushed target")) return;
    levels_.pop_back();
    targetVersion_ = newTargetVersion();
    applyTarget();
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

void Renderer::applyTarget() {
    const Target& t = target();
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, GLsizei(t.pixels.width), GLsizei(t.pixels.height));
    applyScissor();
}

void Renderer::applyScissor() {
    const auto& clips = levels_.back().clips;
    if (clips.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& c = clips.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(c.origin.x), GLint(c.origin.y), GLsizei(c.size.width), GLsizei(c.size.height));
}

void Renderer::pushClip(const Rect& world) {
    flush();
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
    applyScissor();
}

void Renderer::popClip() {
    flush();
    auto& clips = levels_.back().clips;
    if (!ENGINE_CHECK(!clips.empty(), "popClip without a pushed clip")) return;
    clips.pop_back();
    applyScissor();
}

void Renderer::setColorMask(bool red, bool green, bool blue, bool alpha) {
    flush();
    colorMask_[0] = red, colorMask_[1] = green, colorMask_[2] = blue, colorMask_[3] = alpha;
    glColorMask(red, green, blue, alpha);
}

void Renderer::clear(Color color) {
    flush();
    bool clipped = !levels_.back().clips.empty();
    if (clipped) glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.f * color.a / 255.f, color.g / 255.f * color.a / 255.f,
                 color.b / 255.f * color.a / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (clipped) glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine
