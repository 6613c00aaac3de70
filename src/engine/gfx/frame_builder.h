#pragma once
// Turns a scene's drawables into one pass of a DrawList, as the camera sees them.
//
// The order is fixed by the scene alone: sorting order, then far (high world z) before near, then
// creation. Drawables whose bounds lie outside the view are left out. Nothing here needs a display.

#include "engine/gfx/draw_list.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane {

class Camera;
class Drawable;
class Node;
class Scene;
class SpriteLibrary;

class FrameBuilder {
  public:
    explicit FrameBuilder(SpriteLibrary* sprites = nullptr) : _sprites(sprites) {}

    // Begins a pass with the camera's projection and background, then draws into it.
    void Build(const Scene& scene, const Camera& camera, DrawList& list);

    std::size_t DrawnCount() const { return _drawn; }
    std::size_t CulledCount() const { return _culled; }

  private:
    struct Entry {
        int order;
        float depth;
        std::uint64_t creation;
        Drawable* drawable;
    };
    void Collect(const Node& node, const ClipRect& view);

    SpriteLibrary* _sprites;
    std::vector<Entry> _entries;
    std::size_t _drawn = 0, _culled = 0;
};

}  // namespace quorvane
