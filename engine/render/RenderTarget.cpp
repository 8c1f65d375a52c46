/*
 * Draws node trees into a texture through a GL framebuffer, and reads the result back as an image
 * or a picture file. Initialising rounds the size to whole pixels and makes the texture, then runs
 * the same restore step that rebuilds the framebuffer after a lost context. Drawing is bracketed
 * by pushing and popping a target on the renderer, which queues the work and issues it at the pop
 * at the latest. Targets enter a shared set when initialised and leave it when destroyed, so that
 * all can be restored together.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Redraw.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::unordered_set<RenderTarget*>& alive() {
    static std::unordered_set<RenderTarget*> targets;
    return targets;
}

// Only the text is lowered, so the ending must be given in lower case: "A.PNG" matches ".png".
bool endsWith(const std::string& text, const std::string& ending) {
    if (text.size() < ending.size()) return false;
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - ending.size() + i])) != ending[i]) return false;
    return true;
}

}  // namespace

bool RenderTarget::init(Size points) {
    return init(points, graphics::pixelsPerPoint());
}

bool RenderTarget::init(Size points, float density) {
    alive().insert(this);
    // Written as a negation so that NaN falls back to 1 as well.
    if (!(density > 0)) density = 1;
    Size pixels{std::round(points.width * density), std::round(points.height * density)};
    if (!(pixels.width >= 1 && pixels.height >= 1 && pixels.width <= images::kMaxSide &&
          pixels.height <= images::kMaxSide)) {
        log("RenderTarget: refused a target of %gx%g points", double(points.width), double(points.height));
        return false;
    }
    points_ = points;
    auto* texture = new Texture();
    texture_ = texture;
    texture->release();
    if (!texture->initEmpty(pixels, density)) return false;
    // Rounding may have changed the scale: 33 points at 1.5 make 49.5, so 50 pixels, and a density
    // of 50 / 33 keeps the width at 33 points.
    texture->setDensity(pixels.width / points.width);
    restore();
    return framebuffer_ != 0;
}

RenderTarget::~RenderTarget() {
    alive().erase(this);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::restore() {
    // The texture was restored first, as an empty one; only the framebuffer is new here.
    framebuffer_ = 0;
    // The renderer skips a pass when the texture's stamp says it still holds that picture, which
    // is no longer so here.
    texture_->touched();
    // A target may be made while another is being drawn into, so the binding is put back at the
    // end.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("RenderTarget: the GL framebuffer is incomplete");
        glDeleteFramebuffers(1, &framebuffer_);
        // Zero makes init() fail and image() come back empty.
        framebuffer_ = 0;
    } else {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
}

Texture* RenderTarget::texture() const {
    return texture_;
}

Sprite* RenderTarget::sprite() {
    if (!sprite_) {
        sprite_ = Sprite::create(texture_);
        sprite_->setFlipY(true);
    }
    return sprite_;
}

void RenderTarget::begin(Renderer& renderer) {
    renderer.pushTarget({{{}, points_}, texture_->pixelSize(), framebuffer_, texture_});
    drawing_ = &renderer;
}

void RenderTarget::clear(Color color) {
    // Queued like any drawing; as the first item with every channel on, it lets the renderer skip
    // a pass the texture already holds.
    if (!ENGINE_CHECK(drawing_, "RenderTarget::clear outside begin and end")) return;
    drawing_->clear(color);
}

void RenderTarget::end(Renderer& renderer) {
    renderer.popTarget();
    drawing_ = nullptr;
    redraw::targetDrawn();
}

void RenderTarget::draw(Renderer& renderer, Node* root, Vec2 origin) {
    if (!ENGINE_CHECK(root, "RenderTarget::draw needs a node")) return;
    bool own = drawing_ == nullptr;
    if (own) begin(renderer);
    // The parent's transform places the root as in its scene; with origin (100, 50), world point
    // (130, 70) lands at (30, 20).
    Affine placed = root->parent() ? root->parent()->nodeToWorld() : Affine{};
    root->visit(renderer, Affine{1, 0, 0, 1, -origin.x, -origin.y} * placed, true);
    if (own) end(renderer);
}

// Reads what GL has drawn so far: items still queued in the renderer before end() are not in it.
Image RenderTarget::image() const {
    Image image;
    if (!framebuffer_) return image;
    image.width = int(texture_->pixelSize().width), image.height = int(texture_->pixelSize().height);
    image.density = texture_->density();
    image.pixels.resize(std::size_t(image.width) * image.height * 4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    images::flipRows(image);
    return image;
}

bool RenderTarget::save(const std::string& path) const {
    bool jpeg = endsWith(path, ".jpg") || endsWith(path, ".jpeg");
    if (!jpeg && !endsWith(path, ".png")) {
        log("RenderTarget: %s is neither a PNG nor a JPEG name", path.c_str());
        return false;
    }
    Image picture = image();
    std::string bytes = jpeg ? images::encodeJpeg(picture) : images::encodePng(picture);
    if (bytes.empty()) {
        log("RenderTarget: %s could not be encoded", path.c_str());
        return false;
    }
    return files::writeAtomic(path, bytes);
}

namespace renderTargets {
void restoreAll() {
    // Must run after the textures are restored, since each framebuffer attaches its texture's new
    // GL name.
    for (RenderTarget* target : alive()) target->restore();
}
}  // namespace renderTargets

}  // namespace engine
