/*
 * Plays whole arena matches through the real application, frame by frame, and checks what they
 * leave behind: the player's save, the session's report, the fight statistics and the analytics
 * file. The fixture holds the launch setup, the auto-play session and a data folder for this
 * process. A test calls Start, takes the state machine and systems from the active scene's
 * container, and drives frames with PlayUntil, which needs the session Start prepared. A second
 * match in the same test needs Fresh before it, once the earlier application is gone, or it would
 * continue the old profile.
 */
#include "app/application.h"
#include "app/auto_play.h"
#include "app/scenes/arena_scene_world.h"
#include "battle/arena/arena_fight_statistics.h"
#include "battle/arena/arena_opponent_board.h"
#include "battle/arena/arena_scene_navigation.h"
#include "battle/arena/arena_states.h"
#include "battle/arena/arena_wave_system.h"
#include "battle/battle.h"
#include "battle/board/building_placement_hand.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/build_health_points.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/castle.h"
#include "battle/buildings/kinds/tower_building.h"
#include "battle/buildings/kinds/tower_target_holder.h"
#include "battle/buildings/kinds/tower_update_iterator.h"
#include "battle/combat/damage.h"
#include "battle/run/gameplay_state_machine.h"
#include "battle/spawning/building_unit_spawner.h"
#include "battle/units/base_unit.h"
#include "battle/units/states/base_unit_state_machine.h"
#include "battle/units/states/common_unit_states.h"
#include "battle/units/targeting/unit_target_holders.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_movement.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/buildings/base_building_data.h"
#include "defs/units/unit_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/content/content_database.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "meta/arena/arena_system.h"
#include "tools/autoplay/arena_auto_play.h"
#include "tools/autoplay/auto_play_session.h"
#include "ui/board/card_sell_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeinfo>

namespace quorvane {
namespace {

// The arena part of the player's save, compared as a whole. Values are written in the order of the
// fields, so {1030, 1, 2, 1, true} is a rating of 1030, a streak of 1, 2 tickets left, 1 fight
// entered, and the last one won.
struct Standing {
    int rating, winStreak, tickets, fights;
    bool lastWon;
    bool operator==(const Standing&) const = default;
};

// What a unit aims at, for the message of a hung match.
std::string Aim(BaseUnit& unit) {
    // A unit may have no holder, and a holder may have no target. Both end in the same words, so
    // the message can be built for a unit in any state.
    const BaseTargetHolder* holder = unit.TargetHolder();
    IDamageable* target = holder != nullptr ? holder->CurrentTarget() : nullptr;
    if (target == nullptr)
        return " aiming at nothing";
    // Only a constructed building is asked for its data. Any other target, a unit included, is
    // named by its C++ type.
    auto* building = dynamic_cast<BaseBuilding*>(target);
    const glm::vec3 at = target->GetTransform().WorldPosition();
    return std::string(" aiming at ") +
           (building != nullptr && building->IsConstructed() ? building->BuildingData().Guid()
                                                             : typeid(*target).name()) +
           " (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
}

// Lets a failed comparison print the standing in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Standing& s) {
    return out << "rating " << s.rating << ", streak " << s.winStreak << ", tickets " << s.tickets
               << ", fights " << s.fights << (s.lastWon ? ", last won" : "");
}

// Auto-played arena matches on the shipped content, each on a fresh profile: a new player at 1000 in the
// Bronze League (stake 20, win 30) with 3 scrolls.
class ArenaSceneTest : public ::testing::Test {
  protected:
    // The folder is cleared before the test as well as after it, because an earlier process with
    // the same id may have ended without cleaning up.
    ArenaSceneTest() {
        std::filesystem::remove_all(_data);
        setup.options.seed = 4;
        setup.options.dataDir = _data.string();
        setup.options.autoplay = "default";
        setup.options.stage = 1;
        setup.options.scene = "ArenaScene";
        setup.contentFolder = QUORVANE_TEST_CONTENT;
    }
    ~ArenaSceneTest() override { std::filesystem::remove_all(_data); }

