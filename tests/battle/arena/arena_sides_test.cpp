/*
 * Checks how a battle with two sides keeps them apart: the way damage numbers are shown, the
 * repository, layer, state machine and ground ring a unit gets at spawn, its cloth, and whom it
 * hits. The tests that need units build a TwoSidedBattle, which hands the battle a state machine
 * factory and a recorder of numbers, then spawn the same definition for each side and compare. The
 * sprite-swapping tests need only nodes in a plain BattleScene. The last test alone starts the
 * fight and steps frames; the rest read state right after their calls.
 */
#include "battle/battle_fixture.h"

#include "battle/arena/arena_layer_helper.h"
#include "battle/arena/arena_side_marks.h"
#include "battle/arena/arena_unit_state_machine_factory.h"
#include "battle/arena/arena_unit_state_machines.h"
#include "battle/arena/unit_type_sprite_swapper.h"
#include "battle/buildings/building_template_parts.h"
#include "battle/combat/damage.h"
#include "battle/combat/target_layers.h"
#include "battle/units/unit_factory.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "defs/units/unit_data.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/gfx/unit_rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

// Which of the numbers' two ways each hit and heal took.
class SideNumbers : public IDamageNumbers {
  public:
    // Both ways append to one vector, so a test can check the order of calls across them as well
    // as the way each took.
    void ShowDamage(const Damage& damage) override { shown.push_back("player " + Kind(damage)); }
    void ShowEnemySideDamage(const Damage& damage) override { shown.push_back("opponent " + Kind(damage)); }
    std::vector<std::string> shown;

  private:
    static std::string Kind(const Damage& damage) {
        // Whatever is not a HEAL counts as a hit, so the damage types are not told apart further.
        return damage.DamageType == DamageType::HEAL ? "heal" : "hit";
    }
};

// A battle between two boards without the boards: each side's units come from its own pools and march on
// the other side.
struct TwoSidedBattle {
    // The lambda runs while battle is being initialised. By then machines and numbers exist, since
    // members are built in the order they are declared, whatever this list names.
    TwoSidedBattle()
        : layers(TargetLayerService::BattleLayers()), machines(layers, {}), battle(7, [&] {
              BattleSetup setup;
              setup.stateMachines = &machines;
              setup.damageNumbers = &numbers;
              return setup;
          }()) {}

    // The side is passed on its own and need not match the definition: "enemy.goblin" is spawned
    // for the player below. A guid that the game's content lacks makes Unit throw before anything
    // is spawned.
    BaseUnit& Spawn(std::string_view guid, const glm::vec3& position, UnitType side) {
        BaseUnit* unit = battle.Battle().SpawnUnit(battle.Unit(guid), position, side);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    int LayerOf(const BaseUnit& unit) { return unit.GetNode().GetComponent<Collider>()->Layer(); }

    // Keep this order: machines is built from layers, and the battle's setup holds pointers to
    // machines and numbers. Declared last, the battle is also destroyed first, while both are
    // still alive.
    PhysicsLayers layers;
    ArenaUnitStateMachineFactory machines;
    SideNumbers numbers;
    BattleScene battle;
};

// Hits read the same on both sides; a heal on the opponent's side is outlined in that side's colour.
TEST(ArenaSides, TheOpponentsHealsShowAsItsSideAndEveryHitAsUsual) {
    TwoSidedBattle arena;
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY}) {
        BaseUnit& knight = arena.Spawn("unit.knight", {0, 0, 0}, side);
        // The hit has no source and comes before the heal, so the 12 points go to a unit that has
        // already taken 30.
        Damage hit(30, 30, knight.Position(), nullptr, RangeType::MELEE, DamageType::DEFAULT);
        knight.HealthPoints().TakeDamage(hit);
        knight.HealthPoints().Heal(12);
    }
    // Two entries for each side, the player's first because the loop starts there. The opponent's
    // way appears once, for its heal; its hit takes the same way as the player's.
    EXPECT_EQ(arena.numbers.shown,
              (std::vector<std::string>{"player hit", "player heal", "player hit", "opponent heal"}));
}

