/*
 * Gathers quads as triangles in client memory and draws them in the order in which they came, one
 * call for each run of neighbours with equal state. Adding a quad extends the last run or opens a
 * new one; flushing sets the GL state for each run, draws it and empties the batch. GL reads the
 * vertices straight from the vector, which must not change between useProgram and the last draw
 * call.
 */
#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Maps 0 to space onto -1 to 1: in a space 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. As
// y is not flipped, 0 is the bottom edge.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 colour;
    uniform vec2 space;
    varying vec2 v_texel;
    varying vec4 v_colour;
    void main() {
        gl_Position = vec4(position / space * 2.0 - 1.0, 0.0, 1.0);
        v_texel = texel;
        v_colour = colour;
    })";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 v_texel;
    varying vec4 v_colour;
    void main() { gl_FragColor = texture2D(picture, v_texel) * v_colour; })";

enum Attribute : GLuint { Position, Texel, Tint };

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives for as long as the program has it attached.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Has to come before linking, which is when the numbers take effect.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Texel, "texel");
    glBindAttribLocation(program, Tint, "colour");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    check(linked == GL_TRUE, "The shaders do not link");
    return program;
}

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
    }
    return GL_ONE;
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void apply(const QuadBatch::State& state, Vec2 space, const Rect& viewport) {
    state.texture->bind(state.sampling);
    setEnabled(GL_BLEND, state.blend != Blend{BlendFactor::One, BlendFactor::Zero});
    glBlendFunc(glFactor(state.blend.source), glFactor(state.blend.destination));
    glColorMask(!state.alphaOnly, !state.alphaOnly, !state.alphaOnly, GL_TRUE);

    setEnabled(GL_SCISSOR_TEST, state.clip != Rect{{}, space});
    // The clip is in units of the space, the scissor in pixels of the framebuffer. With a space
    // 800 wide over a viewport that starts at 100 and is 1600 wide, a clip from x = 200 starts at
    // 100 + 200 * 2 = 500.
    const Vec2 stretch{viewport.width() / space.x, viewport.height() / space.y};
    const Vec2 corner = viewport.min + state.clip.min * stretch;
    const Vec2 size = state.clip.size() * stretch;
    glScissor(std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y));
}

}  // namespace

QuadBatch::~QuadBatch() {
    // A lost context took its program along, and the number may mean another program in the new
    // one.
    if (context_ == contextNumber()) glDeleteProgram(program_);
}

void QuadBatch::add(const State& state, const std::array<Vertex, 4>& corners) {
    // Only the last run is compared, because order matters for blending: states A, B, A make three
    // runs.
    if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, 0});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[corner]);
    runs_.back().vertexCount += 6;
}

void QuadBatch::discard() {
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::flush(Vec2 space, const Rect& viewport) {
    if (runs_.empty()) return;
    glViewport(std::lround(viewport.min.x), std::lround(viewport.min.y), std::lround(viewport.width()),
               std::lround(viewport.height()));
    useProgram(space);
    int first = 0;
    for (const Run& run : runs_) {
        apply(run.state, space, viewport);
        glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
        first += run.vertexCount;
    }
    // Both would also hold for the next clear.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    discard();
}

void QuadBatch::useProgram(Vec2 space) {
    if (context_ != contextNumber()) {
        context_ = contextNumber();
        program_ = linkProgram();
    }
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "space"), space.x, space.y);
    // Set again at each flush, since the vector may have moved its memory as it grew.
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texel);
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].colour);
    for (GLuint attribute : {Position, Texel, Tint}) glEnableVertexAttribArray(attribute);
}

}  // namespace engine