    // Prepares the session, builds the application and runs frames until the scene has a state
    // machine, so a caller may dereference Machine straight away. Changes to the setup have to be
    // made before this call. The checks are EXPECT because gtest's ASSERT macros cannot be used in
    // a function that returns a value.
    std::unique_ptr<Application> Start() {
        std::string problem;
        PrepareAutoPlay(setup, session, problem);
        EXPECT_TRUE(problem.empty()) << problem;
        auto application = std::make_unique<Application>(setup);
        EXPECT_TRUE(application->RunUntil([&] { return Machine(*application) != nullptr; }));
        return application;
    }
    // Null while no scene is active or while the active scene has no gameplay state machine, which
    // is the condition Start waits on.
    static GameplayStateMachine* Machine(Application& application) {
        di::Container* scene = application.ActiveSceneContainer();
        return scene != nullptr ? scene->TryResolve<GameplayStateMachine>() : nullptr;
    }
    // Until the match has ended (or, with a condition, until that holds); false when it hangs: five minutes
    // of game time without a change of state, or an hour in all (twenty rounds take a few minutes each at
    // most).
    bool PlayUntil(Application& application, const std::function<bool()>& done = nullptr) {
        // Both limits count game time added frame by frame below, so a slow computer does not make
        // a match look hung.
        const auto hung = [&] {
            return session->SecondsSinceProgress() > 300 || session->GameSeconds() > 3600;
        };
        return application.RunUntil([&] {
            // The session's clock moves only here. Frames run outside PlayUntil, such as those in
            // Start, do not count towards the limits.
            session->AddGameTime(application.Time().delta);
            return (done ? done() : session->HasEnded()) || hung();
        }) && !hung();
    }
    // Reads the standing from disk, not from the running game. The save alternates between two
    // slots, and the one with the higher version is the latest: with version 3 in PlayerData.json
    // and 4 in PlayerData.B.json, the B file is used. With neither file present, converting the
    // missing values throws and the test fails.
    Standing Saved() const {
        nlohmann::json latest;
        for (const char* slot : {"PlayerData.json", "PlayerData.B.json"}) {
            const std::filesystem::path path = _data / "Saves" / slot;
            if (!std::filesystem::exists(path))
                continue;
            nlohmann::json record = nlohmann::json::parse(std::ifstream(path));
            if (latest.is_null() ||
                record["SaveSlotVersion"].get<int>() > latest["SaveSlotVersion"].get<int>())
                latest = std::move(record);
        }
        return {latest["ArenaRating"], latest["ArenaWinStreak"], latest["ArenaTicketAmount"],
                latest["ArenaFightCount"], latest["ArenaLastMatchWon"]};
    }
    // Gives the next Start a new player. Call it only when no application is running on the
    // folder.
    void Fresh() { std::filesystem::remove_all(_data); }

    ApplicationSetup setup;
    std::unique_ptr<AutoPlaySession> session;

