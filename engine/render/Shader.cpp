/*
 * Compiles GLSL source pairs into linked GL programs, caches them by their two texts, and loads a
 * program object's uniform values when it is used. Many ShaderProgram objects can share one
 * GlProgram, so the GlProgram remembers whose values it holds and at which version. set() only
 * stores a value and takes a new version; use() later sends the values if owner or version
 * differs. restoreAll() rebuilds the cached programs in place, so the objects' pointers to them
 * stay good.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Redraw.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

const char* const kVertex = R"(attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Picture and vertex colour are both premultiplied, so one product scales all four channels: a
// texel (0.5, 0, 0, 0.5) at half opacity (0.5 in each channel) gives (0.25, 0, 0, 0.25).
const char* const kFragment = R"(varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";

struct ActiveUniform {
    GLint location = -1;
    GLenum type = 0;
};

}  // namespace

// One linked GL program, shared by every program object made from the same sources.
struct GlProgram {
    std::string vertex, fragment, name;
    GLuint program = 0;
    GLint projection = -1, texture = -1;
    std::map<std::string, ActiveUniform> uniforms;  // the shader's own, without the two above
    mutable const ShaderProgram* owner = nullptr;   // whose uniform values the GL program holds now
    // Zero stands for nothing sent yet: newVersion() starts at 1.
    mutable unsigned ownerVersion = 0, projectionVersion = 0;

    ~GlProgram() {
        if (program) glDeleteProgram(program);
    }

    bool build();
};

namespace {

// Kept for the whole run: the game makes its few programs again and again, one for each cat on screen.
using ProgramCache = std::map<std::pair<std::string, std::string>, std::shared_ptr<GlProgram>>;
ProgramCache& compiled() {
    static ProgramCache programs;
    return programs;
}

std::string withPrecision(const std::string& source) {
    // GL ES fragment shaders must say how precise floats are; a source that starts with #version keeps its own.
    if (source.rfind("#version", 0) == 0) return source;
    return "#ifdef GL_ES\nprecision mediump float;\n#endif\n" + source;
}

GLuint compile(GLenum kind, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info - 1, nullptr, info);
        log("Shader: %s does not compile: %s", name.c_str(), info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Types outside these four, such as matrices or further samplers, are never written here and keep
// GL's initial zero.
void zero(const ActiveUniform& u) {
    static const float zeros[4] = {};
    switch (u.type) {
    case GL_FLOAT: glUniform1fv(u.location, 1, zeros); break;
    case GL_FLOAT_VEC2: glUniform2fv(u.location, 1, zeros); break;
    case GL_FLOAT_VEC3: glUniform3fv(u.location, 1, zeros); break;
    case GL_FLOAT_VEC4: glUniform4fv(u.location, 1, zeros); break;
    default: break;
    }
}

// The value's type must match the declared one exactly: a float set for a vec2 uniform sends (0,
// 0), not a value that another object left there.
void upload(const ActiveUniform& u, const ShaderProgram::Uniform& value) {
    if (auto* f = std::get_if<float>(&value); f && u.type == GL_FLOAT)
        glUniform1f(u.location, *f);
    else if (auto* v2 = std::get_if<Vec2>(&value); v2 && u.type == GL_FLOAT_VEC2)
        glUniform2f(u.location, v2->x, v2->y);
    else if (auto* v3 = std::get_if<Vec3>(&value); v3 && u.type == GL_FLOAT_VEC3)
        glUniform3f(u.location, v3->x, v3->y, v3->z);
    else if (auto* v4 = std::get_if<Vec4>(&value); v4 && u.type == GL_FLOAT_VEC4)
        glUniform4f(u.location, v4->x, v4->y, v4->z, v4->w);
    else
        zero(u);
}

// A failed build is not cached, so asking again compiles and logs again. The name is not part of
// the key: a shared program logs under the name it was first built with.
std::shared_ptr<GlProgram> obtain(const std::string& vertex, const std::string& fragment, const std::string& name) {
    auto& cache = compiled();
    auto key = std::make_pair(vertex, fragment);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto program = std::make_shared<GlProgram>();
    program->vertex = vertex, program->fragment = fragment, program->name = name;
    if (!program->build()) return nullptr;
    cache[key] = program;
    return program;
}

}  // namespace

bool GlProgram::build() {
    // The old name is dropped without glDeleteProgram, because after a lost context it means
    // nothing and the new context may give the same number to another program.
    program = 0;
    uniforms.clear();
    // With no owner, the next use() sends every uniform again; a newly linked program holds only
    // zeros.
    owner = nullptr, ownerVersion = projectionVersion = 0;
    // Vertex shaders keep GL ES's own high precision: at medium precision a corner far across a large screen
    // lands a fraction of a pixel off, which blurs a picture meant to be copied pixel for pixel.
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, name);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, withPrecision(fragment), name) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute indices take effect only at linking, so these calls must come before
    // glLinkProgram.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program, whether or not it linked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof info - 1, nullptr, info);
        log("Shader: %s does not link: %s", name.c_str(), info);
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    projection = glGetUniformLocation(program, "u_projection");
    texture = glGetUniformLocation(program, "u_texture");
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof uniformName - 1, nullptr, &size, &type, uniformName);
        GLint location = glGetUniformLocation(program, uniformName);
        // Built-in uniforms have no location (-1); u_projection and u_texture are set apart from
        // an object's own values.
        if (location == projection || location == texture || location < 0) continue;
        uniforms[uniformName] = {location, type};
    }
    // glUniform1i writes to the current program, hence glUseProgram first. The sampler stays on
    // texture unit 0 from here on, and this program is left current.
    glUseProgram(program);
    if (texture >= 0) glUniform1i(texture, 0);
    return true;
}

ShaderProgram* ShaderProgram::withFragment(const std::string& fragmentFile) {
    auto fragment = files::read(files::fullPath(fragmentFile));
    if (!fragment) return nullptr;
    return fromSource(kVertex, *fragment, fragmentFile);
}

ShaderProgram* ShaderProgram::create(const std::string& vertexFile, const std::string& fragmentFile) {
    auto vertex = files::read(files::fullPath(vertexFile));
    auto fragment = vertex ? files::read(files::fullPath(fragmentFile)) : std::nullopt;
    if (!fragment) return nullptr;
    return fromSource(*vertex, *fragment, vertexFile + " and " + fragmentFile);
}

ShaderProgram* ShaderProgram::fromSource(const std::string& vertexSource, const std::string& fragmentSource,
                                         const std::string& name) {
    return engine::create<ShaderProgram>(vertexSource, fragmentSource, name);
}

ShaderProgram* ShaderProgram::standard() {
    static Ref<ShaderProgram> program;
    // The static Ref keeps one object for the whole run; while the build fails, each call tries
    // again.
    if (!program || !program->gl_) program = fromSource(kVertex, kFragment, "the sprite program");
    return program;
}

const std::string& ShaderProgram::standardVertexSource() {
    static const std::string source = kVertex;
    return source;
}

bool ShaderProgram::init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name) {
    gl_ = obtain(vertexSource, fragmentSource, name);
    return gl_ != nullptr;
}

ShaderProgram::~ShaderProgram() {
    // Another object may have taken over the GL program since; its claim must stay, or its values
    // would be sent again needlessly.
    if (gl_ && gl_->owner == this) gl_->owner = nullptr;
}

std::uint32_t ShaderProgram::glName() const {
    return gl_ ? gl_->program : 0;
}

unsigned ShaderProgram::newVersion() {
    static unsigned last = 0;
    return ++last;
}

void ShaderProgram::set(const std::string& name, Uniform value) {
    // A new slot starts as float 0, so a first set to 0.0f returns early, which is right as an
    // unset uniform reads zero. A first Vec2 of zeros differs in type and counts as a change.
    auto& slot = uniforms_[name];
    if (slot == value) return;
    slot = value;
    version_ = newVersion();
    redraw::request();
}

// Returns false, with the GL state untouched, when there is no linked program, as after a failed
// rebuild. A projection must come with a version other than 0, since build() leaves 0 and an equal
// number skips the upload.
bool ShaderProgram::use(const float* projection, unsigned projectionVersion) const {
    if (!gl_ || !gl_->program) return false;
    glUseProgram(gl_->program);
    if (gl_->projectionVersion != projectionVersion) {
        glUniformMatrix4fv(gl_->projection, 1, GL_FALSE, projection);
        gl_->projectionVersion = projectionVersion;
    }
    if (gl_->owner != this || gl_->ownerVersion != version_) {
        // Walks the shader's uniforms rather than the object's: names that the shader lacks are
        // passed over, and those this object never set are zeroed, which wipes what the last owner
        // left.
        for (const auto& [name, active] : gl_->uniforms) {
            auto value = uniforms_.find(name);
            if (value == uniforms_.end())
                zero(active);
            else
                upload(active, value->second);
        }
        gl_->owner = this;
        gl_->ownerVersion = version_;
    }
    return true;
}

namespace programs {

void restoreAll() {
    // Needs the new context current. Each GlProgram keeps its sources, so no file is read; one
    // that fails to build stays in the cache with program 0.
    for (auto& [key, program] : compiled()) program->build();
}

}  // namespace programs
}  // namespace engine
