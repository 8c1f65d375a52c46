/*
 * Draws a finished frame from an offscreen texture into the window as one textured rectangle, with
 * black around it. init builds the GL objects once; then each frame runs fit, begin, the game's
 * own drawing and end, in that order. fit works out the letterbox and remembers it with the
 * window's size and turn, and end relies on those remembered values. The texture outlives the
 * frame, so the last picture is still there when a new one is not drawn.
 */
#include "desktop/Presenter.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "common/Screen.h"
#include "engine/core/Log.h"

namespace host {
namespace {

const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so whatever the game left in the frame's alpha channel does not reach the
// window.
const char* kFragment = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_uv).rgb, 1.0);
}
)";

// Returns 0 after logging the driver's message when the source does not compile; otherwise the
// caller owns the shader.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        engine::logLine(engine::LogLevel::Error, fmt::format("The window's shader does not build: {}", text));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Presenter::~Presenter() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (program_) glDeleteProgram(program_);
}

bool Presenter::init() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertex), fragment = compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vertex || !fragment) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute locations take effect only at the next link, so they are bound before it; end()
    // counts on 0 being the position and 1 the texture coordinate.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_uv");
    glLinkProgram(program_);
    // The linked program keeps its attached shaders alive, so these deletions take effect only
    // when it goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) return false;
    glGenBuffers(1, &buffer_);
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &texture_);
    return buffer_ && framebuffer_ && texture_;
}

bool Presenter::resizeTarget(int width, int height) {
    // The kept size starts at 0x0, so the first fit allocates. An unchanged size returns early and
    // leaves the picture in the texture.
    if (width == width_ && height == height_) return true;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A pixel a pixel, so nearest keeps it sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // OpenGL ES 2.0 samples a texture whose sides are not powers of two only with clamped edges
    // and no mipmaps; otherwise it reads as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::logLine(engine::LogLevel::Error, fmt::format("No framebuffer of {}x{}", width, height));
        return false;
    }
    width_ = width, height_ = height;
    return true;
}

engine::Size Presenter::fit(engine::Size frame, engine::Size windowPixels, bool sideways) {
    box_ = letterbox(frame, windowPixels, sideways);
    window_ = windowPixels;
    sideways_ = sideways;
    // The target keeps the frame's upright shape, so a turned box swaps its sides: a 640x1136
    // frame sideways in a 1136x640 window has a 1136x640 box and a 640x1136 target.
    int w = int(sideways ? box_.size.height : box_.size.width), h = int(sideways ? box_.size.width : box_.size.height);
    // An empty box, as from a window of no size, still gets a target of one pixel.
    if (w < 1 || h < 1) w = h = 1;
    resizeTarget(w, h);
    return {float(width_), float(height_)};
}

void Presenter::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void Presenter::end() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(window_.width), GLsizei(window_.height));
    // The game may leave these on. A scissor or colour mask would also limit the clear below,
    // which paints the bars.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL counts rows from the bottom.
    glViewport(GLint(box_.minX()), GLint(window_.height - box_.maxY()), GLsizei(box_.size.width),
               GLsizei(box_.size.height));
    // x, y, u, v for the corners bottom-left, bottom-right, top-left, top-right of the window's box.
    const float upright[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
    // Turned clockwise: the box's top-left shows the frame's bottom-left.
    const float turned[] = {-1, -1, 1, 0, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 0, 1};
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Both arrays hold 16 floats, so the size of one serves for either.
    glBufferData(GL_ARRAY_BUFFER, sizeof upright, sideways_ ? turned : upright, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Each corner takes 16 bytes, the position at byte 0 and the texture coordinate at byte 8.
    // With a buffer bound, the last argument is an offset into it, not an address.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace host
