// Every shipped building card played on a board through the real factory, from its own template: it
// stands where its slot is, with its picture, body and kind, does its work (a tower casts at an enemy, a
// squad hall fields its squad, a graveyard raises the fallen, a mirror copies, the power-ups and the mines
// act), and at the end everything it put into play is back in its pools.

#include "battle/buildings/templates/template_board.h"

#include "battle/abilities/ability.h"
#include "battle/abilities/objects/ability_object_pool_container.h"
#include "battle/abilities/round_event_provider.h"
#include "battle/abilities/shared_ability.h"
#include "battle/buildings/bonuses/unique_bonus_ledger.h"
#include "battle/buildings/building_template_parts.h"
#include "battle/buildings/fallback_towers.h"
#include "battle/buildings/kinds/ability_cast_building.h"
#include "battle/buildings/kinds/ability_cast_trigger.h"
#include "battle/buildings/kinds/graveyard_building.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "battle/buildings/kinds/resource_building.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_building_animation.h"
#include "battle/buildings/tower_attack.h"
#include "battle/combat/ability_target_utility.h"
#include "battle/combat/damage.h"
#include "battle/combat/target_layers.h"
#include "battle/trackers/unit_count_tracker.h"
#include "battle/units/ability_spawned_units_tracker.h"
#include "battle/units/base_unit.h"
#include "battle/units/looks/skin_2d.h"
#include "battle/units/shared_unit.h"
#include "battle/units/unit_pool_manager.h"
#include "battle/units/unit_repository.h"
#include "defs/abilities/ability_data.h"
#include "defs/units/unit_data.h"
#include "engine/base/log.h"
#include "engine/gfx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace quorvane::test {
namespace {

// The guids of the cards that can be put on a slot. The castle is left out, as tests stand it up
// through BuildCastle. GoogleTest calls this while it registers the parameterised tests, before
// any test body runs, so the game's content must be loadable by then. Sorting keeps the order of
// the tests independent of the order in which the content lists its cards.
std::vector<std::string> PlacedCards() {
    std::vector<std::string> guids;
    for (const BaseBuildingData* data : GameContent().All<BaseBuildingData>())
        if (dynamic_cast<const PlacedBuildingData*>(data) != nullptr &&
            dynamic_cast<const CastleBuildingData*>(data) == nullptr)
            guids.push_back(data->Guid());
    std::ranges::sort(guids);
    return guids;
}

// Narrows the placed cards to one class of card data. The test is a dynamic_cast, so a card whose
// class derives from Data is taken too, and the sorted order of PlacedCards is kept.
template <class Data>
std::vector<std::string> CardsOf() {
    std::vector<std::string> guids;
    for (const std::string& guid : PlacedCards())
        if (dynamic_cast<const Data*>(&Shipped<BaseBuildingData>(guid)) != nullptr)
            guids.push_back(guid);
    return guids;
}

// The caller chooses the size to suit its purpose: 1e6f to kill a unit outright, half of a unit's
// current health to leave it wounded but alive, or 40 to bring a castle from 300 to 260.
Damage Blow(float value) {
    return Damage(value, value, glm::vec3(0.0f), nullptr, RangeType::MELEE, DamageType::DEFAULT);
}

// The class the card's building must be, by the card's class.
bool IsItsKind(const BaseBuildingData& data, BaseBuilding& building) {
    // The branches are tried in turn, and the first card class that fits decides the answer. A
    // placed card of a class with no branch falls through to false, so a new kind of card fails
    // its test until it gets a branch here.
    if (dynamic_cast<const UnitSpawnBuildingData*>(&data))
        return dynamic_cast<UnitSpawnBuilding*>(&building) != nullptr;
    if (dynamic_cast<const TowerBuildingData*>(&data))
        return dynamic_cast<TowerBuilding*>(&building) != nullptr;
    if (dynamic_cast<const AbilityCastBuildingData*>(&data))
        return dynamic_cast<AbilityCastBuilding*>(&building) != nullptr;
    if (dynamic_cast<const PowerUpBuildingData*>(&data))
        return dynamic_cast<PowerUpBuilding*>(&building) != nullptr;
    if (dynamic_cast<const MirrorBuildingData*>(&data))
        return dynamic_cast<MirrorBuilding*>(&building) != nullptr;
    if (dynamic_cast<const ResourceBuildingData*>(&data))
        return dynamic_cast<ResourceBuilding*>(&building) != nullptr;
    if (dynamic_cast<const GraveyardBuildingData*>(&data))
        return dynamic_cast<GraveyardBuilding*>(&building) != nullptr;
    return false;
}

// Everything of the fight is back: no ability object and no unit of either side in play.
void ExpectAllBackInPools(TemplateBoard& board) {
    // The fight is ended first, so that buildings and units do not go on casting while the rest is
    // being cleared away. Squads, summons and enemies are then removed in separate steps, because
    // each group is reached through a different owner.
    board.EndFight();
    for (BaseBuilding* building : board.repository.Buildings())
        building->DespawnUnits();
    // The summons of the fight (the crypt's risen) leave with it.
    board.battle.Battle().SpawnedUnits().DespawnAll();
    // This is a copy of the list. A unit may leave the repository as it dies, and walking the
    // repository's own list during the kills could then invalidate the loop.
    std::vector<BaseUnit*> enemies = board.battle.Battle().EnemyUnits().Units();
    for (BaseUnit* enemy : enemies) {
        Damage blow = Blow(1e6f);
        enemy->TakeDamage(blow);
    }
    // Returning to the pools may take some frames, so the counts are polled for up to eight
    // seconds instead of being read at once. On failure the message reads the counts again after
    // the wait and so shows what was left over.
    EXPECT_TRUE(board.FramesUntil(
        [&] {
            return board.battle.Battle().AbilityObjects().ActiveCount() == 0 &&
                   board.battle.Battle().UnitPools().ActiveCount() == 0;
        },
        8.0f))
        << board.battle.Battle().AbilityObjects().ActiveCount() << " objects and "
        << board.battle.Battle().UnitPools().ActiveCount() << " units still in play";
}

// The parameter is the guid of a card, so each card passes or fails as a test of its own.
class ShippedBuilding : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedBuilding, StandsOnItsSlotFromItsTemplate) {
    log::Capture log;
    TemplateBoard board;
    const auto& data = Shipped<BaseBuildingData>(GetParam());
    BaseBuilding& building = board.Build(GetParam(), {1, 3});

