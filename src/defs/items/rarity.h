#pragma once
// The rarity scale of cards and equipment and how each rarity looks: a title, a colour, frames. The
// card-pack cohort recolours rarities at run time through an override that every view reads back.

#include "engine/base/ordered_map.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"
#include "engine/gfx/color.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The non-negative values index per-rarity tables elsewhere.
enum class RarityType : std::int32_t { NONE = -1, COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };
BOOST_DESCRIBE_ENUM(RarityType, NONE, COMMON, RARE, EPIC, LEGENDARY)

// The constant's name: "LEGENDARY", "NONE".
std::string_view ToString(RarityType rarity);

class RarityData {
  public:
    const std::string& Guid() const { return _guid; }
    const std::string& Title() const { return _title; }
    const SpriteName& ItemFrame() const { return _itemFrame; }
    const SpriteName& CollectibleFrame() const { return _collectibleFrame; }
    const SpriteName& CollectibleTitle() const { return _collectibleTitle; }
    Color GetColor() const { return _colorOverride.value_or(_color); }
    Color FillColor() const { return _fillColorOverride.value_or(_fillColor); }

    // Run-time only; definitions are otherwise read-only, so the overrides are mutable.
    void SetColorOverride(Color color, Color fillColor) const;
    void ClearColorOverride() const;

  private:
    std::string _guid;
    std::string _title;
    Color _color;
    SpriteName _itemFrame;
    SpriteName _collectibleFrame;
    SpriteName _collectibleTitle;
    Color _fillColor;
    mutable std::optional<Color> _colorOverride;
    mutable std::optional<Color> _fillColorOverride;
    BOOST_DESCRIBE_CLASS(RarityData, (), (), (),
                         (_guid, _title, _color, _itemFrame, _collectibleFrame, _collectibleTitle,
                          _fillColor))
};

class RarityConfig {
  public:
    // Null when the rarity has no look.
    const RarityData* GetRarityData(RarityType rarity) const;
    // Equipment of the last rarity takes no part in merging.
    bool IsLastType(RarityType rarity) const { return rarity == _lastType; }
    RarityType LastType() const { return _lastType; }

  private:
    std::string _guid;
    OrderedMap<RarityType, Ref<RarityData>> _rarity;
    RarityType _lastType = RarityType::LEGENDARY;
    BOOST_DESCRIBE_CLASS(RarityConfig, (), (), (), (_guid, _rarity, _lastType))
};

// One recolouring of the cohort-A card look.
struct RarityColorOverride {
    Ref<RarityData> rarityData;
    Color color;
    Color fillColor;
};
BOOST_DESCRIBE_STRUCT(RarityColorOverride, (), (rarityData, color, fillColor))

// A row of a rarity-weighted pick. The share is a fraction of the total weight, stored with the data.
struct RarityItemWeightData {
    RarityType rarityType = RarityType::COMMON;
    float weight = 0;
    float weightPercent = 0;
};
BOOST_DESCRIBE_STRUCT(RarityItemWeightData, (), (rarityType, weight, weightPercent))

// The weighted pick of the rows' stored shares for a draw u in [0, 1]: the first row whose share exceeds
// what is left of u, or the last row when the shares add up to less. Rows must not be empty.
RarityType PickRarity(const std::vector<RarityItemWeightData>& rows, float u);
void RecalculateWeightPercents(std::vector<RarityItemWeightData>& rows);

}  // namespace quorvane