TEST(ArenaSides, ADefinitionServesEitherSideWithThatSidesRepositoryLayerAndBehaviour) {
    TwoSidedBattle arena;
    // Asserted before the loop, because the lookups by side below only mean something in a
    // two-sided battle.
    ASSERT_TRUE(arena.battle.Battle().IsTwoSided());
    struct Case {
        const char* guid;
        UnitType side;
    };
    // Each definition is tried on both sides, so neither its guid nor its name can stand in for
    // the side asked for. All four spawn in one battle and earlier units are not removed, which is
    // why the check looks for this unit in the list and not for a list of one.
    for (const Case& c : {Case{"unit.knight", UnitType::ENEMY}, Case{"unit.knight", UnitType::PLAYER},
                          Case{"enemy.goblin", UnitType::PLAYER}, Case{"enemy.goblin", UnitType::ENEMY}}) {
        SCOPED_TRACE(std::string(c.guid) +
                     (c.side == UnitType::ENEMY ? " on the opponent's side" : " on the player's"));
        BaseUnit& unit = arena.Spawn(c.guid, {0, 0, 0}, c.side);
        EXPECT_EQ(unit.Side(), c.side);
        UnitRepository& own = c.side == UnitType::ENEMY ? arena.battle.Battle().EnemyUnits()
                                                        : arena.battle.Battle().PlayerUnits();
        // Held in a local so that begin and end below come from the same vector.
        const std::vector<BaseUnit*> listed = own.Units();
        EXPECT_NE(std::find(listed.begin(), listed.end(), &unit), listed.end());
        // The mapping is checked in both directions: the side gives the collider's layer here, and
        // the factory gets the side back from that layer next.
        EXPECT_EQ(arena.LayerOf(unit), TargetLayerService::GetSideLayer(arena.layers, c.side));
        EXPECT_EQ(arena.machines.GetSideFromLayer(arena.LayerOf(unit)), c.side);
        EXPECT_NE(dynamic_cast<ArenaUnitStateMachine*>(unit.GetStateMachine()), nullptr);
        // The side shows on the ground: the player's studded blue ring, the opponent's toothed red one.
        const Node* ring = unit.GetNode().Find(ArenaSideMarks::RING_NODE_NAME);
        // These assertions stop the test before the comparison below dereferences the ring or its
        // renderer.
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ring->GetComponent<SpriteRenderer>(), nullptr);
        EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->Sprite(),
                  c.side == UnitType::PLAYER ? ArenaSideMarks::PLAYER_RING : ArenaSideMarks::ENEMY_RING);
    }
    // Each side keeps pools of its own: the knight on either side is a different pooled unit.
    EXPECT_NE(&arena.battle.Battle().UnitPools(UnitType::ENEMY),
              &arena.battle.Battle().UnitPools(UnitType::PLAYER));
}

TEST(ArenaSides, TheSwapperGivesEachRendererTheSidesSpriteAndExtraRenderersKeepTheirs) {
    BattleScene battle;
    Node& root = battle.GetScene().CreateNode("Template");
    std::vector<SpriteRenderer*> renderers;
    for (const char* name : {"Body", "Flag", "Extra"}) {
        renderers.push_back(&root.AddChild(name).AddComponent<SpriteRenderer>());
        renderers.back()->SetSprite(std::string("own/") + name);
    }
    // Sprites pair with renderers by index, and the lengths differ on purpose: three renderers,
    // two player sprites, four opponent sprites. "red/none" at index 3 has no renderer to go to
    // and must do no harm.
    auto& swapper = root.AddComponent<UnitTypeSpriteSwapper>(
        renderers, std::vector<std::string>{"blue/body", "blue/flag"},
        std::vector<std::string>{"red/body", "red/flag", "red/extra", "red/none"});
    swapper.SetSide(UnitType::ENEMY);
    EXPECT_EQ(renderers[0]->Sprite(), "red/body");
    EXPECT_EQ(renderers[2]->Sprite(), "red/extra");
    // Switching back after the opponent's turn is what tells "keeps what it showed" from "returns
    // to its own": the third renderer must stay at "red/extra", not go back to "own/Extra".
    swapper.SetSide(UnitType::PLAYER);
    EXPECT_EQ(renderers[0]->Sprite(), "blue/body");
    EXPECT_EQ(renderers[1]->Sprite(), "blue/flag");
    // The player's list is shorter: the third renderer keeps what it showed.
    EXPECT_EQ(renderers[2]->Sprite(), "red/extra");
}

