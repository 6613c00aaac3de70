/*
 * Defines the sample effects, abilities, units and saves that the content tests read and write.
 * Each type is paired with a Boost.Describe macro listing its bases and members, through which
 * generic code can reach the fields by name. An ability holds effects by pointer to their base,
 * while units refer to abilities and to other units through Ref. ProfileSave stands apart from
 * these and gathers the many field types that a save may have.
 */
#pragma once
// Records shaped like the game's definitions and saves, bound in test_records.cpp.

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"
#include "engine/gfx/color.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::test {

// The values have a gap, COMMON 0, RARE 5, EPIC 6, so a test can tell a value from a position and
// try a number such as 2 that names nothing.
enum class Rarity { COMMON, RARE = 5, EPIC };
// The macro sees only the names listed here, so a new enumerator has to be added in both places.
BOOST_DESCRIBE_ENUM(Rarity, COMMON, RARE, EPIC)

enum class StatType { HP = 0, SPEED = 20, DAMAGE = 50 };
BOOST_DESCRIBE_ENUM(StatType, HP, SPEED, DAMAGE)

struct Effect {
    // Makes the class polymorphic, without which dynamic_cast and typeid could not find the real
    // class behind an Effect pointer.
    virtual ~Effect() = default;
    float chance = 1;
};
BOOST_DESCRIBE_STRUCT(Effect, (), (chance))

struct Burn : Effect {
    float damagePerTick = 0;
    int ticks = 3;
};
// Naming Effect as the base makes chance part of a described Burn. Left out, the inherited field
// would not be seen.
BOOST_DESCRIBE_STRUCT(Burn, (Effect), (damagePerTick, ticks))

struct Stun : Effect {
    float duration = 0.5f;
};
BOOST_DESCRIBE_STRUCT(Stun, (Effect), (duration))

struct Slow : Effect {
    float power = 0.3f;
};
BOOST_DESCRIBE_STRUCT(Slow, (Effect), (power))

struct AbilityDef {
    std::string guid;
    std::string title;
    // Held by pointer, since a vector of Effect values would cut the derived fields off. An entry
    // may be null.
    std::vector<std::shared_ptr<Effect>> effects;
    OrderedMap<StatType, float> stats;
    SoundName castSound;
};
BOOST_DESCRIBE_STRUCT(AbilityDef, (), (guid, title, effects, stats, castSound))

struct AbilityUse {
    // The file gives a guid here; the database connects it to the record after reading, so the
    // order of the files does not matter.
    Ref<AbilityDef> ability;
    float cooldown = 1;
};
BOOST_DESCRIBE_STRUCT(AbilityUse, (), (ability, cooldown))

// Private fields with read-only accessors, as definitions are written.
class UnitDef {
  public:
    const std::string& Guid() const { return _guid; }
    const std::string& Title() const { return _title; }
    Rarity GetRarity() const { return _rarity; }
    int Power() const { return _power; }
    const OrderedMap<StatType, float>& Stats() const { return _stats; }
    const std::vector<AbilityUse>& Abilities() const { return _abilities; }
    const std::vector<Ref<UnitDef>>& TargetPriorityOrder() const { return _targetPriorityOrder; }
    const SpriteName& Icon() const { return _icon; }

  private:
    std::string _guid;
    std::string _title;
    Rarity _rarity = Rarity::COMMON;
    SpriteName _icon;
    // The value a unit keeps when its file has no "power" key, as with the knight in the good
    // fixture.
    int _power = 100;
    OrderedMap<StatType, float> _stats;
    std::vector<AbilityUse> _abilities;
    std::vector<Ref<UnitDef>> _targetPriorityOrder;
    // The lists are the bases, then public, protected and private members. The macro has to stand
    // inside the class to reach private ones, and a field such as _power is called "power" in
    // JSON.
    BOOST_DESCRIBE_CLASS(UnitDef, (), (), (),
                         (_guid, _title, _rarity, _icon, _power, _stats, _abilities, _targetPriorityOrder))
};

struct SlotSave {
    std::string guid;
    int level = 1;
    Rarity rarity = Rarity::COMMON;
    // ProfileSave's own defaulted comparison needs this one for its vector of slots; without it
    // that operator would be deleted.
    bool operator==(const SlotSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(SlotSave, (), (guid, level, rarity))

struct ProfileSave {
    std::string name;
    std::int32_t stage = 0;
    std::uint32_t seed = 0;
    std::int64_t coins = 0;
    float castleHealth = 1;
    double patrolSeconds = 0;
    bool tutorialDone = false;
    Rarity bestRarity = Rarity::COMMON;
    DateTime lastLogin;
    DateTime claimed = DateTime::Never();
    OrderedMap<int, float> statsByKey;
    OrderedMap<std::string, int> counters;
    std::vector<SlotSave> slots;
    std::optional<int> pendingStage;
    std::optional<int> noStage;
    // Initialised explicitly, because a glm vector may otherwise start with indeterminate values.
    glm::vec2 camera{0.0f};
    glm::vec3 spawn{0.0f};
    Color tint;
    // Compares new members by itself, unlike the list below, which has to be extended by hand and
    // whose order is the order of the keys in the text.
    bool operator==(const ProfileSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProfileSave, (),
                      (name, stage, seed, coins, castleHealth, patrolSeconds, tutorialDone, bestRarity,
                       lastLogin, claimed, statsByKey, counters, slots, pendingStage, noStage, camera, spawn,
                       tint))

}  // namespace quorvane::test

namespace quorvane {
// Declared in quorvane, where the class lives; inside test it would name a different class. A
// declaration is enough for the reference parameter.
class KindRegistry;
namespace test {
// The effects, abilities under "abilities" and units under "units".
void RegisterTestKinds(quorvane::KindRegistry& kinds);
}  // namespace test
}  // namespace quorvane
