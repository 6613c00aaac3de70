/*
 * Draws a DrawList with one shader program, one vertex array and a pair of buffers refilled for
 * each frame. Create builds these and the white texture with id 0; CreateTexture then hands out
 * further ids, which are indices into the list of GL names. Render walks the passes in order,
 * clearing where asked, and draws the batches of each with their texture and clip. ReadPixels
 * fetches the result as a top-down image. Every call needs the GL context to be current.
 */
#include "engine/platform/gl_renderer.h"

#include "engine/base/log.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace quorvane {
namespace {

// The version directive must be the very first line, so the text starts right after the opening
// bracket. The attribute locations are matched by number in Build. Vertex colours arrive with
// straight alpha and are premultiplied here: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0).
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aEffects;
layout(location = 4) in vec2 aLocal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEffects;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vEffects = aEffects;
    vLocal = aLocal;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Colours stay premultiplied throughout: whitening a pixel moves it towards (a, a, a).
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vEffects;
in vec2 vLocal;
out vec4 fragColor;
float Noise(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    // Most sprites use no effect; a software rasteriser notices the work saved.
    if (vEffects.y != 1.0) {
        float luma = dot(color.rgb, vec3(0.299, 0.587, 0.114));
        color.rgb = mix(vec3(luma), color.rgb, vEffects.y);
    }
    if (vEffects.x + vEffects.z > 0.0) color.rgb = mix(color.rgb, vec3(color.a), min(vEffects.x + vEffects.z, 1.0));
    if (vEffects.w > 0.0) {
        // Nearest the centre shows first as the progress falls from 1 to 0.
        float distance = clamp(length(vLocal), 0.0, 1.0);
        float edge = 1.0 - (distance * 0.8 + Noise(floor(gl_FragCoord.xy / 6.0)) * 0.2);
        color *= smoothstep(vEffects.w, vEffects.w + 0.05, edge);
    }
    fragColor = color;
}
)";

// Returns 0 on failure, which GL never uses as the name of a shader.
std::uint32_t Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        log::Error("[Renderer] The sprite shader does not compile: {}", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(glm::ivec2 size) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(size));
    if (!renderer->Build())
        return nullptr;
    return renderer;
}

bool GlRenderer::Build() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex == 0 || fragment == 0)
        return false;
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Only marks the shaders for deletion; GL keeps them while the program they are attached to
    // lives.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log::Error("[Renderer] The sprite shader does not link");
        return false;
    }
    _projectionUniform = glGetUniformLocation(_program, "uProjection");

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The index buffer binding is stored in the vertex array, so the array must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto attribute = [](GLuint index, GLint count, GLenum type, GLboolean normalise,
                              std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer must be
        // bound before the calls below.
        glVertexAttribPointer(index, count, type, normalise, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    // Normalised: the bytes 0 to 255 reach the shader as 0.0 to 1.0.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    // In the fragment shader x and z add up to whitening, capped at 1, y is saturation with 1 for
    // unchanged, and w is the dissolve, off at 0. With w at 0.5 and no noise, a pixel at distance
    // 0.25 has edge 0.8 and shows fully, while one at distance 1 has edge 0.2 and is hidden.
    attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, effects));
    // The position measured from the dissolve's centre; lengths above 1 count as 1.
    attribute(4, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, local));
    glBindVertexArray(0);

    // Must be the first texture made, so that it gets id 0. Sampling it yields 1 in each channel,
    // which leaves the vertex colour as it is.
    Bitmap white(1, 1);
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
    _textures.clear();
    CreateTexture(white, false);
    return true;
}

// Also runs after a Build that stopped half way: GL ignores the name 0 in these calls, so members
// not yet filled do no harm.
GlRenderer::~GlRenderer() {
    if (!_textures.empty())
        glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

// The id is the position in the list. Entries are not removed while the renderer lives, so an id
// stays good until then.
TextureId GlRenderer::CreateTexture(const Bitmap& image, bool smooth) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // No mipmaps are uploaded, and GL's default minifying filter needs them, so a plain filter has
    // to be set for the texture to be usable.
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
    _textures.push_back(name);
    return static_cast<TextureId>(_textures.size() - 1);
}

