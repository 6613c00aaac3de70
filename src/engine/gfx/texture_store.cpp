/*
 * Keeps created textures, and the patches made to them, until Attach replays them in order of
 * creation; from then on both calls pass straight to the renderer.
 */
#include "engine/gfx/texture_store.h"

#include "engine/base/log.h"

#include <algorithm>

namespace quorvane {

TextureId TextureStore::CreateTexture(const Bitmap& image, bool smooth) {
    if (_renderer != nullptr)
        return _renderer->CreateTexture(image, smooth);
    _stored.push_back({image, smooth});
    // The size after the push, so ids start at 1 and 0 never names a stored texture.
    return static_cast<TextureId>(_stored.size());
}

void TextureStore::UpdateTexture(TextureId texture, int x, int y, const Bitmap& image) {
    if (_renderer != nullptr) {
        _renderer->UpdateTexture(texture, x, y, image);
        return;
    }
    if (texture == 0 || texture > _stored.size())
        return;
    Bitmap& target = _stored[texture - 1].image;
    // A 10-wide image at x 60 of a 64-wide page copies 4 pixels a row; beyond the right edge the
    // width goes negative and counts as 0.
    const int width = std::min(image.width, target.width - x);
    for (int row = 0; row < image.height && y + row < target.height; ++row)
        std::copy_n(image.Row(row), std::max(width, 0) * 4, target.Row(y + row) + x * 4);
}

void TextureStore::Attach(TextureHost& renderer) {
    for (std::size_t i = 0; i < _stored.size(); ++i) {
        const TextureId id = renderer.CreateTexture(_stored[i].image, _stored[i].smooth);
        if (id != i + 1)
            log::Error("[Textures] The renderer gave texture {} the id {}; pictures will be wrong", i + 1,
                       id);
    }
    _stored.clear();
    _stored.shrink_to_fit();
    _renderer = &renderer;
}

}  // namespace quorvane
