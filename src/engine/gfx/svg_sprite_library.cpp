/*
 * Turns a picture name, with optional colour swaps after '?', into a frame in the atlas. Get
 * checks its caches, then reads the SVG, takes size and pivot from its viewBox, rasterises it or
 * only reserves room, and stores the result. Frames and failures are remembered under the full
 * name, source texts and borders under the part before '?', so variants share them. Borders load
 * in the constructor because a frame copies its own when it is made.
 */
#include "engine/gfx/svg_sprite_library.h"

#include "engine/base/log.h"
#include "engine/content/record_binding.h"
#include "engine/gfx/svg_source.h"
#include "engine/gfx/texture_host.h"
#include "engine/platform/contained_path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace quorvane {
namespace {

// Only a regular file of a sane size: a pipe in a picture's place would block, a device read without end.
std::optional<std::string> ReadFile(const std::string& path) {
    constexpr std::uintmax_t limit = std::uintmax_t{16} << 20;
    std::error_code error;
    // With an error code these calls don't throw; a failed file_size returns the largest value,
    // which is over the limit.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > limit)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The box round every pixel with any alpha, one pixel wider for filtering, as fractions from the bottom-left.
glm::vec4 InkOf(const Bitmap& image) {
    int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width; ++x)
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < x0)
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // The far edges are exclusive, hence the 2. Ink in columns 2 to 4 and rows 3 to 5 of a 10 by
    // 10 image gives 0.1, 0.3, 0.6, 0.8; rows count from the top, the result from the bottom.
    return {std::max(0, x0 - 1) / w, (image.height - std::min(image.height, y1 + 2)) / h,
            std::min(image.width, x1 + 2) / w, (image.height - std::max(0, y0 - 1)) / h};
}

}  // namespace

SvgSpriteLibrary::SvgSpriteLibrary(std::string artFolder, float density, TextureHost& textures,
                                   SvgRasterizer* rasterizer)
    : _folder(std::move(artFolder)), _density(density), _rasterizer(rasterizer), _atlas(textures) {
    LoadBorders();
}

SvgSpriteLibrary::~SvgSpriteLibrary() = default;

void SvgSpriteLibrary::LoadBorders() {
    // The file is optional: without it, pictures simply have no borders.
    const auto text = ReadFile(_folder + "/borders.json");
    if (!text)
        return;
    Json json;
    if (const auto error = binding::ParseJson(*text, json)) {
        log::Error("[Sprites] {}/borders.json is not JSON: {}", _folder, *error);
        return;
    }
    if (!json.is_object()) {
        log::Error("[Sprites] {}/borders.json is not a JSON object", _folder);
        return;
    }
    // Each inset is a finite number that a float holds; anything else leaves the picture without borders.
    const auto isInset = [](const Json& inset) {
        // The magnitude is checked as a double, since converting one beyond float's range is
        // undefined.
        return inset.is_number() && std::isfinite(inset.get<double>()) &&
               std::fabs(inset.get<double>()) <= std::numeric_limits<float>::max();
    };
    for (const auto& [name, insets] : json.items()) {
        // A bad entry is skipped alone; the others still load.
        if (!insets.is_array() || insets.size() != 4 || !std::all_of(insets.begin(), insets.end(), isInset)) {
            log::Error("[Sprites] borders.json: '{}' needs [left, bottom, right, top]", name);
            continue;
        }
        _borders[name] = {insets[0].get<float>(), insets[1].get<float>(), insets[2].get<float>(),
                          insets[3].get<float>()};
    }
}

// Doesn't check the name itself; callers pass it through IsContainedName first.
std::string SvgSpriteLibrary::PathOf(std::string_view base) const {
    return _folder + "/" + std::string(base) + ".svg";
}