    EXPECT_TRUE(IsItsKind(data, building)) << "the clone is not the card's kind";
    EXPECT_TRUE(building.IsConstructed());
    EXPECT_TRUE(building.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(building.GetNode().WorldPosition(), TemplateBoard::SlotPosition({1, 3}));
    // Comparing whole lists also catches a building that was registered twice or a second one that
    // came along with it.
    EXPECT_EQ(board.repository.Buildings(), std::vector<BaseBuilding*>{&building});

    // The part the spawn and pop animations scale, and the anchors of the interface's views.
    EXPECT_NE(building.GetNode().Find(BaseBuilding::SpawnAnimationNodeName), nullptr);
    EXPECT_NE(building.GetNode().Find("HealthBar"), nullptr);
    EXPECT_NE(building.GetNode().Find("LevelBadge"), nullptr);

    // Its picture is the card's, under the skin that greys and flashes it.
    ASSERT_NE(building.Skin(), nullptr);
    std::vector<BuildingSprite*> pictures;
    building.GetNode().GetComponentsInChildren(pictures);
    // One matching picture is enough, since a template may carry further pictures. The skin's list
    // is searched in the same way below: a picture that shows the right sprite but is missing from
    // that list would not be greyed or flashed.
    EXPECT_TRUE(std::ranges::any_of(
        pictures, [&](BuildingSprite* picture) { return picture->Sprite() == data.Sprite().name; }))
        << "no picture shows " << data.Sprite().name;
    const std::vector<Drawable*>& skinned = building.Skin()->SpriteRenderers();
    EXPECT_TRUE(std::ranges::any_of(skinned, [&](Drawable* drawn) {
        auto* picture = dynamic_cast<BuildingSprite*>(drawn);
        return picture != nullptr && picture->Sprite() == data.Sprite().name;
    })) << "the skin does not reach the picture";

    // A solid body that the other side's hits land on.
    std::vector<Collider*> colliders;
    building.GetNode().GetComponentsInChildren(colliders);
    // Triggers do not count as a body. A caster's cast volume is one, so it would not satisfy this
    // check by itself.
    EXPECT_TRUE(std::ranges::any_of(colliders, [](Collider* collider) { return !collider->IsTrigger(); }));

    // Shooters fire from a weapon point and drive their animator.
    if (auto* tower = dynamic_cast<TowerBuilding*>(&building)) {
        ASSERT_NE(tower->MainAbility(), nullptr);
        EXPECT_NE(building.GetNode().Find("Weapon"), nullptr);
    }
    if (auto* caster = dynamic_cast<AbilityCastBuilding*>(&building)) {
        ASSERT_NE(caster->MainAbility(), nullptr);
        EXPECT_NE(building.GetNode().GetComponentInChildren<AbilityCastTrigger>(), nullptr);
    }
    // Towers and casters share the same animation component, so one check serves both. The
    // animator has to be a BuildingAnimator in particular, as the shooter test below reads the
    // recoil of a cast from that class.
    if (dynamic_cast<TowerBuilding*>(&building) || dynamic_cast<AbilityCastBuilding*>(&building)) {
        auto* animation = building.GetNode().GetComponentInChildren<TowerBuildingAnimation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_NE(dynamic_cast<BuildingAnimator*>(animation->GetAnimator()), nullptr);
    }
    if (dynamic_cast<GraveyardBuilding*>(&building)) {
        EXPECT_NE(building.GetNode().Find("SpawnPoint"), nullptr);
    }
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedBuilding, ::testing::ValuesIn(PlacedCards()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "building.mage_tower" becomes
                             // "building_mage_tower". Names must also be unique: two guids that
                             // differ only in a replaced character would clash.
                             std::string name = param.param;
                             // The cast to unsigned char is needed because isalnum has undefined
                             // behaviour for a negative char.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                                 '_');
                             return name;
                         });

// Takes the guid of a tower or caster card. Both tests written for this fixture run for each card
// in Shooters().
class ShippedShooter : public ::testing::TestWithParam<std::string> {};

// Checks the chain from cast to harm from both ends: the enemy must lose health, and the animator
// must have recoiled. The same enemy is first watched during placing, so a building that fires too
// early is caught as well.
TEST_P(ShippedShooter, CastsAtAnEnemyInTheFightAndPlaysItsAttack) {
    log::Capture log;
    TemplateBoard board;
    BaseBuilding& building = board.Build(GetParam(), {2, 1});
    auto* animator = building.GetNode().GetComponentInChildren<BuildingAnimator>();
    ASSERT_NE(animator, nullptr);
    // An enemy that holds its ground ahead of the building and beside its column, where an airship's
    // rockets fall as well as any aimed shot.
    BaseUnit& enemy =
        board.battle.Spawn("enemy.orc", building.GetNode().WorldPosition() + glm::vec3(2, 0, 5));
    // Only the health is filled in, from the unit's current value; the other stats keep the
    // defaults of the struct in place of the orc's own.
    UnitBattleSimulationStats still;
    still.HealthPoints = enemy.HealthPoints().CurrentHealthPoints();
    enemy.OverrideSimulationStats(still);
    // Read after the override, so that the comparisons below start from the health the enemy
    // really has in this test.
    const float full = enemy.HealthPoints().CurrentHealthPoints();

    // Nothing is cast while the board is placing.
    board.FramesFor(2);
    EXPECT_FLOAT_EQ(enemy.HealthPoints().CurrentHealthPoints(), full);

    // A tower's muzzle flashes at each cast.
    ParticleSystem* muzzle = nullptr;
    // A caster leaves the pointer null, and the flash is then neither recorded nor checked.
    if (dynamic_cast<TowerBuilding*>(&building) != nullptr)
        muzzle = building.GetNode().Find("Weapon")->GetComponentInChildren<ParticleSystem>();

    // The first cast may wait a whole cooldown, and what it sends may take a while to get there.
    const float cooldown = 1 / building.Runtime()
                                   .GetAbility(AbilityTargetType::MAIN)
                                   ->AbilityStats()
                                   .GetFinalStat(AbilityStatType::ATTACK_SPEED, 0)
                                   .Value();
    board.StartFight();
    // Both flags latch once set. A recoil or flash is brief and may be over long before a slow
    // shot lands, so looking only at the moment of the hit would miss it.
    bool sprang = false;
    bool flashed = false;
    EXPECT_TRUE(board.FramesUntil(
        [&] {
            sprang = sprang || animator->RecoilAmount() > 0;
            flashed = flashed || (muzzle != nullptr && muzzle->IsAlive());
            return enemy.HealthPoints().CurrentHealthPoints() < full;
        },
        cooldown + 6.0f))
        << GetParam() << " never hurt the enemy";
    // The hit can also come in the very frame of the cast, before the animator or the muzzle has
    // reacted. A few more frames give them time, which is why the checks below accept the present
    // state as well as the latched flags.
    board.FramesFor(0.2f);
    EXPECT_TRUE(sprang || animator->RecoilAmount() > 0) << "the cast did not reach the animator";
    if (dynamic_cast<TowerBuilding*>(&building) != nullptr) {
        ASSERT_NE(muzzle, nullptr);
        EXPECT_TRUE(flashed || muzzle->IsAlive()) << "the muzzle never flashed";
    }
    ExpectAllBackInPools(board);
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

// Towers come first and casters after them; each part is sorted, the joined list is not.
std::vector<std::string> Shooters() {
    std::vector<std::string> guids = CardsOf<TowerBuildingData>();
    for (const std::string& guid : CardsOf<AbilityCastBuildingData>())
        guids.push_back(guid);
    return guids;
}

// A tower or caster fields no units, so a bonus module that names a unit stat would find nothing to change
// and the bonus would be lost without a word: every module of its bonus lands on its own ability.
TEST_P(ShippedShooter, EveryModuleOfItsUniqueBonusLandsOnItsAbility) {
    const auto& data = Shipped<BaseBuildingData>(GetParam());
    const UniqueBonusHolder* bonus = data.UniqueBonus();
    // A card without a bonus is reported as skipped, not as passed, so the test output shows which
    // cards were really checked.
    if (bonus == nullptr || !bonus->HasUniqueBonus())
        GTEST_SKIP() << GetParam() << " has no unique bonus";
    TemplateBoard board;
    BaseBuilding& building = board.Build(GetParam(), {2, 1});
    // A ledger made for this test alone starts with nothing applied, so whatever it lists
    // afterwards comes from the one call below.
    UniqueBonusLedger ledger(building.Runtime());
    ledger.ApplyDeltaModifiers(bonus->UniqueBonusModules(), 1);
    // Only changes to the ability are counted, both multipliers and additives. If a bonus had two
    // modules and one of them named a unit stat, the sum would be 1 against 2 and the test would
    // fail.
    const std::size_t applied =
        ledger.AppliedAbilityMultipliers().size() + ledger.AppliedAbilityAdditives().size();
    EXPECT_EQ(applied, bonus->UniqueBonusModules().size()) << "a module of the bonus changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedShooter, ::testing::ValuesIn(Shooters()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // Only dots are replaced here, so a guid with another symbol, such as
                             // a hyphen, would be refused by GoogleTest as a test name.
                             std::string name = param.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

// Takes the guid of a card whose building fields units.
class ShippedSquadHall : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSquadHall, FieldsItsSquadThatTakesPartInTheFight) {
    log::Capture log;
    TemplateBoard board;
    // The cast is to a reference, so a building of another class throws std::bad_cast and fails
    // the test here, and no null check is needed.
    auto& hall = dynamic_cast<UnitSpawnBuilding&>(board.Build(GetParam(), {2, 1}));
    const std::vector<BaseUnit*> squad = hall.UnitsHolder()->Units();
    ASSERT_FALSE(squad.empty());
    for (BaseUnit* unit : squad) {
        // The pointers are compared, not the stats: the squad must use the very object the hall's
        // runtime holds, so that a change made there reaches the units in play.
        EXPECT_EQ(unit->SharedUnit(), hall.Runtime().SharedUnit());
        EXPECT_LT(glm::distance(unit->Position(), hall.GetNode().WorldPosition()), 1.5f)
            << "the squad stands away from its hall";
    }
    BaseUnit& enemy = board.battle.Spawn("enemy.orc", hall.GetNode().WorldPosition() + glm::vec3(0, 0, 5));
    // The first unit's main ability decides what counts as taking part: a squad that heals is
    // judged by a wounded friend, any other by the enemy's health.
    const AbilityData* main = squad.front()->Data()->MainAbility();
    ASSERT_NE(main, nullptr);
    if (main->DamageType() == DamageType::HEAL) {
        // A healing squad shows its part on a hurt neighbour's unit.
        auto& neighbour = dynamic_cast<UnitSpawnBuilding&>(board.Build("building.knight_barracks", {2, 2}));
        BaseUnit& hurt = *neighbour.UnitsHolder()->Units().front();
        // Half of the current health keeps the knight alive and leaves room to heal. Of 100
        // points, for example, the blow is worth 50.
        Damage blow = Blow(hurt.HealthPoints().CurrentHealthPoints() / 2);
        hurt.TakeDamage(blow);
        // Read back after the blow, not computed, so it holds whatever the knight really lost. The
        // orc may hurt the knight further during the fight; the healing then has to make up for
        // that too before the health rises above this mark.
        const float wounded = hurt.HealthPoints().CurrentHealthPoints();
        board.StartFight();
        EXPECT_TRUE(
            board.FramesUntil([&] { return hurt.HealthPoints().CurrentHealthPoints() > wounded; }, 10.0f))
            << GetParam() << "'s squad never healed the hurt knight";
    } else {
        const float full = enemy.HealthPoints().CurrentHealthPoints();
        board.StartFight();
        // The limit is generous because the orc stands five units ahead and a squad with a short
        // reach has to walk there first.
        EXPECT_TRUE(
            board.FramesUntil([&] { return enemy.HealthPoints().CurrentHealthPoints() < full; }, 20.0f))
            << GetParam() << "'s squad never hurt the enemy";
    }
    ExpectAllBackInPools(board);
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSquadHall, ::testing::ValuesIn(CardsOf<UnitSpawnBuildingData>()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

TEST(ShippedCaster, ItsCastVolumeSensesEnemiesButTakesNoHits) {
    log::Capture log;
    TemplateBoard board;
    auto& altar = dynamic_cast<AbilityCastBuilding&>(board.Build("building.meteor_altar", {2, 2}));
    // The altar gets a health of its own for this test, so that it is something that can be
    // damaged. The assertion below confirms that the current health follows the changed base stat.
    altar.Runtime().TowerStats().SetBaseStat(UnitStatType::HP, 200);
    ASSERT_FLOAT_EQ(altar.HealthPoints().CurrentHealthPoints(), 200);
    board.StartFight();
    board.Frame();

    // An enemy blast far from the altar's body but inside its cast volume finds the volume and no body.
    PhysicsWorld& physics = *board.battle.GetScene().Service<PhysicsWorld>();
    // The query writes into this fixed array and returns how many entries it filled, so at most 16
    // colliders can be seen.
    std::array<Collider*, 16> found{};
    const glm::vec3 blast = altar.GetNode().WorldPosition() + glm::vec3(0, 0, 5);
    const std::size_t count = physics.OverlapSphere(
        blast, 0.5f, TargetLayerService::GetEnemyLayerMask(physics.Layers(), UnitType::ENEMY), found);
    // Exactly one hit is required, and the check is an assertion because found[0] is read next. A
    // second collider would mean that the body, or something else, reaches out to the blast point.
    ASSERT_EQ(count, 1u);
    EXPECT_TRUE(found[0]->IsTrigger());
    // The volume is on a layer the blast searches, so the physics query does find it; it is this
    // later step that must turn it down. Otherwise a blast five units away would damage the altar.
    EXPECT_EQ(AbilityTargetUtility::GetDamageable(*found[0], *altar.MainAbility()), nullptr);

    // Its body still takes the blast that reaches it.
    const std::size_t atBody = physics.OverlapSphere(
        altar.GetNode().WorldPosition() + glm::vec3(0, 0, 0.6f), 0.3f,
        TargetLayerService::GetEnemyLayerMask(physics.Layers(), UnitType::ENEMY), found);
    std::vector<IDamageable*> hit;
    for (std::size_t i = 0; i < atBody; ++i)
        if (IDamageable* target = AbilityTargetUtility::GetDamageable(*found[i], *altar.MainAbility()))
            hit.push_back(target);
    // The sphere may touch both the cast volume and the body, yet the altar must be listed once:
    // not at all would make it immune, and twice would let a single blast count double.
    EXPECT_EQ(hit, std::vector<IDamageable*>{&altar});
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(ShippedMageTower, ThrowsAnotherFireballAtOnceWhenAKnightFallsInAFight) {
    log::Capture log;
    TemplateBoard board;
    auto& tower = dynamic_cast<TowerBuilding&>(board.Build("building.mage_tower", {2, 2}));
    auto& hall = dynamic_cast<UnitSpawnBuilding&>(board.Build("building.knight_barracks", {2, 1}));
    // The orc gives the tower something to throw at; both the first cast and the extra one need a
    // target.
    board.battle.Spawn("enemy.orc", tower.GetNode().WorldPosition() + glm::vec3(0, 0, 5));
    int casts = 0;
    // Counts casts where they start, so the test need not wait for a fireball to land.
    Connection counted = tower.MainAbility()->OnCastStart.Connect([&] { ++casts; });
    board.StartFight();
    ASSERT_TRUE(board.FramesUntil([&] { return casts > 0; }, 5.0f)) << "the tower never threw";
    // Its cooldown runs far longer than this: only the fallen knight makes it cast again.
    const int before = casts;
    // A short quiet spell shows that the tower is between casts. Without it, a cast that was due
    // anyway could pass for the answer to the knight's death.
    board.FramesFor(0.2f);
    ASSERT_EQ(casts, before);
    Damage blow = Blow(1e6f);
    hall.UnitsHolder()->Units().front()->TakeDamage(blow);
    // The window is kept well below the cooldown, so an ordinary next cast cannot fall inside it.
    EXPECT_TRUE(board.FramesUntil([&] { return casts > before; }, 0.8f))
        << "a knight fell and the tower kept still";
    board.EndFight();
    ExpectAllBackInPools(board);
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

// Takes the guid of a graveyard card.
class ShippedGraveyard : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedGraveyard, RaisesItsUnitAtItsSpawnPointFromTheFallenOfAFight) {
    log::Capture log;
    TemplateBoard board;
    auto& graveyard = dynamic_cast<GraveyardBuilding&>(board.Build(GetParam(), {2, 2}));
    std::vector<BaseUnit*> fallen;
    // Two barracks beside the graveyard supply the dead. Their units are gathered in one list
    // before the fight, because the number that fall is needed later to work out how many must
    // rise.
    for (const GridPosition slot : {GridPosition{2, 1}, GridPosition{1, 2}})
        for (BaseUnit* knight :
             dynamic_cast<UnitSpawnBuilding&>(board.Build("building.knight_barracks", slot))
                 .UnitsHolder()
                 ->Units())
            fallen.push_back(knight);
    // The fight has to be running before the knights are killed, as the graveyard is to answer
    // deaths in a fight.
    board.StartFight();
    for (BaseUnit* knight : fallen) {
        Damage blow = Blow(1e6f);
        knight->TakeDamage(blow);
    }
    board.FramesFor(0.1f);
    const UnitData* raised = Shipped<GraveyardBuildingData>(GetParam()).SpawnUnit();
    // The stat is cut down to a whole number. It is the divisor in the count below, so zero is
    // ruled out first, and so is a requirement larger than the number of knights, for which the
    // test would expect nothing to rise.
    const auto deathsPerRaise = static_cast<std::size_t>(raised->GetStat(UnitStatType::DEATHS_REQUIRED));
    ASSERT_GT(deathsPerRaise, 0u);
    ASSERT_GE(fallen.size(), deathsPerRaise) << "too few knights fall for " << GetParam() << " to raise one";
    std::vector<BaseUnit*> risen;
    // Risen units are told apart by their unit data, since the player's repository holds the units
    // of all the player's buildings.
    for (BaseUnit* unit : board.battle.Battle().PlayerUnits().Units())
        if (unit->Data() == raised)
            risen.push_back(unit);
    // The division drops the remainder: with 6 fallen and 4 deaths for each raise, one unit rises
    // and the other 2 deaths raise nothing.
    ASSERT_EQ(risen.size(), fallen.size() / deathsPerRaise)
        << fallen.size() << " knights fell, and " << GetParam() << " raises one for " << deathsPerRaise;
    const glm::vec3 point = graveyard.GetNode().Find("SpawnPoint")->WorldPosition();
    // The allowance of 0.3 beyond the spawn radius covers the steps a unit may have taken in the
    // frames since it rose.
    for (const BaseUnit* unit : risen)
        EXPECT_LT(glm::distance(unit->Position(), point), GraveyardBuilding::SPAWN_RADIUS + 0.3f);
    ExpectAllBackInPools(board);
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedGraveyard, ::testing::ValuesIn(CardsOf<GraveyardBuildingData>()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

TEST(ShippedMirror, CopiesANeighboursSquadAndHidesItsBody) {
    log::Capture log;
    TemplateBoard board;
    auto& hall = dynamic_cast<UnitSpawnBuilding&>(board.Build("building.knight_barracks", {2, 2}));
    auto& mirror = dynamic_cast<MirrorBuilding&>(board.Build("building.mirror_pool", {2, 1}));
    auto* body = mirror.GetNode().Find("Spawn/Body")->GetComponentInChildren<Drawable>();
    ASSERT_NE(body, nullptr);
    // The body has to be visible beforehand; otherwise the check that it is hidden after the pass
    // would prove nothing.
    ASSERT_TRUE(body->IsEnabled());
    // The copy is made by the mirror pass, not by placing the building. The pass is handed a
    // callback to report its end, and the checks below make sense only once it has finished.
    ASSERT_TRUE(board.RunPass([&](auto done) { board.mirrors.ProcessMirrors(std::move(done)); }));
    board.FramesFor(0.5f);
    EXPECT_TRUE(mirror.HasSpawnableUnits());
    // The mirror must hold the same shared unit object as the hall, not one with equal values.
    EXPECT_EQ(mirror.Runtime().SharedUnit(), hall.Runtime().SharedUnit());
    EXPECT_FALSE(body->IsEnabled()) << "the mirror's body shows while it holds a copy";
    // The mirror fields as many units as the hall, on top of the hall's own. A squad of 4, for
    // example, makes 8 player units.
    EXPECT_EQ(board.battle.Battle().PlayerUnits().Units().size(), 2 * hall.UnitsHolder()->Units().size());
    ExpectAllBackInPools(board);
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

// The wild totem's card promises one random blessing a round: of its damage, health and attack-speed
// modules, a pass gives its neighbour one.
TEST(ShippedPowerUps, TheWildTotemBlessesItsNeighbourWithOneOfItsModulesInProcessing) {
    log::Capture log;
    TemplateBoard board;
    auto& tower = dynamic_cast<TowerBuilding&>(board.Build("building.archer_tower", {2, 1}));
    EXPECT_NE(dynamic_cast<RandomPowerUpBuilding*>(&board.Build("building.wild_totem", {2, 2})), nullptr);
    // The three lambdas read the tower afresh at each call, so the same ones serve before and
    // after the pass.
    const auto damage = [&] { return tower.TowerStats().GetFinalStat(UnitStatType::DAMAGE, 0).Value(); };
    const auto health = [&] { return tower.TowerStats().GetFinalStat(UnitStatType::HP, 0).Value(); };
    const auto speed = [&] {
        return tower.Runtime()
            .GetAbility(AbilityTargetType::MAIN)
            ->AbilityStats()
            .GetFinalStat(AbilityStatType::ATTACK_SPEED, 0)
            .Value();
    };
    const float before[] = {damage(), health(), speed()};
    ASSERT_TRUE(board.RunPass([&](auto done) { board.upgrades.ProcessUpgrades(std::move(done)); }));
    const float after[] = {damage(), health(), speed()};
    // Counts the stats that rose. With only the health raised, the sum is 0 + 1 + 0 = 1; a pass
    // that gave no blessing would yield 0, and one that gave every module would yield 3.
    int raised = 0;
    for (int i = 0; i < 3; ++i)
        raised += after[i] > before[i] ? 1 : 0;
    EXPECT_EQ(raised, 1) << "damage " << before[0] << " -> " << after[0] << ", health " << before[1] << " -> "
                         << after[1] << ", speed " << before[2] << " -> " << after[2];
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(ShippedPowerUps, TheSignalHornHastensEveryNeighbourEachTimeOneLevelsUp) {
    log::Capture log;
    TemplateBoard board;
    // The horn stands first, with the hall and the tower on slots next to it and a second tower in
    // the far corner as a control.
    board.Build("building.signal_horn", {2, 2});
    BaseBuilding& hall = board.Build("building.knight_barracks", {2, 1});
    BaseBuilding& tower = board.Build("building.archer_tower", {2, 3});
    BaseBuilding& apart = board.Build("building.archer_tower", {0, 0});
    const auto attackSpeed = [](BaseBuilding& building) {
        return building.Runtime()
            .GetAbility(AbilityTargetType::MAIN)
            ->AbilityStats()
            .GetFinalStat(AbilityStatType::ATTACK_SPEED, 0)
            .Value();
    };
    // The marching pace belongs to the shared unit and the attack speed to the ability, so the
    // hall is checked on both.
    const auto pace = [&] {
        return hall.Runtime().SharedUnit()->UnitStats().GetFinalStat(UnitStatType::SPEED, 0).Value();
    };
    // The order matters: the checks below use the values by index, with the tower at 0, the hall's
    // attack speed at 1, its pace at 2 and the distant tower at 3.
    const float before[] = {attackSpeed(tower), attackSpeed(hall), pace(), attackSpeed(apart)};

    // The upgrade goes the way a player's would: it is added to the hand, selected there, and then
    // applied to the hall's slot. The selection has to come before the system is told to upgrade.
    board.hand.SelectUpgrade(board.hand.AddPendingBuilding(
        *Shipped<BaseBuildingData>("building.knight_barracks").AddBuildingUpgrade()));
    board.system.UpgradeBuilding({2, 1});
    // If the hall did not level up, the horn had nothing to answer, so the test stops here instead
    // of blaming the horn.
    ASSERT_EQ(hall.Runtime().LevelIndex(), 1);
    EXPECT_GT(attackSpeed(tower), before[0]) << "the neighbour that did not level up is not faster";
    EXPECT_GT(attackSpeed(hall), before[1]);
    EXPECT_GT(pace(), before[2]) << "the knights do not march faster";
    EXPECT_FLOAT_EQ(attackSpeed(apart), before[3]) << "a tower away from the horn was hastened";
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(ShippedPowerUps, TheForgeRaisesOneOfTheBuildingsThatCanStillRiseAsItIsBuilt) {
    log::Capture log;
    TemplateBoard board;
    BaseBuilding& wall = board.Build("building.rampart", {0, 0});
    BaseBuilding& tower = board.Build("building.archer_tower", {4, 4});
    // The forge acts as it is built; no processing pass is run. The choice among buildings may be
    // random, but here just one can rise, so the result is certain.
    board.Build("building.forge", {2, 2});
    EXPECT_EQ(tower.Runtime().LevelIndex(), 1) << "the only building that can rise did not";
    EXPECT_EQ(wall.Runtime().LevelIndex(), 0);
    // The first forge is now on the board too, and the tower rises again from 1 to 2, so a
    // standing forge is not picked in its place.
    board.Build("building.forge", {1, 1});
    EXPECT_EQ(tower.Runtime().LevelIndex(), 2);
    // Level index 2 is the tower's last, so this forge finds nothing to raise and must leave the
    // levels alone without logging an error.
    board.Build("building.forge", {3, 3});
    EXPECT_EQ(tower.Runtime().LevelIndex(), 2) << "a building at its highest level rose";
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(ShippedPowerUps, TheRampartHardensFourMatchingNeighbours) {
    log::Capture log;
    TemplateBoard board;
    board.Build("building.rampart", {2, 2});
    std::vector<UnitSpawnBuilding*> halls;
    // These four slots share an edge with the rampart at {2, 2}. The barracks are built after it,
    // so its effect has to reach buildings that arrive later.
    for (GridPosition at : {GridPosition{2, 1}, GridPosition{2, 3}, GridPosition{1, 2}, GridPosition{3, 2}})
        halls.push_back(&dynamic_cast<UnitSpawnBuilding&>(board.Build("building.knight_barracks", at)));
    // The base comes from the knight's own data, because the halls are built next to a standing
    // rampart and so there is no reading of them from before its effect.
    const float base = Shipped<UnitData>("unit.knight").Stats().at(UnitStatType::HP);
    for (UnitSpawnBuilding* hall : halls)
        EXPECT_GT(hall->Runtime().SharedUnit()->UnitStats().GetFinalStat(UnitStatType::HP, 0).Value(), base);
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

// Takes the guid of a mine card.
class ShippedMine : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedMine, GrantsItsItemInProcessing) {
    log::Capture log;
    TemplateBoard board;
    board.Build(GetParam(), {2, 2});
    const auto& mine = Shipped<ResourceBuildingData>(GetParam());
    const std::string item = mine.InventoryItemData()->Guid();
    // The amount held beforehand is read first, so the test does not depend on what the inventory
    // starts with. A mine that grants 3 must turn 5 into 8, and a second grant in the same pass
    // would fail.
    const int before = board.inventory.GetItem(item)->Amount();
    ASSERT_TRUE(board.RunPass([&](auto done) { board.resources.ProcessResources(std::move(done)); }));
    EXPECT_EQ(board.inventory.GetItem(item)->Amount(), before + mine.Amount());
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedMine, ::testing::ValuesIn(CardsOf<ResourceBuildingData>()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

TEST(ShippedCastle, StandsWithItsModelHealEffectAndIdleFallbackTowers) {
    log::Capture log;
    TemplateBoard board;
    Castle& castle = board.BuildCastle(300);
    // Compares addresses: the castle must refer to the shipped card itself, not to a copy of it.
    EXPECT_EQ(castle.CastleData(), &Shipped<CastleBuildingData>("building.castle"));
    Node* model = castle.GetNode().Find(Castle::CastleTransformNodeName);
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->GetComponent<BuildingSprite>(), nullptr);
    EXPECT_EQ(model->GetComponent<BuildingSprite>()->Sprite(), "buildings/castle");
    Node* heal = castle.GetNode().Find(Castle::HealParticlesNodeName);
    ASSERT_NE(heal, nullptr);
    EXPECT_FALSE(heal->IsActiveSelf()) << "the heal effect plays at the castle's first heal, not at once";

    std::vector<TowerStateSwitcher*> switchers;
    castle.GetNode().GetComponentsInChildren(switchers);
    ASSERT_EQ(switchers.size(), 2u);
    for (TowerStateSwitcher* switcher : switchers) {
        // Each switcher has an idle form and an attacking form, and exactly the idle one is active
        // at the start.
        EXPECT_TRUE(switcher->GetNode().Find(TowerStateSwitcher::IdleNodeName)->IsActiveSelf());
        EXPECT_FALSE(switcher->GetNode().Find(TowerStateSwitcher::AttackNodeName)->IsActiveSelf());
        // Only the attacking form fires.
        Node* attack = switcher->GetNode().Find(TowerStateSwitcher::AttackNodeName);
        EXPECT_NE(attack->GetComponent<Tower>(), nullptr);
        EXPECT_NE(attack->Find(Tower::SpawnPointNodeName), nullptr);
    }
    Damage blow = Blow(40);
    castle.TakeDamage(blow);
    // The castle was built with 300 points and takes the whole blow: 300 - 40 = 260.
    EXPECT_FLOAT_EQ(castle.GetCurrentHealth(), 260);
    EXPECT_EQ(model->LocalPosition(), glm::vec3(0.0f)) << "the model's home moved";
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

TEST(ShippedCastle, ItsFallbackTowersShootTheirArrowsOnlyOnceThePlayerHasNoUnits) {
    log::Capture log;
    TemplateBoard board;
    Castle& castle = board.BuildCastle();
    // The tracker follows the player's units, and the activator is given it to learn when none are
    // left. It is initialized before it is handed over.
    UnitCountTracker players(board.battle.Battle().PlayerUnits());
    players.Initialize();
    RoundSignal waves;
    TowerAttackFactory arrows(board.battle.GetScene(),
                              Shipped<NodeTemplate>("template.building.fallback_tower_attack"));
    castle.GetNode().GetComponentInChildren<TowerActivator>()->Inject(players, waves);
    std::vector<Tower*> towers;
    castle.GetNode().GetComponentsInChildren(towers);
    ASSERT_EQ(towers.size(), 2u);
    // The towers are inactive at this point, yet they must be given their repositories and arrows
    // now, so that they can fire once they are switched on.
    for (Tower* tower : towers)
        tower->Inject(board.battle.Battle().Repositories(), arrows);

    // One player unit is enough to keep the towers idle. It is spawned before any frame runs, so
    // the towers do not see an empty field too early.
    BaseUnit& last = board.battle.Spawn("unit.archer", {0, 0, -2});
    const glm::vec3 beside = towers[0]->GetNode().WorldPosition();
    BaseUnit& enemy = board.battle.Spawn("enemy.orc", beside + glm::vec3(0, 0, 3));
    const float full = enemy.HealthPoints().CurrentHealthPoints();
    // The enemy is already close to the first tower for these three seconds, so it is the living
    // archer and not the distance that holds the fire.
    board.FramesFor(3);
    EXPECT_FLOAT_EQ(enemy.HealthPoints().CurrentHealthPoints(), full) << "an idle tower fired";

    last.Kill();
    EXPECT_TRUE(board.FramesUntil([&] { return enemy.HealthPoints().CurrentHealthPoints() < full; }, 6.0f))
        << "the attacking towers never hit the enemy";
    // Stands in for the start of the next wave, which must call back the arrows in flight.
    waves.Raise();
    board.FramesFor(2);
    // Arrows are searched for under every root of the scene, as they need not hang below the
    // castle. The loop relies on the search adding to the list, and on its finding inactive nodes
    // as well.
    std::vector<TowerAttackObject*> flying;
    for (std::size_t i = 0; i < board.battle.GetScene().RootCount(); ++i)
        board.battle.GetScene().Root(i).GetComponentsInChildren(flying);
    // none_of is true for an empty list, so without this check the next one would pass even if no
    // arrow had been found.
    EXPECT_FALSE(flying.empty());
    EXPECT_TRUE(std::ranges::none_of(flying, [](TowerAttackObject* arrow) {
        return arrow->GetNode().IsActiveSelf();
    })) << "an arrow is still out after the wave started";
    // The tracker is disposed of while the board and the repository it watches still exist; both
    // outlive it in this scope.
    players.Dispose();
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

// A mine on the row nearest the castle: it does not fight back, and it has health to lose.
constexpr float kMineHealth = 200;
// The returned building belongs to the board, so the reference is good only as long as the board
// is.
BaseBuilding& BuildMine(TemplateBoard& board) {
    BaseBuilding& mine = board.Build("building.crystal_mine", {2, 4});
    mine.Runtime().TowerStats().SetBaseStat(UnitStatType::HP, kMineHealth);
    return mine;
}

// Health is compared with kMineHealth, so this fits only a building made by BuildMine: one that
// started with less than 200 would count as hurt at once.
bool IsHurtWithin(TemplateBoard& board, BaseBuilding& building, float seconds) {
    return board.FramesUntil([&] { return building.HealthPoints().CurrentHealthPoints() < kMineHealth; },
                             seconds);
}

// The castle's walls reach over the board's nearest rows and stand between the waves and the buildings
// beside the castle. An archer shooting a building there hurts it, from straight ahead or across the walls:
// arrows that ended on the armoured walls would hold the wave open for ever.
TEST(ShippedCastle, AnEnemyArcherShootsOverItsWallsAtABuildingBeforeOrBesideThem) {
    // Both positions are offsets from the mine, so the cases do not depend on where its slot lies
    // in the world. In the second case the castle stands 3.2 to the side and the archer 5.1, which
    // puts the walls between archer and mine.
    struct Case {
        const char* name;
        glm::vec3 castleFromMine;
        glm::vec3 archerFromMine;
    };
    for (const Case& c : {Case{"before the walls", {0, 0, -0.4f}, {0, 0, 6}},
                          Case{"beside them, shot across them", {3.2f, 0, -0.6f}, {5.1f, 0, 5.4f}}}) {
        SCOPED_TRACE(c.name);
        // The log and the board are made inside the loop, so each case starts with a fresh scene
        // and its own record of errors.
        log::Capture log;
        TemplateBoard board;
        BaseBuilding& mine = BuildMine(board);
        const glm::vec3 at = mine.GetNode().WorldPosition();
        Castle& castle = board.BuildCastle();
        castle.GetNode().SetWorldPosition(at + c.castleFromMine);
        // The heavy armour stands for walls that arrows cannot wear down: an arrow that ended on
        // them would do no harm, and the fight would go on without result.
        castle.HealthPoints().SetArmor(1000);
        board.battle.Spawn("enemy.goblin_archer", at + c.archerFromMine);
        board.StartFight();
        EXPECT_TRUE(IsHurtWithin(board, mine, 8)) << "the arrows never reached the mine";
        // BuildCastle was called without a health value, and the castle must still have the 500
        // points it started with.
        EXPECT_FLOAT_EQ(castle.GetCurrentHealth(), 500);
        EXPECT_FALSE(log.Contains("error")) << log.Text();
    }
}

// The sand sorcerer's blast picks a random unit in range; with none near, it strikes the building it is
// attacking instead of waiting for ever.
TEST(ShippedEnemies, ASorcererWithNoUnitInRangeBlastsTheBuildingItAttacks) {
    log::Capture log;
    TemplateBoard board;
    BaseBuilding& mine = BuildMine(board);
    // The mine fields no units and none are spawned here, so the building is the one thing on the
    // player's side to strike.
    board.battle.Spawn("enemy.sand_sorcerer", {0, 0, 8});
    board.StartFight();
    // Ten seconds allow for the sorcerer's approach and its cast; a blast that kept waiting for a
    // unit would run into this limit.
    EXPECT_TRUE(IsHurtWithin(board, mine, 10)) << "the sorcerer never cast at the mine";
    EXPECT_FALSE(log.Contains("error")) << log.Text();
}

}  // namespace
}  // namespace quorvane::test
