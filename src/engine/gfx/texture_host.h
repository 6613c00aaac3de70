#pragma once
// Where atlases put their pages: the renderer when there is a display, HeadlessTextures when there is not.
//
// Without a display the pages still get ids, so that a headless frame batches exactly as a drawn one.

#include "engine/gfx/draw_list.h"

namespace quorvane {

struct Bitmap;

class TextureHost {
  public:
    virtual ~TextureHost() = default;
    virtual TextureId CreateTexture(const Bitmap& image, bool smooth = true) = 0;
    virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& image) = 0;
    // False when pixels are never looked at, so that nobody need make them.
    virtual bool WantsPixels() const { return true; }
};

class HeadlessTextures final : public TextureHost {
  public:
    TextureId CreateTexture(const Bitmap&, bool) override { return ++_last; }
    void UpdateTexture(TextureId, int, int, const Bitmap&) override {}
    bool WantsPixels() const override { return false; }

  private:
    TextureId _last = 0;
};

}  // namespace quorvane
