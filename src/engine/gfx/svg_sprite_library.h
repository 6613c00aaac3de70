#pragma once
// The sprite library over the SVG files of content/art.
//
// A picture is rasterised the first time it is asked for, at the screen's density (pixels per SVG unit),
// and packed into an atlas. Without a rasteriser (headless) it still answers sizes, pivots and borders
// from the SVG text and reserves atlas room, so that layouts and draw lists come out the same.
// Nine-slice borders come from art/borders.json.

#include "engine/gfx/atlas.h"
#include "engine/gfx/sprite.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace quorvane {

class SvgRasterizer;
class TextureHost;

class SvgSpriteLibrary final : public SpriteLibrary {
  public:
    // artFolder holds the SVGs; rasterizer may be null.
    SvgSpriteLibrary(std::string artFolder, float density, TextureHost& textures, SvgRasterizer* rasterizer);
    ~SvgSpriteLibrary() override;

    SpriteFrame Get(std::string_view name) override;
    bool Exists(std::string_view name) const override;

    // Uploads what was rasterised since the last call; the frame loop calls it before drawing.
    void Flush() { _atlas.Flush(); }
    float Density() const { return _density; }
    int RasterisedCount() const { return _rasterised; }
    const Atlas& GetAtlas() const { return _atlas; }

  private:
    std::string PathOf(std::string_view base) const;
    const std::string* Source(const std::string& base);
    void LoadBorders();

    std::string _folder;
    float _density;
    SvgRasterizer* _rasterizer;
    Atlas _atlas;
    std::map<std::string, SpriteFrame, std::less<>> _frames;
    std::map<std::string, std::string, std::less<>> _sources;
    std::map<std::string, glm::vec4, std::less<>> _borders;
    std::set<std::string, std::less<>> _failed;
    int _rasterised = 0;
};

}  // namespace quorvane
