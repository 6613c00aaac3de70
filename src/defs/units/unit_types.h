#pragma once
// The small enumerations of a unit definition: its side, its place among the enemies, its stage theme,
// how its count is set, which target holder and which behaviour it gets. The values are fixed, since
// content and saves may store them as integers.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

// The side a unit or an ability owner fights for.
enum class UnitType : std::int32_t { ENEMY = 0, PLAYER = 1 };
BOOST_DESCRIBE_ENUM(UnitType, ENEMY, PLAYER)

// Bosses and mini-bosses take the boss damage bonus and make boss fights.
enum class EnemyCategory : std::int32_t { REGULAR = 0, MINI_BOSS = 1, BOSS = 2 };
BOOST_DESCRIBE_ENUM(EnemyCategory, REGULAR, MINI_BOSS, BOSS)

enum class UnitTheme : std::int32_t {
    DEFAULT = 0,
    CEMETERY = 1,
    JUNGLE = 2,
    DESERT = 3,
    HELL = 4,
    UNIVERSE = 5,
    SNOW = 6,
    MUSHROOM = 7,
    JAPAN = 8,
    ROME = 9,
    STONEAGE = 10,
};
BOOST_DESCRIBE_ENUM(UnitTheme, DEFAULT, CEMETERY, JUNGLE, DESERT, HELL, UNIVERSE, SNOW, MUSHROOM, JAPAN, ROME,
                    STONEAGE)

// A fixed count follows the UNITS_AMOUNT stat; a random one is rolled between the unit's bounds.
enum class UnitsAmountType : std::int32_t { DEFAULT = 0, RANDOM = 1 };
BOOST_DESCRIBE_ENUM(UnitsAmountType, DEFAULT, RANDOM)

// Also the unit's group for group-filtered bonuses: the melee group, the ranged group, or neither.
enum class TargetHolderType : std::int32_t { DEFAULT_MELEE = 0, DEFAULT_RANGE = 1, AVOID_PASSIVE = 2 };
BOOST_DESCRIBE_ENUM(TargetHolderType, DEFAULT_MELEE, DEFAULT_RANGE, AVOID_PASSIVE)

enum class UnitStateMachineType : std::int32_t { DEFAULT = 0, JUNGLE_PROTECTOR = 1 };
BOOST_DESCRIBE_ENUM(UnitStateMachineType, DEFAULT, JUNGLE_PROTECTOR)

}  // namespace quorvane
