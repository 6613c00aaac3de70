#pragma once
// The renderer over OpenGL ES 3: one batched sprite shader for every pass of a DrawList.
//
// Textures hold premultiplied alpha and blend with (1, 1 - source alpha). The shader applies the per-vertex
// effects: hit flash, saturation, whitening and a dissolve that opens from a centre. Made by the window
// once its context is current, and only used while that context lives.

#include "engine/platform/window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {

class GlRenderer final : public Renderer {
  public:
    // Null, with the reason logged, when the shader does not build.
    static std::unique_ptr<GlRenderer> Create(glm::ivec2 size);
    ~GlRenderer() override;

    TextureId CreateTexture(const Bitmap& image, bool smooth = true) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& image) override;
    void Render(const DrawList& list) override;
    Bitmap ReadPixels() override;

    void Resize(glm::ivec2 size) { _size = size; }

  private:
    explicit GlRenderer(glm::ivec2 size) : _size(size) {}
    bool Build();

    glm::ivec2 _size;
    std::uint32_t _program = 0, _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    int _projectionUniform = -1;
    std::vector<std::uint32_t> _textures;  // GL names by TextureId; 0 is the white texel
};

}  // namespace quorvane
