/*
 * Joins a shader's `Shade()` with fixed stages into one GL program, then fills its uniforms from
 * the globals. The constructor compiles, links and lists the active uniforms once, and `Use` walks
 * that list, so uniform locations are not asked of the driver at each use. Both need a current
 * graphics context.
 */
#include "engine/render/ShaderProgram.h"

#include <array>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace engine {
namespace {

// GLSL wants `#version` before all other code, so this leads both stages.
constexpr char kVersion[] = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

// Positions are in target pixels: on a target 200 wide, x = 50 gives 50 / 200 * 2 - 1 = -0.5. The
// tint comes in with straight alpha and is premultiplied here. The `flat` values are taken from
// one vertex of a triangle and not blended.
constexpr char kVertexStage[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexRamp;
layout(location = 3) in vec4 vertexTint;
layout(location = 4) in vec3 body;
layout(location = 5) in vec3 foot;
layout(location = 6) in vec3 head;
uniform vec2 _PixelSize;
out vec2 uv;
flat out vec2 ramp;
flat out vec4 tint;
flat out vec3 _BodyColor, _FootColor, _HeadColor;

void main() {
    gl_Position = vec4(position * _PixelSize * 2.0 - 1.0, 0.0, 1.0);
    uv = vertexUv;
    ramp = vertexRamp;
    tint = vec4(vertexTint.rgb * vertexTint.a, vertexTint.a);
    _BodyColor = body;
    _FootColor = foot;
    _HeadColor = head;
}
)";

constexpr char kFragmentHead[] = R"(
uniform sampler2D _MainTex, Lightmap_RT;
uniform vec2 _PixelSize;
in vec2 uv;
flat in vec4 tint;
out vec4 fragment;
vec2 ScreenUv() { return gl_FragCoord.xy * _PixelSize; }
)";

// All four channels are scaled, as the colour is premultiplied and must fade along with its alpha.
constexpr char kFragmentMain[] = R"(
void main() {
    fragment = Shade();
#ifdef _EnableHiden
    fragment *= texture(Lightmap_RT, ScreenUv()).a;
#endif
}
)";

using Message = std::array<char, 1024>;

void AttachStage(GLuint program, GLenum kind, const std::string& source, const Shader& shader) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    Message message{};
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
    glAttachShader(program, stage);
    // This only marks the stage for deletion; GL keeps it while it is attached to the program.
    glDeleteShader(stage);
    if (!compiled) throw std::runtime_error(fmt::format("shader {}: {}", shader.name, message.data()));
}

// Null both for a missing name and for a value of the other kind, so a number stored under a
// sampler's name counts as unset.
template <class Value>
const Value* Find(const ShaderGlobals& globals, const std::string& name) {
    const auto found = globals.values.find(name);
    return found == globals.values.end() ? nullptr : std::get_if<Value>(&found->second);
}

void SetNumbers(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        default: return glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

} // namespace

ShaderProgram::ShaderProgram(const Shader& shader, const std::string& macros) : name_(glCreateProgram()) {
    AttachStage(name_, GL_VERTEX_SHADER, std::string(kVersion) + kVertexStage, shader);
    // The macros come straight after the version line, so that the `#ifdef` in `kFragmentMain` and
    // the shader's own code see them.
    AttachStage(name_, GL_FRAGMENT_SHADER, kVersion + macros + kFragmentHead + shader.source + kFragmentMain, shader);
    glLinkProgram(name_);
    GLint linked = 0;
    Message message{};
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    if (!linked) throw std::runtime_error(fmt::format("shader {}: {}", shader.name, message.data()));
    FindUniforms();
}

void ShaderProgram::FindUniforms() {
    pixelSizeLocation_ = glGetUniformLocation(name_, "_PixelSize");
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, name.size(), nullptr, &length, &type, name.data());
        Uniform uniform{name.data(), glGetUniformLocation(name_, name.data()), type};
        // `_MainTex` is never set, so it keeps GL's initial value, unit 0. `_PixelSize` depends on
        // the target and not on the globals.
        if (uniform.name != "_MainTex" && uniform.name != "_PixelSize") uniforms_.push_back(std::move(uniform));
    }
}

void ShaderProgram::Use(PixelSize targetSize, const ShaderGlobals& globals) const {
    glUseProgram(name_);
    glUniform2f(pixelSizeLocation_, 1.0f / targetSize.x, 1.0f / targetSize.y);
    int unit = 0;
    for (const Uniform& uniform : uniforms_) {
        if (uniform.type != GL_SAMPLER_2D) {
            const Vec4* value = Find<Vec4>(globals, uniform.name);
            // Zero is written even for an unset value, since a program keeps its uniforms between
            // uses and would otherwise draw with the old one.
            SetNumbers(uniform.location, uniform.type, value ? *value : Vec4());
            continue;
        }
        const TexturePtr* texture = Find<TexturePtr>(globals, uniform.name);
        // Counting starts at 1, which leaves unit 0 to `_MainTex`. The unit must be active before
        // `Bind`, which binds to whichever is.
        glActiveTexture(GL_TEXTURE0 + ++unit);
        (texture && *texture ? **texture : Texture::White()).Bind();
        glUniform1i(uniform.location, unit);
    }
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine
