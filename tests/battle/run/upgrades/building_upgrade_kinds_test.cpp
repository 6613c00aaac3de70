/*
 * Plays building, castle, item and reward upgrades against a real board and checks what each
 * leaves behind in the object it works on. The fixture owns the grid, repository, hand, castle,
 * in-run items and pending rewards, and passes pointers to them to the upgrades world; a pick then
 * goes through the upgrade system into those objects, and the test reads them directly. Buildings
 * are stood by hand in both the grid and the repository. Where an upgrade chooses at random, the
 * board or pool is set up so that only one outcome is possible.
 */
#include "battle/battle_fixture.h"
#include "battle/board/building_placement_hand.h"
#include "battle/board/building_placement_system.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/shake_offset.h"
#include "battle/combat/damage.h"
#include "battle/run/gameplay_reward_system.h"
#include "battle/run/inventory/gameplay_inventory_system.h"
#include "battle/run/upgrades/upgrade_kinds.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"
#include "defs/items/gameplay_inventory_collection.h"
#include "engine/scene/node.h"
#include "meta/economy/economy_fixture.h"
#include "upgrades_world.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// These tests stand their buildings by hand; no card is played.
class NoBuildingFactory final : public BuildingFactory {
  public:
    // Empty services are enough here because each creating method is overridden to throw before it
    // could use them.
    NoBuildingFactory() : BuildingFactory(BuildingFactoryServices{}) {}

  protected:
// Writes one override per building kind. Throwing makes a test fail if a card is played by
// mistake, and no building has to be returned.
#define QV_NONE(Operation)                                                                        \
    BaseBuilding& Operation(const BaseBuildingData&, std::unique_ptr<BuildingRuntime>) override { \
        throw std::logic_error("no card is played in these tests");                               \
    }
    QV_NONE(CreateUnitSpawnBuilding)
    QV_NONE(CreateTowerBuilding)
    QV_NONE(CreateAbilityCastBuilding)
    QV_NONE(CreateUpgradeBuilding)
    QV_NONE(CreateMirrorBuilding)
    QV_NONE(CreateResourceBuilding)
    QV_NONE(CreateGraveyardBuilding)
#undef QV_NONE
};

// The definitions shared by the tests: two building cards, a castle, one item with its in-run
// collection, and the upgrades under test.
DefinitionFiles BoardUpgrades() {
    DefinitionFiles files;
    auto add = [&files](const DefinitionFiles& more) { files.insert(files.end(), more.begin(), more.end()); };
    add(BuildingCardFiles("tower", "TowerBuildingData", ""));
    add(BuildingCardFiles("camp", "UnitSpawnBuildingData", ""));
    // One level-up is authored, so level index 0 can still rise and index 1 is the top; the
    // single-target test relies on this.
    files.push_back({"buildings/tower.json", R"({"guid": "building.tower", "$type": "TowerBuildingData",
        "level2LevelUp": {}})"});
    files.push_back(
        {"buildings/castle.json", R"({"guid": "building.castle", "$type": "CastleBuildingData"})"});
    files.push_back({"items/gold.json", R"({"guid": "gold"})"});
    files.push_back({"gameplay_inventory/run.json", R"({"guid": "run", "inventoryItems": ["gold"]})"});
    // Each pair is a guid and the rest of the upgrade's fields; the loop below wraps them into a
    // complete definition named after the guid.
    for (const auto& [guid, text] : std::vector<std::pair<std::string, std::string>>{
             {"three_cards", R"("$type": "AddRandomBuildingCardsUpgrade", "cardsAmount": 3)"},
             {"drill_all", R"("$type": "ModularBuildingUpgrade", "targetType": "TOWERS_ONLY",
                 "upgradeModuleHolder": [{"$type": "LevelUpBuildingUpgradeModule"}])"},
             {"drill_one", R"("$type": "ModularBuildingUpgrade", "targetType": "TOWERS_ONLY",
                 "cellsProviderType": "SINGLE", "upgradeModuleHolder": [{"$type": "LevelUpBuildingUpgradeModule"}])"},
             {"rune", R"("$type": "ModularBuildingUpgrade", "isGlobal": true, "targetType": "TOWERS_ONLY",
                 "upgradeModuleHolder": [{"$type": "GlobalAddStatUnitBuildingUpgradeModule"}])"},
             {"repair", R"("$type": "RestoreCastleHealthUpgrade")"},
             {"expand", R"("$type": "UnlockRandomCellsUpgrade", "cellsAmount": 3)"},
             {"expand_all", R"("$type": "UnlockRandomCellsUpgrade", "cellsAmount": 40)"},
             {"castle_card", R"("$type": "AddCastleUpgrade")"},
             {"gold_bag", R"("$type": "AddInventoryItemUpgrade", "inventoryItemData": "gold", "amount": 7)"},
             {"prize", R"("$type": "RewardUpgrade", "reward": {"inventoryItemData": "gold", "amount": 50})"}})
        files.push_back({"upgrades/" + guid + ".json", "{\"guid\": \"" + guid + "\", " + text + "}"});
    return files;
}

// A board with its hand, buildings, castle, in-run items and pending rewards, and the run's upgrades over it.
class BuildingUpgradeKinds : public ::testing::Test {
  protected:
    // The world is the last member, so the objects whose addresses it receives already exist. That
    // matters most for the castle, which is made inside this initializer list: it needs the
    // battle, the shake offset and the castle pointer, and a pointer declared after the world
    // would be reset to null again.
    BuildingUpgradeKinds()
        : world(BoardUpgrades(), UpgradeRunObjects{.rewards = &rewards,
                                                   .placement = &placement,
                                                   .inventory = &inventory,
                                                   .castle = &MakeCastle()}) {
        world.Unlock({"tower", "camp"});
        world.system->Initialize();
    }
    // The scene's node holds the component; the fixture keeps only a plain pointer to it for the
    // tests.
    Castle& MakeCastle() {
        castle = &battle.GetScene().CreateNode("Castle").AddComponent<Castle>();
        castle->GetNode().AddChild(Castle::CastleTransformNodeName);
        castle->Inject(nullptr, &shake);
        return *castle;
    }
    // Stands a finished building without playing a card. It has to enter both the grid, which
    // knows the slot, and the repository, which lists the buildings.
    BaseBuilding& Stand(const std::string& guid, GridPosition position, int levelIndex = 0) {
        const BaseBuildingData& data = world.definitions.Get<BaseBuildingData>("building." + guid);
        BaseBuilding& building = battle.GetScene().CreateNode(guid).AddComponent<BaseBuilding>();
        auto runtime = std::make_unique<BuildingRuntime>(data);
        // Set while the runtime is still held here: the move into the building below leaves this
        // pointer empty, so the levels are then raised through the building.
        runtime->SetSlotGridPosition(position);
        building.Construct(data, std::move(runtime));
        for (int level = 0; level < levelIndex; ++level)
            building.Runtime().IncreaseLevel();
        grid.GetSlot(position).AttachBuilding(building);
        repository.AddBuilding(building);
        return building;
    }
    // The guids of the cards in hand, in hand order, so tests can compare them as plain text.
    std::vector<std::string> Hand() const {
        std::vector<std::string> guids;
        for (const BuildingCard& card : hand.GetPendingBuildings())
            guids.push_back(card->UpgradeData().Guid());
        return guids;
    }
    // The qualified name is needed: inside the class this method hides the free function of the
    // same name.
    bool CanBeUsed(std::string_view guid) { return quorvane::CanBeUsed(world.Upgrade(guid), *world.system); }

    BattleScene battle;
    ShakeOffset shake;
    Castle* castle = nullptr;
    BuildingSlotGrid grid;
    BuildingRepository repository;
    BuildingPlacementHand hand;
    NoBuildingFactory factory;
    BuildingDataCollection buildingCards;
    // Works on the grid, repository, factory, hand and card collection above, so they are declared
    // first; what it deals can be read straight from the hand.
    BuildingPlacementSystem placement{grid, repository, factory, hand, buildingCards, nullptr, nullptr};
    EconomyWorld economy;
    GameplayRewardSystem rewards{economy.rewards};
    GameplayInventoryCollection inventoryItems;
    // Built over a default collection, since the world's definitions do not exist yet at this
    // point; the item test therefore makes an inventory of its own.
    GameplayInventorySystem inventory{inventoryItems};
    UpgradesWorld world;
};

TEST_F(BuildingUpgradeKinds, BuildingCardsGoIntoTheHandOneOrSeveralDifferentOnes) {
    world.Pick("tower");
    EXPECT_THAT(Hand(), ElementsAre("tower"));
    // Three asked for, two building cards in the pool: exactly those two, and the pool as it was.
    world.Pick("three_cards", UpgradeSource::BossChest);
    // One card held plus two dealt. The request for three is cut to the two that the pool offers,
    // with no repeats among the cards dealt.
    EXPECT_THAT(Hand(), ElementsAre("tower", ::testing::_, ::testing::_));
    const std::vector<std::string> held = Hand();
    // Leaves out the card already held and compares the dealt ones in any order, because the deal
    // is random.
    const std::vector<std::string> dealt(held.begin() + 1, held.end());
    EXPECT_THAT(dealt, UnorderedElementsAre("tower", "camp"));
    // Dealing takes nothing out of the pool, and a held card does not block its kind: the tower
    // was dealt a second time.
    EXPECT_THAT(world.Pool(), ElementsAre("tower", "camp"));
    // Cards dealt directly keep their unit cards' new mark.
    EXPECT_THAT(world.sources.cleared, ElementsAre(&world.Card("tower")));
}

TEST_F(BuildingUpgradeKinds, ModulesReachEveryMatchingBuildingOrTheOneTheyWouldChange) {
    BaseBuilding& low = Stand("tower", {1, 1});
    BaseBuilding& camp = Stand("camp", {1, 2});
    world.Pick("drill_all");
    // The tower rises from index 0 to 1, its top; the camp is no tower and stays at 0.
    EXPECT_EQ(low.Runtime().LevelIndex(), 1);
    EXPECT_EQ(camp.Runtime().LevelIndex(), 0);

    // Of six towers only one is below its top level: the single pick always finds it.
    BaseBuilding& fresh = Stand("tower", {3, 3});
    // These four stand at their top already, as does the first tower after the pick above, so a
    // choice among all six would usually miss the fresh one.
    for (const GridPosition position :
         {GridPosition{2, 1}, GridPosition{3, 1}, GridPosition{2, 3}, GridPosition{3, 2}})
        Stand("tower", position, 1);
    world.Pick("drill_one");
    EXPECT_EQ(fresh.Runtime().LevelIndex(), 1);
    // A pick spent on this tower would have been wasted, so the single target must be chosen among
    // buildings that the module would change.
    EXPECT_EQ(low.Runtime().LevelIndex(), 1);
    // Nothing left that a level-up would change: nothing happens.
    world.Pick("drill_one");
    EXPECT_EQ(fresh.Runtime().LevelIndex(), 1);
}

// Whether an upgrade can be used depends on the board at that moment, so the same upgrade is asked
// about again after each building is stood.
TEST_F(BuildingUpgradeKinds, ABuildingUpgradeIsUsableWhileABuildingMatchesAndARuneAlways) {
    EXPECT_FALSE(CanBeUsed("drill_all"));
    // The rune is marked global and needs no matching building, so it can be used even on an empty
    // board.
    EXPECT_TRUE(CanBeUsed("rune"));
    Stand("camp", {2, 2});
    // A building is present now, but not one of the target type.
    EXPECT_FALSE(CanBeUsed("drill_all"));
    Stand("tower", {1, 1});
    EXPECT_TRUE(CanBeUsed("drill_all"));
    EXPECT_TRUE(CanBeUsed("tower"));
}

TEST_F(BuildingUpgradeKinds, RepairRestoresTheCastleAndIsUsableOnlyWhileItIsHurt) {
    // The cast is unchecked and relies on the definition being authored with the castle type.
    castle->SetCastleData(
        static_cast<const CastleBuildingData&>(world.definitions.Get<BaseBuildingData>("building.castle")));
    // Starts at the full 100, so there is nothing to repair yet.
    castle->Initialize(100, 0, 0);
    EXPECT_FALSE(CanBeUsed("repair"));
    Damage hit(30, 30, glm::vec3(0.0f), nullptr, RangeType::MELEE, DamageType::DEFAULT);
    castle->TakeDamage(hit);
    EXPECT_TRUE(CanBeUsed("repair"));
    world.Pick("repair");
    // Repair goes back to the full 100, not up by a fixed amount, and that makes the upgrade
    // unusable again.
    EXPECT_FLOAT_EQ(castle->GetCurrentHealth(), 100);
    EXPECT_FALSE(CanBeUsed("repair"));
}

