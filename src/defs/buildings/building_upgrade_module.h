#pragma once
// The contract of building upgrade modules: small authored records, each doing one thing to one building,
// composed in ordered lists by level-ups, buff and power-up cards, unique bonuses, in-run building upgrades
// and runes. Here a module answers what its card alone can answer: its text, whether it would do
// anything to a card's authored building, and which stat a card's level scales. What it does to a
// building on the board, and the texts that read a placed building, the battle supplies by module type.

#include "defs/stats/stat_types.h"
#include "engine/base/ordered_map.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class BaseBuildingData;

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
    // Whether the module would change the building that the card places, judged from its authored data.
    virtual bool WouldHaveEffect(const BaseBuildingData& card) const;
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

// A module list as a card or a level-up holds it, in authored order.
using BuildingUpgradeModules = std::vector<std::shared_ptr<BaseBuildingUpgradeModule>>;

// The non-empty GetDescription texts of the modules, in order.
std::vector<std::string> DescribeModules(const BuildingUpgradeModules& modules);

}  // namespace quorvane
