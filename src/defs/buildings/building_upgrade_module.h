#pragma once
// The contract of building upgrade modules: small authored records, each doing one thing to one building,
// composed in ordered lists by level-ups, buff and power-up cards, unique bonuses, in-run building upgrades
// and runes. Here a module answers what its data can answer: its texts (alone, as a level-up preview, and
// as a standing building's current and next value), whether it would do anything to a card's authored
// building, and which stat a card's level scales. What it does to a building on the board, and whether
// it would change one, the battle supplies by module type.

#include "defs/stats/stat_types.h"
#include "defs/upgrades/asset_module_holder.h"
#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class BaseBuildingData;
class IPlacedBuilding;

// The card-level multipliers of a unit card, by the stat they scale.
using UnitStatMultipliers = OrderedMap<UnitStatType, float>;

// BASE_STAT joins the stat's multiplier sum, so it scales the base; CURRENT_STAT adds the multiplier times
// the current final value to the base, once.
enum class StatMultiplierSourceType : std::int32_t { BASE_STAT = 0, CURRENT_STAT = 1 };
BOOST_DESCRIBE_ENUM(StatMultiplierSourceType, BASE_STAT, CURRENT_STAT)

class BaseBuildingUpgradeModule {
  public:
    virtual ~BaseBuildingUpgradeModule() = 0;

    // The stat whose card-level multiplier scales the module; none for modules that do not scale.
    virtual std::optional<UnitStatType> LevelMultiplierStatType() const { return std::nullopt; }
    // The module's own text, for card texts and offers.
    virtual std::string GetDescription() const = 0;
    // The compact line of a level-up preview on a standing building.
    virtual std::string GetShortDescription(const IPlacedBuilding& building) const = 0;
    // The building's current value and its value after the module: "ATK: 10 -> 12".
    virtual std::string GetLongDescription(const IPlacedBuilding& building) const = 0;
    // Whether the module would change the building that the card places, judged from its authored data.
    virtual bool WouldHaveEffect(const BaseBuildingData& card) const;
    // As applied by a buff card of a unit card at a level; the modules that do not scale ignore it.
    virtual std::string GetLongDescriptionScaled(const IPlacedBuilding& building,
                                                 float levelMultiplier) const;
    virtual std::string GetDescriptionScaled(float levelMultiplier) const;

    // 0 without multipliers or a scaled stat, and when the multipliers lack that stat.
    float GetLevelMultiplier(const UnitStatMultipliers* levelMultipliers) const;

    BOOST_DESCRIBE_CLASS(BaseBuildingUpgradeModule, (), (), (), ())
};

// The modules that a building rune may apply again to every matching building placed later. A marker:
// the battle applies such a module like any other.
class IGlobalBuildingUpgradeModule {
  public:
    virtual ~IGlobalBuildingUpgradeModule() = default;
};

using BuildingUpgradeModules = AssetModuleHolder<BaseBuildingUpgradeModule>;

// The non-empty GetDescription texts of the modules, in order.
std::vector<std::string> DescribeModules(const BuildingUpgradeModules& modules);
// The same with each module's text for a standing building.
std::vector<std::string> DescribeModulesShort(const BuildingUpgradeModules& modules,
                                              const IPlacedBuilding& building);
std::vector<std::string> DescribeModulesLong(const BuildingUpgradeModules& modules,
                                             const IPlacedBuilding& building);

}  // namespace quorvane
