/*
 * Builds a GL ES 2.0 context through EGL without any surface and gives it a texture-backed
 * framebuffer to draw into. init() opens the display, then createContext() and createFramebuffer()
 * make the rest; loseContext() repeats those last two steps on the same display and at the
 * remembered size. ready() goes by the context handle alone. pixels() reads the framebuffer back
 * and turns its rows over.
 */
#include "engine/platform/OffscreenGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// Defined here so that the header needs no EGL includes; the constructor and destructor live here
// too, since unique_ptr must see the whole type to delete it.
struct OffscreenGL::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLConfig config = nullptr;
};

OffscreenGL::OffscreenGL() : egl_(std::make_unique<Egl>()) {}

OffscreenGL::~OffscreenGL() {
    destroyContext();
    // The display stays initialised: Mesa unloads its driver on eglTerminate, and a program may make
    // another context later.
}

bool OffscreenGL::init(int width, int height) {
    width_ = width, height_ = height;
    if (egl_->display == EGL_NO_DISPLAY) {
        // A display with no window system at all, so the tests run on machines without X or Wayland.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
            egl_->display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // The entry point may be absent, or present while the surfaceless platform is not
        // supported; both cases end up at the default display.
        if (egl_->display == EGL_NO_DISPLAY) egl_->display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (egl_->display == EGL_NO_DISPLAY || !eglInitialize(egl_->display, nullptr, nullptr)) {
            // Reset so that a later init() tries to open the display again instead of going on
            // with one that was never initialised.
            egl_->display = EGL_NO_DISPLAY;
            log("OffscreenGL: no EGL display");
            return false;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
    }
    return createContext();
}

bool OffscreenGL::ready() const {
    return egl_->context != EGL_NO_CONTEXT;
}

bool OffscreenGL::createContext() {
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLint found = 0;
    if (!eglChooseConfig(egl_->display, configAttributes, &egl_->config, 1, &found) || found == 0) {
        // Surfaceless contexts need no config at all.
        egl_->config = nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    egl_->context = eglCreateContext(egl_->display, egl_->config, EGL_NO_CONTEXT, contextAttributes);
    if (egl_->context == EGL_NO_CONTEXT) {
        log("OffscreenGL: no GL ES 2.0 context (EGL error 0x%x)", eglGetError());
        return false;
    }
    if (!eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context)) {
        log("OffscreenGL: the context cannot be made current (EGL error 0x%x)", eglGetError());
        // Dropping the context here makes ready() answer false after this failure.
        destroyContext();
        return false;
    }
    return createFramebuffer();
}

bool OffscreenGL::createFramebuffer() {
    // A texture as the colour buffer: every GL ES 2.0 driver can render into RGBA8 textures.
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    // The texture has a single level, while GL's default minifying filter expects mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("OffscreenGL: the framebuffer is incomplete");
        return false;
    }
    glViewport(0, 0, width_, height_);
    // Storage made from a null pointer has undefined contents, so the first picture starts as
    // opaque black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void OffscreenGL::destroyContext() {
    if (egl_->context == EGL_NO_CONTEXT) return;
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
    egl_->context = EGL_NO_CONTEXT;
    // The texture and framebuffer die with their context, which shares with no other, so their
    // names are just forgotten.
    framebuffer_ = colour_ = 0;
}

void OffscreenGL::makeCurrent() {
    if (ready()) eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
}

void OffscreenGL::bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void OffscreenGL::finish() {
    glFinish();
}

void OffscreenGL::resize(int width, int height) {
    if (!ready() || (width == width_ && height == height_)) return;
    width_ = width, height_ = height;
    glBindTexture(GL_TEXTURE_2D, colour_);
    // New storage under the same texture name keeps the framebuffer's attachment valid, but the
    // old picture is lost.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    bind();
}

bool OffscreenGL::loseContext() {
    destroyContext();
    return createContext();
}

std::vector<std::uint8_t> OffscreenGL::pixels() {
    std::vector<std::uint8_t> rows(std::size_t(width_) * height_ * 4);
    // Without a context the caller still gets a buffer of the full size, all zeros: 2 by 2 pixels
    // give 16 zero bytes.
    if (!ready() || rows.empty()) return rows;
    GLint bound = 0;
    // The caller may be drawing into another framebuffer, so its binding is put back after the
    // read.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    // GL reads the bottom row first.
    std::size_t stride = std::size_t(width_) * 4;
    std::vector<std::uint8_t> line(stride);
    // Swaps rows from both ends towards the middle. With a height of 5 it swaps rows 0 and 4, then
    // 1 and 3, and row 2 stays in place.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = rows.data() + y * stride;
        std::uint8_t* b = rows.data() + (height_ - 1 - y) * stride;
        std::memcpy(line.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, line.data(), stride);
    }
    return rows;
}

}  // namespace engine
