#pragma once
// SVG text to pixels through SDL_image's sized SVG loading; needs no display.

#include "engine/gfx/svg_source.h"

#include <memory>

namespace quorvane {

std::unique_ptr<SvgRasterizer> CreateSvgRasterizer();

}  // namespace quorvane
