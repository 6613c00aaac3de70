#pragma once
// The enumerations of building cards: the number of each card class, when a power-up acts and which
// neighbours it reaches, and which buildings a targeted card may act on. The values are fixed, since
// tables keyed by kind, content and saves store them.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

// BUFF stands for the random buff card too, which counts as a buff card everywhere.
enum class BuildingType : std::int32_t {
    TOWER = 0,
    UNIT_SPAWN = 1,
    POWER_UP = 2,
    CASTLE = 3,
    BUFF = 4,
    MIRROR = 5,
    RESOURCE = 6,
    LEVEL_UP = 7,
    DESTROY_EXPAND = 8,
    RESOURCE_BUFF = 9,
    ABILITY_CAST = 10,
    GRAVEYARD = 11,
    REFORGE = 12,
    DECONSTRUCT = 13,
};
BOOST_DESCRIBE_ENUM(BuildingType, TOWER, UNIT_SPAWN, POWER_UP, CASTLE, BUFF, MIRROR, RESOURCE, LEVEL_UP,
                    DESTROY_EXPAND, RESOURCE_BUFF, ABILITY_CAST, GRAVEYARD, REFORGE, DECONSTRUCT)

// Every value but INSTANT also acts on buildings placed later.
enum class PowerUpActivationType : std::int32_t {
    PLACEMENT_PROCESSING = 0,
    ALL_IDENTICAL_NEIGHBORS = 1,
    NEIGHBOR_LEVELED_UP = 2,
    INSTANT = 3,
};
BOOST_DESCRIBE_ENUM(PowerUpActivationType, PLACEMENT_PROCESSING, ALL_IDENTICAL_NEIGHBORS, NEIGHBOR_LEVELED_UP,
                    INSTANT)

enum class PowerUpCellsProviderType : std::int32_t { ALL_CELLS = 0, SINGLE_CELL = 1 };
BOOST_DESCRIBE_ENUM(PowerUpCellsProviderType, ALL_CELLS, SINGLE_CELL)

enum class UpgradeBuildingTargetType : std::int32_t {
    TOWERS_ONLY = 0,
    UNITS_ONLY = 1,
    UNITS_AND_TOWERS = 2,
    SPECIFIC_BUILDING = 3,
    ALL = 4,
    CAST_ONLY = 5,
    UNITS_AND_TOWERS_AND_CAST = 6,
    RANDOM_UPGRADABLE = 7,
};
BOOST_DESCRIBE_ENUM(UpgradeBuildingTargetType, TOWERS_ONLY, UNITS_ONLY, UNITS_AND_TOWERS, SPECIFIC_BUILDING,
                    ALL, CAST_ONLY, UNITS_AND_TOWERS_AND_CAST, RANDOM_UPGRADABLE)

// What a building's unique bonus counts; the battle's trackers do the counting.
enum class UniqueBonusType : std::int32_t {
    NONE = 0,
    EMPTY_NEIGHBOURS = 1,
    ADJACENT_UNITS = 2,
    ADJACENT_BUILDING = 3,
    INVENTORY_RESOURCE = 4,
    GRID_BUILDING = 5,
    CONNECTED_BUILDING = 6,
    PROCESSING_PHASE = 7,
    GRID_BUILDING_TYPE = 8,
    DEVOUR_NEIGHBOUR_UNIT = 9,
};
BOOST_DESCRIBE_ENUM(UniqueBonusType, NONE, EMPTY_NEIGHBOURS, ADJACENT_UNITS, ADJACENT_BUILDING,
                    INVENTORY_RESOURCE, GRID_BUILDING, CONNECTED_BUILDING, PROCESSING_PHASE,
                    GRID_BUILDING_TYPE, DEVOUR_NEIGHBOUR_UNIT)

}  // namespace quorvane