  private:
    // The process id keeps test processes that run at the same time out of each other's saves.
    std::filesystem::path _data =
        std::filesystem::temp_directory_path() / ("quorvane-arena-" + std::to_string(getpid()));
};

// Every hit a side takes from its own side, over both boards, castles and armies.
class OwnSideHits {
  public:
    // Watches the two castles directly and everything else from the moment it is added. Buildings
    // and units that were there before are not heard, so this has to be made right after the scene
    // starts. It needs a scene whose castle node sits under the arena world, because the lookup is
    // not checked.
    explicit OwnSideHits(di::Container& scene) : _world(*FindWorld(scene)) {
        Watch(_world.Castle(), UnitType::PLAYER);
        Watch(_world.EnemyCastle(), UnitType::ENEMY);
        _connections += _world.Buildings().OnBuildingAdded.Connect(
            [this](BaseBuilding& building) { Watch(building, UnitType::PLAYER); });
        _connections += _world.Opponent().Buildings().OnBuildingAdded.Connect(
            [this](BaseBuilding& building) { Watch(building, UnitType::ENEMY); });
        for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY})
            _connections += _world.Battle().Repositories().GetRepository(side)->OnUnitAdded.Connect(
                [this](BaseUnit& unit) {
                    // Keyed by address, so a unit that joins again, or a new one at a reused
                    // address, replaces its entry instead of gaining a second one.
                    _units[&unit] =
                        unit.HealthPoints().OnDamageReceived.Connect([this, &unit](Damage& damage) {
                            // Set before Check, which puts the name into its message.
                            _target = unit.Data() ? unit.Data()->Guid() : "?";
                            Check(damage, unit.Side());
                        });
                });
    }

    int Hits() const { return _hits; }
    int OwnSide() const { return _ownSide; }
    const std::string& What() const { return _what; }

  private:
    static ArenaSceneWorld* FindWorld(di::Container& scene) {
        return scene.Resolve<Castle>().GetNode().Parent()->GetComponent<ArenaSceneWorld>();
    }
    void Watch(BaseBuilding& building, UnitType side) {
        // Remembered so that Check can tell the side of a building that deals damage. A unit is
        // asked for its side directly.
        _sides[&building] = side;
        _buildings[&building] =
            building.HealthPoints().OnDamageReceived.Connect([this, side, &building](Damage& damage) {
                _target = building.BuildingData().Guid();
                Check(damage, side);
            });
    }
    void Check(const Damage& damage, UnitType target) {
        // Counted before any filtering, so hits without a source are in the total too.
        ++_hits;
        if (damage.Source == nullptr)
            return;
        // Stays empty when the source is neither a unit nor a watched building. Such a hit is
        // counted but cannot be blamed on a side.
        std::optional<UnitType> source;
        if (const auto* unit = dynamic_cast<const BaseUnit*>(damage.Source))
            source = unit->Side();
        else if (const auto* building = dynamic_cast<const BaseBuilding*>(damage.Source))
            if (const auto found = _sides.find(building); found != _sides.end())
                source = found->second;
        if (source && *source == target) {
            ++_ownSide;
            std::string name = "?";
            if (const auto* unit = dynamic_cast<const BaseUnit*>(damage.Source); unit && unit->Data())
                name = unit->Data()->Guid();
            else if (const auto* building = dynamic_cast<const BaseBuilding*>(damage.Source))
                name = building->BuildingData().Guid();
            // Hits are strung together, each giving the attacker, the target, the target's side,
            // the number of the damage type and the final value, so one failed check lists all of
            // them.
            _what += name + " hit " + _target +
                     (target == UnitType::PLAYER ? " of the player; " : " of the opponent; ") +
                     std::to_string(static_cast<int>(damage.DamageType)) + " " +
                     std::to_string(damage.FinalValue) + "; ";
        }
    }

    ArenaSceneWorld& _world;
    std::map<const BaseBuilding*, UnitType> _sides;
    std::map<const BaseBuilding*, Connection> _buildings;
    std::map<const BaseUnit*, Connection> _units;
    Connections _connections;
    int _hits = 0;
    int _ownSide = 0;
    std::string _what;
    std::string _target;
};

