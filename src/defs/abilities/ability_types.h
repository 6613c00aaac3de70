#pragma once
// The enumerations of an ability definition: how a cast is timed, what a release puts into the world,
// how a volley fans out, where releases are placed and aimed, and what kind of hit they make; and which of
// its holder's abilities an upgrade means. The values are fixed, since content and saves may store them
// as integers.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace quorvane {

// NONE, the value of a new definition, gives the ability no cast module at all.
enum class AbilityCastType : std::int32_t {
    NONE = 0,
    MULTIPLE_RELEASE = 10,
    DURATION = 20,
    TRIGGER = 30,
    LIMITED_DURATION = 40,
    ALLY_DEATH = 50,
};
BOOST_DESCRIBE_ENUM(AbilityCastType, NONE, MULTIPLE_RELEASE, DURATION, TRIGGER, LIMITED_DURATION, ALLY_DEATH)

enum class AbilitySpawnType : std::int32_t {
    SINGLE = 0,
    ANGLE_OFFSET = 1,
    INSTANT_DAMAGE = 2,
    MULTISHOT = 3,
    AURA = 4,
    DELAYED_MULTISHOT = 5,
    ROUND_START = 6,
    DIRECT_HEAL = 7,
    RANDOMIZED_ANGLE_OFFSET = 8,
    DIRECT_MULTI_TARGET = 9,
};
BOOST_DESCRIBE_ENUM(AbilitySpawnType, SINGLE, ANGLE_OFFSET, INSTANT_DAMAGE, MULTISHOT, AURA,
                    DELAYED_MULTISHOT, ROUND_START, DIRECT_HEAL, RANDOMIZED_ANGLE_OFFSET, DIRECT_MULTI_TARGET)

enum class AngleOffsetSpreadType : std::int32_t { KEEP_FORWARD = 0, MIRRORED = 1 };
BOOST_DESCRIBE_ENUM(AngleOffsetSpreadType, KEEP_FORWARD, MIRRORED)

// Below 50 a place, from 50 an enemy, from 60 an ally, from 100 a multishot's targets, from 200 a direction.
enum class TargetProviderType : std::int32_t {
    NONE = 0,
    UNIT_WEAPON = 1,
    UNIT_POSITION = 2,
    TARGET_POSITION = 3,
    RANDOM_POSITION = 4,
    FIRST_ENEMY = 50,
    RANDOM_ENEMY = 51,
    TARGET_HOLDER = 52,
    DAMAGE_SOURCE = 53,
    RANDOM_ENEMY_RANDOMIZE = 54,
    RANDOM_ENEMY_ANGLE_OFFSET = 55,
    HIGHEST_HEALTH_ENEMY = 56,
    RANDOM_ALLY = 60,
    MOST_DAMAGED_ALLY = 61,
    MULTISHOT_FIRST_ENEMY = 100,
    MULTISHOT_SECOND_RANDOM = 101,
    MULTISHOT_TARGET_HOLDER = 102,
    FORWARD_MOVEMENT = 200,
    WEAPON_DIRECTION = 201,
};
BOOST_DESCRIBE_ENUM(TargetProviderType, NONE, UNIT_WEAPON, UNIT_POSITION, TARGET_POSITION, RANDOM_POSITION,
                    FIRST_ENEMY, RANDOM_ENEMY, TARGET_HOLDER, DAMAGE_SOURCE, RANDOM_ENEMY_RANDOMIZE,
                    RANDOM_ENEMY_ANGLE_OFFSET, HIGHEST_HEALTH_ENEMY, RANDOM_ALLY, MOST_DAMAGED_ALLY,
                    MULTISHOT_FIRST_ENEMY, MULTISHOT_SECOND_RANDOM, MULTISHOT_TARGET_HOLDER, FORWARD_MOVEMENT,
                    WEAPON_DIRECTION)

enum class DamageType : std::int32_t { DEFAULT = 0, ENEMY = 1, REFLECTION = 5, FIRE = 10, HEAL = 20 };
BOOST_DESCRIBE_ENUM(DamageType, DEFAULT, ENEMY, REFLECTION, FIRE, HEAL)

// Ranged hits are what a unit's ranged damage reduction takes a share of.
enum class RangeType : std::int32_t { MELEE = 0, RANGE = 1 };
BOOST_DESCRIBE_ENUM(RangeType, MELEE, RANGE)

// One of the abilities of a unit type or a building. A building without units has only its MAIN one, and
// ON_HIT names no ability of a holder at all.
enum class AbilityTargetType : std::int32_t { MAIN = 0, SECONDARY = 1, DEATH = 2, ON_HIT = 3 };
BOOST_DESCRIBE_ENUM(AbilityTargetType, MAIN, SECONDARY, DEATH, ON_HIT)

}  // namespace quorvane