// An unknown id or an empty image is ignored. The rectangle must lie inside the texture as
// created, or GL rejects the upload.
void GlRenderer::UpdateTexture(TextureId texture, int x, int y, const Bitmap& image) {
    if (texture >= _textures.size() || image.Empty())
        return;
    glBindTexture(GL_TEXTURE_2D, _textures[texture]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

void GlRenderer::Render(const DrawList& list) {
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is already multiplied by its alpha, so it is added whole: (0.5, 0, 0) at
    // alpha 0.5 over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Replaces the whole store instead of writing into it, so the driver need not wait for a frame
    // still using the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);

    const auto& passes = list.Passes();
    // Runs through the batches once across all passes. They must be ordered by pass, since it
    // stops at the first batch of another pass and does not go back.
    std::size_t nextBatch = 0;
    const auto& batches = list.Batches();
    // Runs at least once: a list with no passes still draws its pass 0 batches, with a default
    // DrawPass.
    for (std::size_t pass = 0; pass < std::max<std::size_t>(passes.size(), 1); ++pass) {
        const DrawPass current = pass < passes.size() ? passes[pass] : DrawPass{};
        // A clear alpha of 0 keeps what earlier passes drew. Any higher alpha overwrites the
        // frame, since a clear does not blend.
        if (current.clearColor.a > 0.0f) {
            const Color c = current.clearColor;
            // A clear obeys the scissor, which the last batch of the pass before may have left on.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glUniformMatrix4fv(_projectionUniform, 1, GL_FALSE, glm::value_ptr(current.projection));
        for (; nextBatch < batches.size() && batches[nextBatch].pass == pass; ++nextBatch) {
            const DrawBatch& batch = batches[nextBatch];
            if (batch.clip) {
                // The clip is in the pass's space: take it through the projection to window pixels.
                const glm::vec4 a = current.projection * glm::vec4(batch.clip->min, 0.0f, 1.0f);
                const glm::vec4 b = current.projection * glm::vec4(batch.clip->max, 0.0f, 1.0f);
                // Maps -1..1 to 0..extent: in a window 800 wide, edges at -0.5 and 0.5 become
                // pixels 200 and 600.
                const auto pixel = [&](float ndc, int extent) { return (ndc * 0.5f + 0.5f) * extent; };
                // Sorted again after the projection, since one whose y runs downwards swaps the
                // clip's top and bottom.
                const float x0 = pixel(std::min(a.x, b.x), _size.x), x1 = pixel(std::max(a.x, b.x), _size.x);
                const float y0 = pixel(std::min(a.y, b.y), _size.y), y1 = pixel(std::max(a.y, b.y), _size.y);
                // The edges are rounded, not the width, so clips that share an edge meet without a
                // gap: 10.4 to 20.6 gives left 10 and width 11.
                const int left = static_cast<int>(std::lround(x0)),
                          bottom = static_cast<int>(std::lround(y0));
                glEnable(GL_SCISSOR_TEST);
                // The scissor's origin is the bottom left corner. An inverted clip becomes an
                // empty one, because GL refuses negative sizes.
                glScissor(left, bottom, std::max(0, static_cast<int>(std::lround(x1)) - left),
                          std::max(0, static_cast<int>(std::lround(y1)) - bottom));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // An id outside the list draws with the white texture, so the batch shows in its plain
            // vertex colours.
            const TextureId texture = batch.texture < _textures.size() ? batch.texture : 0;
            glBindTexture(GL_TEXTURE_2D, _textures[texture]);
            // GL takes the start as a byte offset into the index buffer: a first index of 6
            // becomes 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    // Submits the frame. A window's swap would, but a headless run never swaps, and a software driver keeps
    // the commands of every frame not yet submitted: memory grew by some 200 MB a stage without this.
    glFlush();
}

// Reads the framebuffer bound at the time, so call it after Render and before a swap, which may
// leave the back buffer undefined.
Bitmap GlRenderer::ReadPixels() {
    Bitmap image(_size.x, _size.y);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Bitmap flipped(_size.x, _size.y);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, flipped.pixels.data());
    for (int y = 0; y < _size.y; ++y) {
        // GL's first row is the bottom one, so the rows are turned over: at a height of 600, row 0
        // comes from row 599.
        std::memcpy(image.Row(y), flipped.Row(_size.y - 1 - y), static_cast<std::size_t>(_size.x) * 4);
        // The screen shows the frame opaque, over black.
        for (int x = 0; x < _size.x; ++x)
            image.Row(y)[x * 4 + 3] = 255;
    }
    return image;
}

}  // namespace quorvane