// Many seeded matches, each dealt further shipped cards on either side at every round's start, so that
// over the seeds every card stands on both boards: each match ends on its own, and no side ever hits
// itself.
TEST_F(ArenaSceneTest, SeededMatchesWithEveryShippedCardOnEitherSideEndAndNothingHitsItsOwnSide) {
    std::vector<const AddBuildingUpgrade*> cards;
    std::map<std::string, std::set<int>> dealt;  // card -> sides it was dealt to
    // These run on across the seeds instead of starting over, so later matches deal the cards that
    // earlier ones did not reach. If the first match deals 5 cards, the second begins with the
    // sixth. Both step together, so a deal gives the same card to both sides, and the remainder
    // wraps round at the end of the list.
    std::size_t next[2] = {0, 0};
    std::map<std::string, int> outcomes;
    std::size_t cardCount = 0;
    for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Fresh();
        setup.options.seed = static_cast<unsigned>(seed);
        auto application = Start();
        di::Container& scene = *application->ActiveSceneContainer();
        // Each application has its content of its own.
        cards = scene.Resolve<ContentDatabase>().All<AddBuildingUpgrade>();
        ASSERT_FALSE(cards.empty());
        cardCount = cards.size();
        OwnSideHits hits(scene);
        BuildingPlacementHand& playerHand = scene.Resolve<BuildingPlacementHand>();
        BuildingPlacementHand& enemyHand = scene.Resolve<ArenaOpponentBoard>().Hand();
        GameplayStateMachine& machine = *Machine(*application);
        // Connected once Start has returned, so cards are dealt at the upgrade selections entered
        // from here on. Other states are ignored.
        Connection deal = machine.OnStateEntered.Connect([&](BaseGameplayState&) {
            if (!machine.IsState<ArenaUpgradeSelectionState>())
                return;
            const AddBuildingUpgrade& mine = *cards[next[0]++ % cards.size()];
            const AddBuildingUpgrade& theirs = *cards[next[1]++ % cards.size()];
            playerHand.AddPendingBuilding(mine);
            enemyHand.AddPendingBuilding(theirs);
            dealt[mine.Guid()].insert(0);
            dealt[theirs.Guid()].insert(1);
        });
        const bool ended = PlayUntil(*application);
        ASSERT_TRUE(ended)
            << "the match hung in round " << scene.Resolve<ArenaWaveSystem>().CurrentRound() + 1 << " after "
            << session->GameSeconds() << " s in " << typeid(*machine.CurrentState()).name() << ", units left "
            << scene.Resolve<UnitRepositoryFactory>().GetRepository(UnitType::PLAYER)->Units().size()
            << " against "
            << scene.Resolve<UnitRepositoryFactory>().GetRepository(UnitType::ENEMY)->Units().size() << ": "
            <<
            [&] {
                // Describes every unit still standing. gtest evaluates the streamed message only
                // when the assertion fails, so a match that ends normally does not pay for this.
                std::string left;
                for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY})
                    for (BaseUnit* unit : scene.Resolve<UnitRepositoryFactory>().GetRepository(side)->Units())
                        left += (unit->Data() ? unit->Data()->Guid() : std::string("?")) + " in " +
                                (unit->GetStateMachine() && unit->GetStateMachine()->CurrentState()
                                     ? typeid(*unit->GetStateMachine()->CurrentState()).name()
                                     : "no state") +
                                " at z " + std::to_string(unit->GetNode().WorldPosition().z) + " speed " +
                                std::to_string(unit->Movement().MoveSpeed()) + " x" +
                                std::to_string(unit->Movement().SpeedMultiplier()) + " hp " +
                                std::to_string(unit->HealthPoints().CurrentHealthPoints()) + " ready " +
                                std::to_string(unit->IsReady()) + Aim(*unit) + "; ";
                return left;
            }();
        ASSERT_TRUE(session->HasEnded());
        ++outcomes[nlohmann::json::parse(session->Report(0).ToJson())["result"].get<std::string>()];
        // Guards the check below: if the watcher had heard nothing, zero hits on the own side
        // would prove nothing.
        EXPECT_GT(hits.Hits(), 0);
        EXPECT_EQ(hits.OwnSide(), 0) << hits.What();
        // The callback refers to the hands and the machine of this application, so it is cut while
        // they still exist.
        deal.Disconnect();
    }
    for (const auto& [guid, sides] : dealt)
        EXPECT_EQ(sides.size(), 2u) << guid << " was dealt to one side only";
    // Needs at least as many deals over the 16 matches as there are cards. With 40 cards, that is
    // an average of 2.5 upgrade selections a match.
    EXPECT_EQ(dealt.size(), cardCount) << "some shipped cards were never dealt";
    EXPECT_GT(outcomes["victory"] + outcomes["defeat"] + outcomes["draw"], 0);
}