TEST_F(BuildingUpgradeKinds, OpenedSlotsAreLockedOnesNextToOpenOnesUntilNoneIsLeft) {
    const int locked = grid.LockedSlotsCount();
    // The grid's starting count, asserted because the steps below depend on it: 16 less 3 leaves
    // 13 for the second pick.
    ASSERT_EQ(locked, 16);
    EXPECT_TRUE(CanBeUsed("expand"));
    world.Pick("expand");
    EXPECT_EQ(grid.LockedSlotsCount(), locked - 3);
    // Asks for 40 with 13 left: it opens those and stops at zero instead of failing.
    world.Pick("expand_all");
    EXPECT_EQ(grid.LockedSlotsCount(), 0);
    EXPECT_FALSE(CanBeUsed("expand"));
}

TEST_F(BuildingUpgradeKinds, TheCastleCardItemsAndRewardsReachTheirRunObjects) {
    world.Pick("castle_card");
    EXPECT_EQ(placement.CastleUpgrade(), &world.Upgrade("castle_card"));
    // This inventory is built from the authored collection, so it has a gold entry; the fixture's
    // own has none.
    GameplayInventorySystem own(world.definitions.Get<GameplayInventoryCollection>("run"));
    // Only the two run objects these upgrades need are given. The rewards are the fixture's, so
    // the sum below is read from there.
    UpgradesWorld items(BoardUpgrades(), UpgradeRunObjects{.rewards = &rewards, .inventory = &own});
    items.Pick("gold_bag");
    items.Pick("gold_bag");
    // Two picks of 7 add up in the same entry.
    EXPECT_EQ(own.GetItem("gold")->Amount(), 14);
    items.Pick("prize");
    items.Pick("prize", UpgradeSource::Reroll);
    // Twice 50, whatever the source of the pick. The amount is read as pending in the run's
    // rewards.
    EXPECT_EQ(rewards.GetPendingAmount("gold"), 100);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

// A reroll swaps the whole hand for three cards, preferring ones that are not held, and is not a
// pick: it raises no applied event and leaves the counts alone.
TEST_F(BuildingUpgradeKinds, AHandRerollDealsThreeOthersInPlaceOfTheHandWithoutTouchingThePool) {
    DefinitionFiles files = BoardUpgrades();
    // Three more cards make five in the pool. With two in hand exactly three others remain, so the
    // random deal has a single possible outcome.
    for (const std::string name : {"keep", "hall", "yard"})
        for (const auto& file : BuildingCardFiles(name, "UnitSpawnBuildingData", ""))
            files.push_back(file);
    // A second world over the fixture's placement, so its picks and rerolls land in the same hand
    // that the fixture reads.
    UpgradesWorld many(files, UpgradeRunObjects{.placement = &placement});
    many.Unlock({"tower", "camp", "keep", "hall", "yard"});
    many.system->Initialize();
    many.Pick("tower");
    many.Pick("camp");
    // A copy, because the reroll replaces the hand's contents.
    const std::vector<BuildingCard> before = hand.GetPendingBuildings();
    // Connected after the two opening picks, so any count would come from the reroll.
    int picks = 0;
    Connection counted =
        many.system->OnUpgradeApplied.Connect([&](const BaseGameplayUpgrade&, UpgradeSource) { ++picks; });
    many.system->RerollOpeningHand();
    EXPECT_EQ(picks, 0);
    EXPECT_THAT(Hand(), UnorderedElementsAre("keep", "hall", "yard"));
    for (const BuildingCard& card : hand.GetPendingBuildings())
        EXPECT_THAT(before, ::testing::Not(::testing::Contains(card)));
    // Still the tower and camp picks only.
    EXPECT_EQ(many.system->TotalSelectedUpgradesCount(), 2);

    // Only two others: from the whole pool, so a held card may come again; the four held make way for three.
    many.Pick("keep", UpgradeSource::BossChest);
    many.system->RerollOpeningHand();
    EXPECT_EQ(hand.PendingBuildingsCount(), 3);
}

}  // namespace
}  // namespace quorvane::test
