#pragma once
// Square texture pages that pictures are packed into, shelf by shelf.
//
// A shelf is a row as high as the first picture put on it; later pictures go on the first shelf that
// they fit without wasting much height. Each picture is surrounded by a copy of its own edge pixels, so
// that filtering never bleeds a neighbour in. Pages are uploaded when Flush() finds them changed.

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace quorvane {

class TextureHost;

struct AtlasRegion {
    TextureId texture = 0;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, from the page's top-left
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};       // uvMin at the picture's bottom-left
};

class ShelfPacker {
  public:
    ShelfPacker(int pageSize, int padding) : _pageSize(pageSize), _padding(padding) {}

    struct Slot {
        int page, x, y;
    };
    // Null when the rectangle is larger than a page.
    std::optional<Slot> Place(int width, int height);
    int PageCount() const { return static_cast<int>(_pages.size()); }

  private:
    struct Shelf {
        int y, height, usedWidth;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int usedHeight = 0;
    };
    std::optional<Slot> PlaceOn(int pageIndex, int width, int height);

    int _pageSize;
    int _padding;
    std::vector<Page> _pages;
};

class Atlas {
  public:
    Atlas(TextureHost& textures, int pageSize = 2048, bool smooth = true);

    // Copies premultiplied pixels in; an empty region when the picture is larger than a page.
    std::optional<AtlasRegion> Add(const Bitmap& picture);
    // A place for a picture of this size whose pixels nobody will look at.
    std::optional<AtlasRegion> Reserve(int width, int height);
    void Flush();

    int PageSize() const { return _pageSize; }
    // The widest or highest picture a page holds, with its border of edge pixels.
    int LargestSide() const;
    int PageCount() const { return static_cast<int>(_pages.size()); }
    const Bitmap& PageImage(int page) const { return _pages[page].image; }
    bool WantsPixels() const;

  private:
    struct Page {
        TextureId texture = 0;
        Bitmap image;
        int dirtyTop = 0, dirtyBottom = 0;  // rows [top, bottom) changed since the last flush
    };
    void Blit(Page& page, const Bitmap& picture, int x, int y);

    TextureHost& _textures;
    int _pageSize;
    bool _smooth;
    ShelfPacker _packer;
    std::vector<Page> _pages;
};

}  // namespace quorvane