// The end state's every outcome, as the arena's debug options reach it, and a match played to its end:
// each leaves the rating, streak and scrolls it should in the save, and the end panel's continue goes back
// to the menu.
TEST_F(ArenaSceneTest, VictoryDefeatAndDrawEachLeaveTheirStandingInTheSave) {
    struct Case {
        ArenaMatchOutcome outcome;
        Standing saved;
    };
    // The entry already takes the stake, one scroll and counts the fight: 1000 - 20 = 980, 3 - 1 =
    // 2 scrolls, 1 fight. A victory then gives back the stake and adds the win, 980 + 20 + 30 =
    // 1030. A draw gives back the stake alone, 980 + 20 = 1000. A defeat changes nothing more.
    for (const Case& c : {Case{ArenaMatchOutcome::Victory, {1030, 1, 2, 1, true}},
                          Case{ArenaMatchOutcome::Defeat, {980, 0, 2, 1, false}},
                          Case{ArenaMatchOutcome::Draw, {1000, 0, 2, 1, false}}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Fresh();
        auto application = Start();
        EXPECT_EQ(Saved(), (Standing{980, 0, 2, 1, false}));  // the entry, saved before the scene
        GameplayStateMachine& machine = *Machine(*application);
        ASSERT_TRUE(PlayUntil(*application, [&] { return machine.IsState<ArenaFightState>(); }));
        // The result has to be set before the state is entered, because entering it settles the
        // match: the save is read straight afterwards, with no frame in between.
        machine.GetState<ArenaEndState>().SetResult(c.outcome);
        machine.Enter<ArenaEndState>();
        EXPECT_EQ(Saved(), c.saved);
        EXPECT_EQ(machine.GetState<ArenaEndState>().Result().TotalRating, c.saved.rating);
        // Nothing moves the match on after its end.
        machine.Enter<ArenaUpgradeSelectionState>();
        EXPECT_TRUE(machine.IsState<ArenaEndState>());

        // The cast is to a reference, so it throws if the scene was bound to any navigation other
        // than the auto-play one.
        auto& navigation = dynamic_cast<ArenaAutoPlayNavigation&>(
            application->ActiveSceneContainer()->Resolve<IArenaSceneNavigation>());
        // Continue returns the stored action and does not run it. It is checked for being set, and
        // the second pair of brackets on the next line calls it.
        ASSERT_TRUE(navigation.Continue());
        navigation.Continue()();
        ASSERT_TRUE(application->RunUntil([&] { return application->ActiveScene().Name() == "MenuScene"; }));
    }

    Fresh();
    auto application = Start();
    // Here nothing is forced. The match may end any way it likes, and the save has to agree with
    // the result the session reports.
    ASSERT_TRUE(PlayUntil(*application));
    const std::string result = nlohmann::json::parse(session->Report(0).ToJson())["result"];
    const Standing expected = result == "victory"  ? Standing{1030, 1, 2, 1, true}
                              : result == "defeat" ? Standing{980, 0, 2, 1, false}
                                                   : Standing{1000, 0, 2, 1, false};
    EXPECT_EQ(Saved(), expected) << result;
}

// One match to its end: the opponent's towers take targets of the player's in the fights (their
// re-targeting is ticked), and the end panel's figures are what the match did, counted here on its own.
TEST_F(ArenaSceneTest, TheOpponentsTowersAimInTheFightsAndTheFightsFiguresAreTheMatchs) {
    auto application = Start();
    di::Container& scene = *application->ActiveSceneContainer();
    ArenaSceneWorld& world = *scene.Resolve<Castle>().GetNode().Parent()->GetComponent<ArenaSceneWorld>();
    std::map<UnitType, int> fielded;
    std::map<UnitType, float> castleHits;
    Connections connections;
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY}) {
        connections += world.Battle().Repositories().GetRepository(side)->OnUnitAdded.Connect(
            [&fielded, side](BaseUnit&) { ++fielded[side]; });
        // The castle a side attacks is the other side's, so castleHits is keyed by who dealt the
        // damage and not by who took it.
        Castle& target = side == UnitType::PLAYER ? world.EnemyCastle() : world.Castle();
        connections += target.HealthPoints().OnDamageReceived.Connect(
            [&castleHits, side](Damage& damage) { castleHits[side] += damage.ActualDamage; });
    }
    bool opponentTowerAimed = false;
    std::size_t towersSeen = 0;
    ASSERT_TRUE(PlayUntil(*application, [&] {
        // Starts from the player's towers and adds the opponent's in the loop. With 3 and 2 the
        // sum is 5, and the opponent's Towers() must count all 5, not just its own 2.
        std::size_t towers = world.Buildings().TowerBuildings().size();
        for (BaseBuilding* building : world.Opponent().Buildings().TowerBuildings()) {
            ++towers;
            // A building listed as a tower that is not a TowerBuilding still counts above, but it
            // has no target to look at.
            auto* tower = dynamic_cast<TowerBuilding*>(building);
            if (tower != nullptr && tower->TargetHolder() != nullptr &&
                tower->TargetHolder()->CurrentTarget() != nullptr)
                opponentTowerAimed = true;
        }
        // Keeps the highest count seen, so the check after the match does not depend on what
        // stands in the last frame.
        towersSeen = std::max(towersSeen, towers);
        EXPECT_EQ(world.Opponent().Towers().Count(), towers);
        return session->HasEnded();
    }));
    // Without any tower the aiming check below could not mean anything, so this fails first.
    ASSERT_GT(towersSeen, 0u);
    EXPECT_TRUE(opponentTowerAimed);

    const ArenaFightStatistics& stats = scene.Resolve<ArenaFightStatistics>();
    // CurrentRound counts from zero: a match that ends in round index 4 has fought 5 rounds.
    EXPECT_EQ(stats.RoundsFought(), world.Waves().CurrentRound() + 1);
    for (UnitType side : {UnitType::PLAYER, UnitType::ENEMY}) {
        SCOPED_TRACE(side == UnitType::PLAYER ? "the player" : "the opponent");
        const ArenaFightStatistics::SideFigures figures = stats.Of(side);
        EXPECT_GT(figures.unitsFielded, 0);
        EXPECT_EQ(figures.unitsFielded, fielded[side]);
        // The hits are summed as floats and rounded once. Two hits of 12.4 make 24.8 and so 25,
        // whereas rounding each hit first would give 24.
        EXPECT_EQ(figures.castleDamage, static_cast<int>(std::lround(castleHits[side])));
        const BuildingRepository& board =
            side == UnitType::PLAYER ? world.Buildings() : world.Opponent().Buildings();
        EXPECT_EQ(figures.buildings, static_cast<int>(board.Buildings().size()));
    }
    // A castle that fell took all its health from the other side.
    for (Castle* castle : {&world.Castle(), &world.EnemyCastle()}) {
        // A castle still standing is skipped, so a match in which neither fell checks nothing
        // here.
        if (castle->HealthPoints().CurrentHealthPoints() > 0)
            continue;
        const UnitType winner = castle == &world.Castle() ? UnitType::ENEMY : UnitType::PLAYER;
        // Requires the last blow to count only for the health that was left. For a castle of 100
        // already hit for 70, a final blow of 50 adds 30, and the total is 100.
        EXPECT_EQ(stats.Of(winner).castleDamage,
                  static_cast<int>(std::lround(castle->HealthPoints().MaxHealthPoints())));
    }
}

