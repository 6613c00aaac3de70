#pragma once
// Textures before there is a renderer.
//
// A headless run draws nothing until a script asks for its first shot, yet sprites and glyphs are
// resolved, and their texture ids kept, long before that. The store gives out the ids a fresh renderer
// would give, keeps the pixels, and hands everything over when the renderer arrives; from then on it
// only forwards.

#include "engine/gfx/bitmap.h"
#include "engine/gfx/texture_host.h"

#include <vector>

namespace quorvane {

class TextureStore final : public TextureHost {
  public:
    TextureId CreateTexture(const Bitmap& image, bool smooth = true) override;
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& image) override;

    // The renderer must be fresh: its first texture after its own white one is id 1.
    void Attach(TextureHost& renderer);
    bool IsAttached() const { return _renderer != nullptr; }

  private:
    struct Stored {
        Bitmap image;
        bool smooth;
    };
    std::vector<Stored> _stored;  // id - 1
    TextureHost* _renderer = nullptr;
};

}  // namespace quorvane
