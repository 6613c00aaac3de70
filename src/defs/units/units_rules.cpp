/*
 * Checks loaded units, towers and abilities against the battle's content rules and returns the
 * breaches as a list instead of stopping at the first. CheckUnitsRules runs the three public
 * checks of one Rules object, which share its error list through Fail, then takes the list out and
 * appends the building rules' errors. The checks read the database and change nothing in it. They
 * don't depend on each other's results, so their order decides just the order of the errors.
 */
#include "defs/abilities/ability_data.h"
#include "defs/buildings/building_rules.h"
#include "defs/buildings/tower_data.h"
#include "defs/units/unit_data.h"
#include "defs/units/units_kinds.h"
#include "engine/content/content_database.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <string>

namespace quorvane {
namespace {

// Both ends are allowed values: with {1, 10}, 1 and 10 pass and 0.5 fails.
struct Range {
    float min;
    float max;
};

// Gathers errors over one pass. It holds the database by reference, so it must not outlive it.
class Rules {
  public:
    explicit Rules(const ContentDatabase& content) : _content(content) {}

    // A template because units, towers and abilities are unrelated types here; the guid is looked
    // up through the database.
    template <class T>
    void Fail(const T* thing, std::string_view folder, std::string path, std::string message) {
        // Every breach gets the same error kind, a missing ability included; the path and the
        // message tell them apart.
        _errors.push_back({ContentErrorKind::OutOfRange, fmt::format("{}/{}", folder, _content.GuidOf(thing)),
                           std::move(path), std::move(message)});
    }

    // Each unit and tower has a main ability that no other holds, so that tuning one never moves another.
    void CheckMainAbilities() {
        // Maps each main ability to the first record that claimed it, across units and towers
        // together.
        std::map<const AbilityData*, std::string> holders;
        const auto hold = [&](const auto* thing, std::string_view folder, const AbilityData* ability) {
            // Leaving here keeps null out of the map. Otherwise a second record without an ability
            // would count as sharing one, and the message would read the guid through a null
            // pointer.
            if (ability == nullptr)
                return Fail(thing, folder, "mainAbility", "a main ability is needed");
            const std::string holder = fmt::format("{}/{}", folder, _content.GuidOf(thing));
            // emplace keeps the existing entry when the key is taken. If units A, B and C share an
            // ability, A is stored, and B and C are each reported as clashing with A.
            if (const auto [it, added] = holders.emplace(ability, holder); !added)
                Fail(thing, folder, "mainAbility",
                     fmt::format("{} is also the main ability of {}", ability->Guid(), it->second));
        };
        for (const UnitData* unit : _content.All<UnitData>())
            hold(unit, "units", unit->MainAbility());
        // Towers come after units in the same map, so an ability shared by a unit and a tower is
        // reported on the tower.
        for (const TowerData* tower : _content.All<TowerData>())
            hold(tower, "towers", tower->MainAbility());
    }

    void CheckUnits() {
        for (const UnitData* unit : _content.All<UnitData>()) {
            // The first reader's default would otherwise become the base, and AGRO_RANGE's is 1.
            if (unit->Stats().count(UnitStatType::AGRO_RANGE) == 0)
                Fail(unit, "units", "stats", "AGRO_RANGE must be authored");
            // These limits apply just to stats that are present; CheckScale passes over a missing
            // one.
            CheckScale(unit, "stats.DAMAGE", unit->Stats(), UnitStatType::DAMAGE, {1, 250});
            CheckScale(unit, "stats.HP", unit->Stats(), UnitStatType::HP, {10, 800});
            CheckScale(unit, "stats.SPEED", unit->Stats(), UnitStatType::SPEED, {1, 10});
            // A missing main ability is already reported by CheckMainAbilities, so it is skipped
            // here.
            if (const AbilityData* main = unit->MainAbility()) {
                CheckScale(unit, "mainAbility.floatStats.CAST_RANGE", main->FloatStats(),
                           AbilityStatType::CAST_RANGE, {1, 20});
                CheckHealerReach(unit, *main);
            }
            // An arena round ends only when a side's units reach the other's castle.
            if (unit->UnitType() == UnitType::PLAYER) {
                // Asked through GetStat because the scale check above says nothing when SPEED is
                // not in the map.
                if (unit->GetStat(UnitStatType::SPEED) <= 0)
                    Fail(unit, "units", "stats.SPEED", "a player unit must move");
                if (unit->CastleDamage() <= 0)
                    Fail(unit, "units", "castleDamage", "a player unit must damage a castle");
            }
            // Also catches a maximum that is too low: 3 to 2 fails, and so does 0 to 5. The error
            // names minUnitsAmount in both cases.
            if (unit->MinUnitsAmount() < 1 || unit->MinUnitsAmount() > unit->MaxUnitsAmount())
                Fail(unit, "units", "minUnitsAmount",
                     fmt::format("expected 1 to maxUnitsAmount {}, found {}", unit->MaxUnitsAmount(),
                                 unit->MinUnitsAmount()));
        }
    }