// A side wiped out while the fight is still being prepared ends the fight at once; the other side's
// units, which were never started, start then, march on and end the round.
TEST_F(ArenaSceneTest, ASideWipedOutInThePreparationLetsTheSurvivorsMarchAndTheRoundEnds) {
    auto application = Start();
    GameplayStateMachine& machine = *Machine(*application);
    di::Container& scene = *application->ActiveSceneContainer();
    // PlayUntil stops at the first frame in which the fight state is seen, while the units are
    // still waiting to be started.
    ASSERT_TRUE(PlayUntil(*application, [&] { return machine.IsState<ArenaFightState>(); }));
    UnitRepositoryFactory& units = scene.Resolve<UnitRepositoryFactory>();
    // Taken as a copy, because despawning changes the repository's own list while it is being
    // walked.
    const std::vector<BaseUnit*> players = units.GetRepository(UnitType::PLAYER)->Units();
    ASSERT_FALSE(players.empty());
    ASSERT_FALSE(units.GetRepository(UnitType::ENEMY)->Units().empty());
    BuildingUnitSpawner::DespawnAliveUnits(players);
    // No frame has run since the despawn, so the machine must have moved on within that call.
    EXPECT_TRUE(machine.IsState<ArenaPostFightState>());
    // The cast gives null for any other state, so this says that no survivor is still waiting to
    // be started.
    for (BaseUnit* survivor : units.GetRepository(UnitType::ENEMY)->Units())
        EXPECT_EQ(dynamic_cast<UnitSpawningWaitState*>(survivor->GetStateMachine()->CurrentState()), nullptr);
    // The wipe-out came in round 0, so either a higher round or the end of the match shows that
    // this round was finished.
    ASSERT_TRUE(PlayUntil(*application, [&] {
        return session->HasEnded() || scene.Resolve<ArenaWaveSystem>().CurrentRound() > 0;
    })) << "the round never ended";
}

