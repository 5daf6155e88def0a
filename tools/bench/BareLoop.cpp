/*
 * Draws one texture over the screen as often as a given number of pixels requires, and blocks
 * until GL is done. The constructor builds the program and the texture and then runs one fill of a
 * full screen, so that later fills find the shaders already used. All of it needs a current GL
 * context.
 */
#include "tools/bench/BareLoop.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <vector>

namespace bench {

namespace {

// Clear of the attributes that the renderer sets up once and relies on.
constexpr GLuint kCorner = 3;
constexpr GLubyte kHalfClearGrey = 128;

constexpr const char* kVertexShader = R"(
    attribute vec2 a_corner;
    varying vec2 v_texel;
    void main() {
        gl_Position = vec4(a_corner * 2.0 - 1.0, 0.0, 1.0);
        v_texel = a_corner;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D u_texture;
    varying vec2 v_texel;
    void main() { gl_FragColor = texture2D(u_texture, v_texel); })";

}  // namespace

BareLoop::BareLoop(stage::Size screen) : m_screen(screen), m_program(glCreateProgram()) {
    for (const auto& [type, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_program, shader);
        // Only marks the shader for deletion: being attached, it lives until the program is
        // deleted.
        glDeleteShader(shader);
    }
    // Takes effect only at the next link, so it has to come before glLinkProgram().
    glBindAttribLocation(m_program, kCorner, "a_corner");
    glLinkProgram(m_program);

    const auto width = static_cast<GLsizei>(screen.width);
    const auto height = static_cast<GLsizei>(screen.height);
    const std::vector<GLubyte> texels(size_t{4} * width * height, kHalfClearGrey);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // The default filter expects mipmaps; without them the texture would be incomplete and sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());

    // The driver compiles its code with the first use.
    fill(screen.width * screen.height);
}

BareLoop::~BareLoop() {
    glDeleteTextures(1, &m_texture);
    glDeleteProgram(m_program);
}

void BareLoop::fill(float pixels) const {
    GLint renderersBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &renderersBuffer);
    // With no buffer bound, glVertexAttribPointer() takes corners.data() as an address in client
    // memory, not as an offset into the renderer's buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kCorner);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(m_program);
    glBindTexture(GL_TEXTURE_2D, m_texture);

    glClear(GL_COLOR_BUFFER_BIT);
    // For 2.5 screens of pixels this draws twice with top at 1 and once at 0.5, which covers the
    // lower half. Zero pixels draw nothing beyond the clear.
    for (float screens = pixels / (m_screen.width * m_screen.height); screens > 0; --screens) {
        const float top = std::min(screens, 1.0f);
        const std::array<float, 8> corners = {0, 0, 1, 0, 0, top, 1, top};
        glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    awaitRasteriser();

    glDisableVertexAttribArray(kCorner);
    glBindBuffer(GL_ARRAY_BUFFER, renderersBuffer);
}

void awaitRasteriser() {
    glFinish();
}

}  // namespace bench