    void CheckAbilities() {
        for (const AbilityData* ability : _content.All<AbilityData>()) {
            // Building an ability builds its cast-on-hit ability in turn, so a cycle never ends.
            std::set<const AbilityData*> seen{ability};
            // Walks the chain from each ability until it ends or meets one already seen. With A to
            // B to C to B, the walk from A stops at the second B, so A is reported although it is
            // not in the loop itself.
            for (const AbilityData* next = ability->CastOnHit(); next != nullptr; next = next->CastOnHit()) {
                if (!seen.insert(next).second) {
                    Fail(ability, "abilities", "castOnHit",
                         fmt::format("the cast-on-hit chain returns to {}", next->Guid()));
                    // Without this the walk would go round the cycle for ever.
                    break;
                }
            }
            // An ability without a tick interval is fine; one that has it needs a value above
            // zero.
            const auto tick = ability->FloatStats().find(AbilityStatType::TICK_INTERVAL);
            if (tick != ability->FloatStats().end() && tick->second <= 0)
                Fail(ability, "abilities", "floatStats.TICK_INTERVAL",
                     fmt::format("expected above 0, found {}", tick->second));
        }
    }

    // Moves the list out, so call it once, after the checks.
    std::vector<ContentError> Errors() { return std::move(_errors); }

  private:
    // A unit stops to fight its target at its main ability's range. A healer's main ability cannot hurt
    // that target, so only its secondary ability can: were it shorter, the two could stand off for ever,
    // the target's shots healed as fast as they land.
    void CheckHealerReach(const UnitData* unit, const AbilityData& main) {
        if (main.DamageType() != DamageType::HEAL)
            return;
        // Equal ranges pass: a heal range of 6 accepts a secondary range of 6 and rejects 5.
        const float stop = CastRange(main);
        const AbilityData* secondary = unit->SecondaryAbility();
        if (secondary == nullptr || secondary->DamageType() == DamageType::HEAL)
            return Fail(unit, "units", "secondaryAbility", "a healer needs a secondary ability that hurts");
        if (CastRange(*secondary) < stop)
            Fail(unit, "units", "secondaryAbility.floatStats.CAST_RANGE",
                 fmt::format("expected at least the heal's {}, found {}", stop, CastRange(*secondary)));
    }

    // A missing CAST_RANGE counts as 1, so a healer whose secondary ability has none fails as soon
    // as its heal reaches further than 1.
    static float CastRange(const AbilityData& ability) {
        const auto it = ability.FloatStats().find(AbilityStatType::CAST_RANGE);
        return it == ability.FloatStats().end() ? 1.0f : it->second;
    }

    // Generic over the map and key so that it serves both unit stats and ability stats.
    template <class Map, class Key>
    void CheckScale(const UnitData* unit, std::string path, const Map& stats, Key stat, Range range) {
        const auto it = stats.find(stat);
        if (it != stats.end() && (it->second < range.min || it->second > range.max))
            Fail(unit, "units", std::move(path),
                 fmt::format("expected {} to {}, found {}", range.min, range.max, it->second));
    }

    const ContentDatabase& _content;
    std::vector<ContentError> _errors;
};

}  // namespace

std::vector<ContentError> CheckUnitsRules(const ContentDatabase& database) {
    Rules rules(database);
    rules.CheckMainAbilities();
    rules.CheckUnits();
    rules.CheckAbilities();
    std::vector<ContentError> errors = rules.Errors();
    // Building errors go last, moved over one by one.
    for (ContentError& error : CheckBuildingRules(database))
        errors.push_back(std::move(error));
    return errors;
}

}  // namespace quorvane