// A card sold in the match is reported as a step of the wave the round stands for, as in a stage.
TEST_F(ArenaSceneTest, ACardSoldInTheMatchIsTheRoundsSellStep) {
    auto application = Start();
    di::Container& scene = *application->ActiveSceneContainer();
    BuildingPlacementHand& hand = scene.Resolve<BuildingPlacementHand>();
    // Stays at -1 if no card is ever held. PlayUntil then fails and the test stops before the
    // value is used.
    int soldInRound = -1;
    ASSERT_TRUE(PlayUntil(*application, [&] {
        if (hand.PendingBuildingsCount() == 0)
            return false;
        // The condition also performs the sale, in the first frame with a card in hand. It then
        // returns true and is not called again, so exactly one sale is made. The round is read
        // before the sale, to match the one it is reported under.
        soldInRound = scene.Resolve<ArenaWaveSystem>().CurrentRound();
        // SellActiveCard is not told which card to sell, so the card has to be selected first.
        hand.SelectUpgrade(hand.GetPendingBuildings().front());
        scene.Resolve<CardSellSystem>().SellActiveCard();
        return true;
    })) << "no card was ever held";
    std::vector<nlohmann::json> sells;
    std::ifstream file(std::filesystem::path(setup.options.dataDir) / "Analytics" / "vantor.jsonl");
    // The file holds one JSON object a line. An event without a step reads as an empty string and
    // is passed over.
    for (std::string line; std::getline(file, line);)
        if (nlohmann::json event = nlohmann::json::parse(line); event.value("step", "") == "sell")
            sells.push_back(std::move(event));
    ASSERT_EQ(sells.size(), 1u);
    EXPECT_EQ(sells[0]["event"], "mission_step");
    EXPECT_EQ(sells[0]["mission_type"], "level");
    // The event carries the round as text and counted from one, so a card sold in round 0 is
    // reported as "1".
    EXPECT_EQ(sells[0]["mission_name"], std::to_string(soldInRound + 1));
}

// A surrender goes back to the menu with no result, and a game killed mid-match saves nothing more: both
// keep exactly what the entry saved, and the next start reads it.
TEST_F(ArenaSceneTest, ASurrenderOrAKillMidMatchKeepsTheEntry) {
    {
        auto application = Start();
        GameplayStateMachine& machine = *Machine(*application);
        ASSERT_TRUE(PlayUntil(*application, [&] { return machine.IsState<ArenaFightState>(); }));
        machine.Enter<ArenaSurrenderState>();
        ASSERT_TRUE(application->RunUntil([&] { return application->ActiveScene().Name() == "MenuScene"; }));
        // Read while the application still runs in the menu, so the entry must have survived the
        // change of scene.
        EXPECT_EQ(Saved(), (Standing{980, 0, 2, 1, false}));
    }
    // The first application ended with its block, so the folder can be removed for a second new
    // player.
    Fresh();
    {
        auto application = Start();
        GameplayStateMachine& machine = *Machine(*application);
        // Waits until a fight is over, so the match has results of its own that could wrongly
        // reach the save.
        ASSERT_TRUE(PlayUntil(*application, [&] { return machine.IsState<ArenaPostFightState>(); }));
    }  // killed
    // Read after the application is destroyed, so a save made on the way out would show here as
    // well.
    EXPECT_EQ(Saved(), (Standing{980, 0, 2, 1, false}));
}

}  // namespace
}  // namespace quorvane
