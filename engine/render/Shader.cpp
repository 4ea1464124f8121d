/*
 * Keeps shader sources as text and compiles them at the first `use`, so a shader can be created
 * before there is a device. From then on `use` makes the program current and sets its projection,
 * or hands over to the standard shader if linking failed. The context must be current during `use`
 * and when a shader that has been used is destroyed.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// The text stops inside `main` with `color` worked out; `builtIn` adds the output line and the
// closing brace.
constexpr const char* kFragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
)";

/// The built-in programs are never destroyed: by then the graphics device is gone.
const Ref<Shader>* builtIn(const char* name, const std::string& result)
{
    return new Ref<Shader>(create<Shader>(name, kVertexSource, kFragmentHead + ("gl_FragColor = " + result + ";}")));
}

void attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while attached and goes away with the
    // program.
    glDeleteShader(shader);
}

} // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource))
{
}

Shader::~Shader()
{
    if (program_ != 0)
        glDeleteProgram(program_);
}

Shader* Shader::load(const std::string& vertexPath, const std::string& fragmentPath)
{
    const auto vertexSource = files::read(vertexPath);
    const auto fragmentSource = files::read(fragmentPath);
    if (vertexSource && fragmentSource)
        return create<Shader>(fragmentPath, *vertexSource, *fragmentSource);
    // If both files are missing, only the vertex shader's path is logged.
    logError("cannot load the shader " + (vertexSource ? fragmentPath : vertexPath));
    return nullptr;
}

Shader& Shader::standard()
{
    static const auto* shader = builtIn("standard", "color");
    return **shader;
}

Shader& Shader::grey()
{
    // The weights add up to 1, so white stays white, and a premultiplied colour gives a grey no
    // greater than its alpha.
    static const auto* shader = builtIn("grey", "vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a)");
    return **shader;
}

void Shader::use(Size designSize)
{
    if (program_ == 0)
        build();
    // The second test keeps a broken standard shader from calling itself forever.
    if (isBroken_ && this != &standard())
        return standard().use(designSize);

    // Stored column by column, this maps the design area to the range -1 to 1 with the origin at
    // the bottom left. With a width of 800, x = 600 becomes 600 * 2 / 800 - 1 = 0.5.
    const std::array<float, 16> projection{
        2 / designSize.width, 0, 0, 0, 0, 2 / designSize.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUseProgram(program_);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.data());
}

void Shader::build()
{
    program_ = glCreateProgram();
    attach(program_, GL_VERTEX_SHADER, vertexSource_);
    attach(program_, GL_FRAGMENT_SHADER, fragmentSource_);
    // Locations take effect only when the program is linked, so they must be bound before that.
    // Fixed ones let all programs share one vertex layout.
    glBindAttribLocation(program_, POSITION, "a_position");
    glBindAttribLocation(program_, COLOR, "a_color");
    glBindAttribLocation(program_, TEX_COORD, "a_texCoord");
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // `program_` stays set after a failure, so the shader is neither built nor logged a second
    // time.
    isBroken_ = linked == GL_FALSE;
    if (isBroken_)
        return logError("cannot compile the shader " + name_);
    // `u_texture` is left at 0, the value uniforms have after linking, so it samples texture unit
    // 0.
    projection_ = glGetUniformLocation(program_, "u_projection");
}

} // namespace engine
