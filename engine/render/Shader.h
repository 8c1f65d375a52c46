#pragma once
// Shader programs. One source pair is compiled once; each program object keeps its own uniform values, which
// are set on the GL program when a batch that uses it is drawn.
#include <map>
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

class ShaderProgram : public Object {
public:
    // The standard sprite vertex shader with a fragment shader asset; null (logged) when it does not build.
    static ShaderProgram* withFragment(const std::string& fragmentFile);
    static ShaderProgram* create(const std::string& vertexFile, const std::string& fragmentFile);

    using Uniform = std::variant<float, Vec2, Vec3, Vec4>;
    void set(const std::string& name, Uniform value);
    const std::map<std::string, Uniform>& uniforms() const { return uniforms_; }

private:
    std::map<std::string, Uniform> uniforms_;
};

}  // namespace engine
