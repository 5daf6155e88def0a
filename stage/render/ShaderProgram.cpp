/*
 * Compiles two shader sources into one GL program and sets its uniforms. The constructor ties the
 * vertex attributes to the numbers of the Attribute enum, links, and logs a failed build. use()
 * makes the program current for the calls that follow. Both kinds share their sources; a
 * definition put ahead of the fragment shader decides whether it can discard pixels.
 */
#include "stage/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <array>

#include "stage/base/Log.h"

namespace stage {
namespace {

constexpr const char* kVertexShader = R"(
    uniform mat4 u_camera;
    attribute vec4 a_position;
    attribute vec2 a_texel;
    attribute vec4 a_color;
    varying vec2 v_texel;
    varying vec4 v_color;
    void main() {
        gl_Position = u_camera * a_position;
        v_texel = a_texel;
        v_color = a_color;
    })";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;
    varying vec2 v_texel;
    varying vec4 v_color;
    void main() {
        vec4 texel = texture2D(u_texture, v_texel);
    #ifdef ALPHA_TESTED
        if (texel.a <= u_alphaThreshold) discard;
    #endif
        gl_FragColor = texel * v_color;
    })";

// GL joins the two strings into one source, so the definitions come before the code that tests
// them. Deleting the shader here only marks it: it lives on while attached and goes with the
// program.
void attachShader(GLuint program, GLenum type, const char* definitions, const char* source) {
    const GLuint shader = glCreateShader(type);
    const std::array sources = {definitions, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

ShaderProgram::ShaderProgram(Kind kind) : m_handle(glCreateProgram()) {
    attachShader(m_handle, GL_VERTEX_SHADER, "", kVertexShader);
    attachShader(m_handle, GL_FRAGMENT_SHADER, kind == Kind::AlphaTested ? "#define ALPHA_TESTED\n" : "",
                 kFragmentShader);
    // Locations take effect at the next link, so they are bound before glLinkProgram().
    glBindAttribLocation(m_handle, kPosition, "a_position");
    glBindAttribLocation(m_handle, kTexel, "a_texel");
    glBindAttribLocation(m_handle, kColor, "a_color");
    glLinkProgram(m_handle);

    // A shader that did not compile makes the link fail too, so one check covers both steps.
    GLint linked = GL_FALSE;
    glGetProgramiv(m_handle, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(m_handle, message.size(), nullptr, message.data());
    log("Cannot build the shaders: %s", message.data());
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(m_handle);
}

void ShaderProgram::use(const Transform& camera, float alphaThreshold) const {
    glUseProgram(m_handle);
    glUniformMatrix4fv(glGetUniformLocation(m_handle, "u_camera"), 1, GL_FALSE, camera.m.data());
    glUniform1f(glGetUniformLocation(m_handle, "u_alphaThreshold"), alphaThreshold);
}

}  // namespace stage