TEST(ArenaSides, ABuildingsMarksShowItsSideByRingPennantAndPictureColours) {
    BattleScene battle;
    Node& root = battle.GetScene().CreateNode("Building");
    // The shadow is a BuildingSprite like the body, so the test can show that the recolouring
    // leaves it alone.
    root.AddChild("Shadow").AddComponent<BuildingSprite>().SetSprite("props/shadow");
    SpriteRenderer& body = root.AddChild("Model").AddComponent<BuildingSprite>();
    body.SetSprite("buildings/barracks");
    UnitTypeSpriteSwapper& swapper = ArenaSideMarks::AddBuildingMarks(root, {1, 1});
    // Adding marks a second time must hand back the swapper already there, so callers need not
    // track whether a building has been marked.
    EXPECT_EQ(&ArenaSideMarks::AddBuildingMarks(root, {1, 1}), &swapper);
    // Finds the node anew on each call, so the value is the one shown after the latest SetSide.
    // The named node must exist and carry a renderer.
    const auto sprite = [&root](const char* node) {
        return root.Find(node)->GetComponent<SpriteRenderer>()->Sprite();
    };
    swapper.SetSide(UnitType::ENEMY);
    EXPECT_EQ(sprite(ArenaSideMarks::RING_NODE_NAME), ArenaSideMarks::ENEMY_RING);
    EXPECT_EQ(sprite(ArenaSideMarks::PENNANT_NODE_NAME), ArenaSideMarks::ENEMY_PENNANT);
    // The opponent's picture is the plain name, a "?" and three from=to colour pairs joined by
    // "&"; 3d9bff, for one, turns into f0484f.
    EXPECT_EQ(body.Sprite(), "buildings/barracks?3d9bff=f0484f&2468d6=b82a4a&8fd0ff=ff9a8f");
    EXPECT_EQ(sprite("Shadow"), "props/shadow");
    swapper.SetSide(UnitType::PLAYER);
    EXPECT_EQ(sprite(ArenaSideMarks::RING_NODE_NAME), ArenaSideMarks::PLAYER_RING);
    EXPECT_EQ(sprite(ArenaSideMarks::PENNANT_NODE_NAME), ArenaSideMarks::PLAYER_PENNANT);
    // The plain name comes back whole, with no swap left behind from the opponent's turn.
    EXPECT_EQ(body.Sprite(), "buildings/barracks");
    // A picture that is a variant already takes the swap after its own.
    EXPECT_EQ(ArenaSideMarks::EnemyVariant("parts/cape?ffcfa0=aa7755"),
              "parts/cape?ffcfa0=aa7755&3d9bff=f0484f&2468d6=b82a4a&8fd0ff=ff9a8f");
}

TEST(ArenaSides, TheOpponentsUnitsWearRedClothAndThePlayersTheirOwn) {
    TwoSidedBattle arena;
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY}) {
        BaseUnit& unit = arena.Spawn("unit.knight", {0, 0, 0}, side);
        const UnitRig* rig = unit.GetNode().GetComponentInChildren<UnitRig>();
        ASSERT_NE(rig, nullptr);
        // An empty optional means that no cloth colour has been set on the rig, so the player's
        // knight keeps the one it has.
        EXPECT_EQ(rig->ClothColor(), side == UnitType::ENEMY
                                         ? std::optional<std::string>(ArenaSideMarks::ENEMY_CLOTH)
                                         : std::nullopt);
    }
}

TEST(ArenaSides, TheSameDefinitionOnBothSidesFightsTheOtherSideOnlyUntilOneSideIsGone) {
    TwoSidedBattle arena;
    std::vector<BaseUnit*> units;
    for (int i = 0; i < 3; ++i) {
        // Three pairs stand face to face at x = 0, 1 and 2, the player's knights at z = 0 and the
        // opponent's at z = 4.
        units.push_back(&arena.Spawn("unit.knight", {static_cast<float>(i), 0, 0}, UnitType::PLAYER));
        units.push_back(&arena.Spawn("unit.knight", {static_cast<float>(i), 0, 4}, UnitType::ENEMY));
    }
    int ownSideHits = 0;
    int hits = 0;
    // Declared after the counters that the handlers capture by reference, so it is destroyed
    // before them.
    Connections connections;
    for (BaseUnit* unit : units)
        connections.Add(
            unit->HealthPoints().OnDamageReceived.Connect([&hits, &ownSideHits, unit](Damage& damage) {
                ++hits;
                // A source that is null or not a unit gives a null cast; such a hit counts in hits
                // but never as one from the unit's own side.
                if (auto* source = dynamic_cast<BaseUnit*>(damage.Source);
                    source != nullptr && source->Side() == unit->Side())
                    ++ownSideHits;
            }));
    arena.battle.Battle().StartFight();
    // Handlers are connected before the fight starts, so the first blow counts too. The limit is
    // game time: 60 seconds is about 3600 frames of 1/60 s, and a fight still undecided then fails
    // here.
    ASSERT_TRUE(arena.battle.StepUntil(
        [&] {
            return arena.battle.Battle().PlayerUnits().Units().empty() ||
                   arena.battle.Battle().EnemyUnits().Units().empty();
        },
        60.0f));
    // Without this, a fight in which nobody was hit would pass the next check for nothing.
    EXPECT_GT(hits, 0);
    EXPECT_EQ(ownSideHits, 0);
}

}  // namespace
}  // namespace quorvane::test