const std::string* SvgSpriteLibrary::Source(const std::string& base) {
    if (auto found = _sources.find(base); found != _sources.end())
        return &found->second;
    if (!IsContainedName(base))
        return nullptr;
    auto text = ReadFile(PathOf(base));
    if (!text)
        return nullptr;
    // Map nodes stay put, so the pointer survives later insertions.
    return &_sources.emplace(base, std::move(*text)).first->second;
}

bool SvgSpriteLibrary::Exists(std::string_view name) const {
    // Looks at the file alone: a malformed variant or an SVG without a viewBox still counts as
    // existing.
    const std::string_view base = name.substr(0, name.find('?'));
    return IsContainedName(base) && std::filesystem::is_regular_file(PathOf(base));
}

SpriteFrame SvgSpriteLibrary::Get(std::string_view name) {
    if (auto found = _frames.find(name); found != _frames.end())
        return found->second;
    if (_failed.contains(name))
        return {};
    // Logs once and remembers the name, so later calls return an empty frame quietly, even if the
    // file has appeared since.
    const auto fail = [&](std::string_view why) {
        log::Error("[Sprites] '{}': {}", name, why);
        _failed.emplace(name);
        return SpriteFrame{};
    };

    const std::size_t query = name.find('?');
    const std::string base(name.substr(0, query));
    ColorSwaps swaps;
    if (query != std::string_view::npos) {
        auto parsed = ParseColorSwaps(name.substr(query + 1));
        if (!parsed)
            return fail("a variant is written 'name?rrggbb=rrggbb&...'");
        swaps = std::move(*parsed);
    }
    if (!IsContainedName(base))
        return fail("a picture's name stays inside the art folder");
    const std::string* source = Source(base);
    if (source == nullptr)
        return fail(fmt::format("no picture at {}", PathOf(base)));
    const auto box = ParseViewBox(*source);
    if (!box)
        return fail("the SVG has no usable viewBox");

    // A picture that a page cannot hold at this density (the canvas-sized scenery on a large window) is
    // rasterised at the largest size a page holds: it is drawn just as large, a little less sharp.
    const float most = static_cast<float>(_atlas.LargestSide());
    // One density for both sides keeps the proportions: with a limit of 2048 pixels, 4096 by 1000
    // units at density 1 becomes 2048 by 500.
    const float density = std::min(_density, most / std::max({box->size.x, box->size.y, 1.0f}));
    // Rounding up could pass the limit by a pixel, and a sliver still needs one.
    const int width = std::clamp(static_cast<int>(std::ceil(box->size.x * density)), 1, _atlas.LargestSide());
    const int height =
        std::clamp(static_cast<int>(std::ceil(box->size.y * density)), 1, _atlas.LargestSide());
    std::optional<AtlasRegion> region;
    // Without pixels the ink is unknown, so the whole picture counts.
    glm::vec4 ink{0.0f, 0.0f, 1.0f, 1.0f};
    if (_rasterizer != nullptr && _atlas.WantsPixels()) {
        Bitmap pixels = _rasterizer->Rasterize(ApplyColorSwaps(*source, swaps), width, height);
        if (pixels.Empty())
            return fail("the SVG could not be rasterised");
        // Changes the pixels in place before the atlas receives them; alpha stays as it was, so
        // InkOf is unaffected.
        Premultiply(pixels);
        ink = InkOf(pixels);
        region = _atlas.Add(pixels);
        ++_rasterised;
    } else {
        region = _atlas.Reserve(width, height);
    }
    if (!region)
        return fail(fmt::format("{}x{} pixels do not fit an atlas page", width, height));

    SpriteFrame frame;
    frame.texture = region->texture;
    frame.uvMin = region->uvMin;
    frame.uvMax = region->uvMax;
    // In SVG units, not pixels, so a reduced density doesn't change the drawn size.
    frame.size = box->size;
    frame.pivot = box->Pivot();
    frame.ink = ink;
    if (auto border = _borders.find(base); border != _borders.end())
        frame.border = border->second;
    return _frames.emplace(std::string(name), frame).first->second;
}

}  // namespace quorvane
