/*
 * Packs pictures into square pages, each backed by one texture, and hands back where each one
 * landed. The packer only does arithmetic on shelves, rows of slots of similar height; Atlas
 * mirrors its pages with images and textures. Add copies the pixels into the page image and widens
 * that page's range of changed rows, and nothing of them reaches the texture until Flush uploads
 * the range.
 */
#include "engine/gfx/atlas.h"

#include "engine/gfx/texture_host.h"

#include <algorithm>
#include <cstring>

namespace quorvane {
namespace {

constexpr int kPadding = 2;  // one edge copy and one clear pixel

}  // namespace

std::optional<ShelfPacker::Slot> ShelfPacker::PlaceOn(int pageIndex, int width, int height) {
    Page& page = _pages[pageIndex];
    const int w = width + 2 * _padding, h = height + 2 * _padding;
    for (Shelf& shelf : page.shelves) {
        // Pictures much lower than a shelf would waste it; they start a shelf of their own.
        if (h > shelf.height || h * 10 < shelf.height * 7)
            continue;
        if (shelf.usedWidth + w > _pageSize)
            continue;
        Slot slot{pageIndex, shelf.usedWidth + _padding, shelf.y + _padding};
        shelf.usedWidth += w;
        return slot;
    }
    if (page.usedHeight + h > _pageSize || w > _pageSize)
        return std::nullopt;
    page.shelves.push_back({page.usedHeight, h, w});
    page.usedHeight += h;
    return Slot{pageIndex, _padding, page.shelves.back().y + _padding};
}

std::optional<ShelfPacker::Slot> ShelfPacker::Place(int width, int height) {
    // Tested before a page is opened, as a picture too large for an empty page would otherwise
    // leave a useless page behind on each attempt.
    if (width + 2 * _padding > _pageSize || height + 2 * _padding > _pageSize)
        return std::nullopt;
    for (int i = 0; i < PageCount(); ++i)
        if (auto slot = PlaceOn(i, width, height))
            return slot;
    _pages.emplace_back();
    return PlaceOn(PageCount() - 1, width, height);
}

Atlas::Atlas(TextureHost& textures, int pageSize, bool smooth)
    : _textures(textures), _pageSize(pageSize), _smooth(smooth), _packer(pageSize, kPadding) {}

int Atlas::LargestSide() const {
    return _pageSize - 2 * kPadding;
}

bool Atlas::WantsPixels() const {
    return _textures.WantsPixels();
}

std::optional<AtlasRegion> Atlas::Reserve(int width, int height) {
    const auto slot = _packer.Place(width, height);
    if (!slot)
        return std::nullopt;
    // Keeps _pages index for index with the packer's pages, so slot->page is valid in both.
    while (static_cast<int>(_pages.size()) <= slot->page) {
        Page& page = _pages.emplace_back();
        if (_textures.WantsPixels())
            page.image = Bitmap(_pageSize, _pageSize);
        page.texture = _textures.CreateTexture(page.image, _smooth);
    }
    AtlasRegion region;
    region.page = slot->page;
    region.texture = _pages[slot->page].texture;
    region.x = slot->x;
    region.y = slot->y;
    region.width = width;
    region.height = height;
    const float size = static_cast<float>(_pageSize);
    // Vertically the two are swapped: uvMin holds the lower edge of the picture. With a page of
    // 256 and a 28 by 28 picture at (2, 2), uvMin is (2/256, 30/256) and uvMax is (30/256, 2/256).
    region.uvMin = {slot->x / size, (slot->y + height) / size};
    region.uvMax = {(slot->x + width) / size, slot->y / size};
    return region;
}

std::optional<AtlasRegion> Atlas::Add(const Bitmap& picture) {
    auto region = Reserve(picture.width, picture.height);
    if (region && _textures.WantsPixels())
        Blit(_pages[region->page], picture, region->x, region->y);
    return region;
}

void Atlas::Blit(Page& page, const Bitmap& picture, int x, int y) {
    const int w = picture.width, h = picture.height;
    // Rows -1..h and columns -1..w: the edge pixels are repeated one pixel outwards.
    for (int row = -1; row <= h; ++row) {
        // Clamping makes row -1 read row 0 and row h read row h - 1, which also fills the corners.
        // The copies stay inside the slot because its padding is wider than one pixel.
        const std::uint8_t* source = picture.Row(std::clamp(row, 0, h - 1));
        std::uint8_t* target = page.image.Row(y + row) + static_cast<std::size_t>(x) * 4;
        std::memcpy(target, source, static_cast<std::size_t>(w) * 4);
        std::memcpy(target - 4, source, 4);
        std::memcpy(target + static_cast<std::size_t>(w) * 4, source + static_cast<std::size_t>(w - 1) * 4,
                    4);
    }
    const int top = y - 1, bottom = y + h + 1;
    // An empty range is replaced, not merged: its top is 0, and taking the minimum would stretch
    // the upload to the start of the page.
    if (page.dirtyBottom <= page.dirtyTop) {
        page.dirtyTop = top;
        page.dirtyBottom = bottom;
    } else {
        page.dirtyTop = std::min(page.dirtyTop, top);
        page.dirtyBottom = std::max(page.dirtyBottom, bottom);
    }
}

void Atlas::Flush() {
    for (Page& page : _pages) {
        if (page.dirtyBottom <= page.dirtyTop)
            continue;
        // The rows span the full page width, so they lie one after another in the image and a
        // single copy takes them all.
        Bitmap rows(_pageSize, page.dirtyBottom - page.dirtyTop);
        std::memcpy(rows.pixels.data(), page.image.Row(page.dirtyTop), rows.pixels.size());
        _textures.UpdateTexture(page.texture, 0, page.dirtyTop, rows);
        page.dirtyTop = page.dirtyBottom = 0;
    }
}

}  // namespace quorvane
