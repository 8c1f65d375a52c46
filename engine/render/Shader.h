#pragma once
// Shader programs. One source pair is compiled once; each program object keeps its own uniform values, which
// are set on the GL program when a batch that uses it is drawn.
//
// The standard sprite vertex shader takes the attributes a_position (index 0), a_color (1) and a_texCoord (2)
// and the uniform u_projection, and hands the fragment shader v_fragmentColor (premultiplied) and v_texCoord.
// A fragment shader samples the picture through the uniform sampler2D u_texture and scales what it gives by
// v_fragmentColor, so that a clear vertex draws nothing; it may leave out its precision line, which GL ES needs
// and is added for it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vec4&) const = default;
};

struct GlProgram;

class ShaderProgram : public Object {
public:
    // The standard sprite vertex shader with a fragment shader asset; null (logged) when it does not build.
    static ShaderProgram* withFragment(const std::string& fragmentFile);
    static ShaderProgram* create(const std::string& vertexFile, const std::string& fragmentFile);
    // From source text; `name` is for the log.
    static ShaderProgram* fromSource(const std::string& vertexSource, const std::string& fragmentSource,
                                     const std::string& name);
    // The program that sprites use when they name none.
    static ShaderProgram* standard();
    bool init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name);
    ~ShaderProgram() override;

    using Uniform = std::variant<float, Vec2, Vec3, Vec4>;
    // A uniform that the shader does not declare, or of another type, is ignored; one never set reads zero.
    void set(const std::string& name, Uniform value);
    const std::map<std::string, Uniform>& uniforms() const { return uniforms_; }
    // The GL program, shared by every object made from the same sources.
    std::uint32_t glName() const;

    // The standard vertex shader's text, for programs that keep it.
    static const std::string& standardVertexSource();

private:
    friend class Renderer;
    // Makes the GL program current with this object's uniforms and the given projection.
    bool use(const float* projection, unsigned projectionVersion) const;
    std::map<std::string, Uniform> uniforms_;
    std::shared_ptr<GlProgram> gl_;
    // New with every change of a uniform, and never the same for two programs: drawing compared by program and
    // version sees a change of either.
    static unsigned newVersion();
    unsigned version_ = newVersion();
};

namespace programs {
// After a lost context: every program is built again from its source.
void restoreAll();
}  // namespace programs

}  // namespace engine
