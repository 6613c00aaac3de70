/*
 * Checks how the sandbox settings are made, stored, read back and applied to the game's speed, and
 * which line-ups the content rules refuse. LineUp writes small JSON files, SandboxContent loads
 * them, and the fixture keeps one preference store for the whole test. Started() builds a new
 * system over that store, so saving or storing text and then calling it again plays the part of a
 * restart. Expected numbers come from the hand-made units, or from the defaults where a unit holds
 * none.
 */
#include "tools/sandbox/battle_simulation_system.h"

#include "core/time/time_service.h"
#include "defs/units/units_kinds.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/content/content_error.h"
#include "engine/content/content_folder.h"
#include "engine/di/container.h"
#include "engine/gfx/rig_record.h"
#include "engine/loop/device_clock.h"
#include "engine/loop/loop.h"
#include "engine/platform/file_system.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween_runner.h"
#include "tools/sandbox/battle_simulation_config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace quorvane::test {
namespace {

// Two entries of hand-made units: brutes whose club holds every number the settings read, and a still
// unit whose ability has no attack speed and no cast range, and no damage or speed of its own.
ContentFiles LineUp(const std::string& entries = {}) {
    // The two abilities differ on purpose: the club has a value for each stat read from it, while
    // the other holds explicit zeros and no radius at all, which separates a zero in the data from
    // a missing value.
    const std::string club =
        "{\"guid\": \"a.club\", \"floatStats\": {\"ATTACK_SPEED\": 0.8, \"CAST_RANGE\": "
        "1.4, \"RADIUS\": 2}}";
    const std::string still =
        "{\"guid\": \"a.still\", \"floatStats\": {\"ATTACK_SPEED\": 0, \"CAST_RANGE\": 0}}";
    // The stats text goes into the JSON object as it stands, so a stat left out of it is truly
    // absent from the unit: e.still has health only, and p.archer has no speed.
    auto unit = [](const char* guid, const char* side, const char* stats, const char* ability) {
        return std::pair<std::string, std::string>(
            std::string("units/") + guid + ".json",
            std::string("{\"guid\": \"") + guid + "\", \"unitType\": \"" + side + "\", \"title\": \"" + guid +
                "\", \"stats\": {" + stats + "}, \"mainAbility\": \"" + ability + "\"}");
    };
    // Given entries replace the default two. The text is placed between the brackets unchanged, so
    // it has to be a comma-separated list of JSON objects.
    return {{"abilities/club.json", club},
            {"abilities/still.json", still},
            unit("e.brute", "ENEMY", "\"HP\": 150, \"DAMAGE\": 20, \"SPEED\": 1.5", "a.club"),
            unit("p.guard", "PLAYER", "\"HP\": 90, \"DAMAGE\": 9, \"SPEED\": 2.2", "a.club"),
            unit("e.still", "ENEMY", "\"HP\": 40", "a.still"),
            unit("p.archer", "PLAYER", "\"HP\": 50, \"DAMAGE\": 7", "a.club"),
            {"battle_simulation_configs/main.json",
             "{\"guid\": \"battle_simulation_config.main\", \"units\": [" +
                 (entries.empty() ? "{\"title\": \"Brutes\", \"attackerUnitData\": \"e.brute\", "
                                    "\"defenderUnitData\": \"p.guard\"}, {\"title\": \"Still\", "
                                    "\"attackerUnitData\": \"e.still\", \"defenderUnitData\": \"p.archer\"}"
                                  : entries) +
                 "]}"}};
}

// Every stat on its own, so that a failure names the one that differs.
void ExpectStats(const UnitBattleSimulationStats& stats, const UnitBattleSimulationStats& expected) {
    // The macros are EXPECT, so one wrong stat does not hide the ones after it.
    EXPECT_FLOAT_EQ(stats.AttackDamage, expected.AttackDamage);
    EXPECT_FLOAT_EQ(stats.AttackCooldown, expected.AttackCooldown);
    EXPECT_FLOAT_EQ(stats.AttackSpeed, expected.AttackSpeed);
    EXPECT_FLOAT_EQ(stats.AttackRange, expected.AttackRange);
    EXPECT_FLOAT_EQ(stats.HealthPoints, expected.HealthPoints);
    EXPECT_FLOAT_EQ(stats.MoveSpeed, expected.MoveSpeed);
    EXPECT_FLOAT_EQ(stats.AttackRadius, expected.AttackRadius);
}

class SandboxContent : public ContentFolder {
  public:
    explicit SandboxContent(const ContentFiles& files) {
        // Registration comes before Load, which needs the kinds to read the files.
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterBattleSimulationKinds(kinds);
        Load(files);
    }
};

class BattleSimulationSettings : public ::testing::Test {
  protected:
    BattleSimulationSettings() : content(LineUp()) {
        // A constructor cannot use ASSERT, since that macro returns from the function, so a failed
        // load is only recorded here.
        EXPECT_TRUE(content.loaded);
        // The time service is tied to this loop before any system starts; a test below expects a
        // saved speed in both of them.
        time.AttachEngine(loop, tweens);
    }

    const BattleSimulationConfig& Config() const {
        return content.Get<BattleSimulationConfig>("battle_simulation_config.main");
    }
    // The maps are keyed by the address of an entry, so these return references into the loaded
    // config.
    const UnitBattleSimulationData& Brutes() const { return Config().Units()[0]; }
    const UnitBattleSimulationData& Still() const { return Config().Units()[1]; }
    // Reads whatever the preferences hold at the moment of the call, so text has to be stored
    // first. The system gets the loop in order to set its frame rate and physics step.
    BattleSimulationSystem Started() {
        BattleSimulationSystem system(Config(), preferences, nullptr, &loop);
        system.Initialize();
        return system;
    }
    void Store(const std::string& text) { preferences.SetString(BattleSimulationSystem::PREFS_KEY, text); }
    // An ordered_json keeps the members in the order they were written; the plain json type would
    // sort them and hide a change of order.
    nlohmann::ordered_json Stored() const {
        return nlohmann::ordered_json::parse(preferences.GetString(BattleSimulationSystem::PREFS_KEY));
    }

    SandboxContent content;
    TempFolder folder;
    FileSystem files;
    // Built from files and folder, which therefore have to stay above it, as clock and project
    // have to stay above loop.
    Preferences preferences{files, folder.Path("preferences.json")};
    VirtualDeviceClock clock{0};
    di::Container project;
    Loop loop{clock, project};
    FixedTimeZone zone;
    TweenRunner tweens;
    TimeService time{clock, zone};
};

TEST_F(BattleSimulationSettings, AFirstStartHasEveryEntryEmptyWithTheAttackersNumbersAndLeavesTheSpeedAlone) {
    // 0.015 is neither the 0.02 of normal speed nor the 0.01 of a fast game, so finding it again
    // below proves that a first start did not set the step.
    loop.SetFixedDelta(0.015f);
    BattleSimulationSystem system = Started();
    EXPECT_FALSE(system.IsLoading());
    ASSERT_EQ(system.AttackerUnitsAmount().size(), 2u);
    EXPECT_EQ(system.AttackerUnitsAmount().at(&Brutes()), 0);
    EXPECT_EQ(system.DefenderUnitsAmount().at(&Still()), 0);
    // The damage, health and speed come from e.brute and the attack speed, range and radius from
    // its club. The cooldown of 1 is a default that the data has no value for.
    ExpectStats(system.UnitStats().at(&Brutes()), {.AttackDamage = 20,
                                                   .AttackCooldown = 1,
                                                   .AttackSpeed = 0.8f,
                                                   .AttackRange = 1.4f,
                                                   .HealthPoints = 150,
                                                   .MoveSpeed = 1.5f,
                                                   .AttackRadius = 2});
    // Only what the attacker's data holds replaces a default; the defender's data is never read.
    const UnitBattleSimulationStats& still = system.UnitStats().at(&Still());
    // e.still has no damage, speed or radius, so the defaults 10, 2 and 1 stay, while the explicit
    // zeros of its ability replace the defaults for attack speed and range.
    EXPECT_FLOAT_EQ(still.AttackDamage, 10);
    EXPECT_FLOAT_EQ(still.AttackSpeed, 0);
    EXPECT_FLOAT_EQ(still.AttackRange, 0);
    EXPECT_FLOAT_EQ(still.HealthPoints, 40);
    EXPECT_FLOAT_EQ(still.MoveSpeed, 2);
    EXPECT_FLOAT_EQ(still.AttackRadius, 1);
    EXPECT_FLOAT_EQ(system.TimeScale(), 1);
    EXPECT_FLOAT_EQ(loop.FixedDelta(), 0.015f);
    // Working out the defaults writes nothing; the record appears only with a save.
    EXPECT_FALSE(preferences.HasKey(BattleSimulationSystem::PREFS_KEY));
}

TEST_F(BattleSimulationSettings, SavedSettingsComeBackInTheirOrderWithTheSpeedAppliedToTheGame) {
    {
        // The scope ends the first system before the second one starts, so the values can reach it
        // through the preferences alone.
        BattleSimulationSystem system = Started();
        system.AttackerUnitsAmount().at(&Brutes()) = 3;
        system.DefenderUnitsAmount().at(&Still()) = 2;
        system.UnitStats().at(&Brutes()).HealthPoints = 321.5f;
        system.SetTimeScale(3);
        system.SaveAllData();
    }
    const nlohmann::ordered_json stored = Stored();
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"AttackerUnitsAmount", "DefenderUnitsAmount", "UnitStats",
                                              "TimeScale"}));
    EXPECT_EQ(stored["AttackerUnitsAmount"],
              nlohmann::ordered_json::parse(R"({"e.brute": 3, "e.still": 0})"));
    // Amounts are keyed by the guid of the side's unit, stats by the title of the entry. Entries
    // with an amount of 0 are written too.
    EXPECT_EQ(stored["DefenderUnitsAmount"],
              nlohmann::ordered_json::parse(R"({"p.guard": 0, "p.archer": 2})"));
    // Compared as text to pin the order of the members and the short form of the numbers: 0.8f
    // widened to a double would print as 0.800000011920929.
    EXPECT_EQ(stored["UnitStats"]["Brutes"].dump(),
              R"({"AttackDamage":20.0,"AttackCooldown":1.0,"AttackSpeed":0.8,"AttackRange":1.4,)"
              R"("HealthPoints":321.5,"MoveSpeed":1.5,"AttackRadius":2.0})");
    // Indented, as a developer reads it.
    EXPECT_NE(preferences.GetString(BattleSimulationSystem::PREFS_KEY).find("\n  \"DefenderUnitsAmount\""),
              std::string::npos);

    // The first system has already changed the speed and the step. Both are put back so that the
    // values found below can only come from the load.
    TimeService::SetTimeScale(1);
    loop.SetFixedDelta(0.02f);
    BattleSimulationSystem loaded = Started();
    EXPECT_TRUE(loaded.IsLoading());
    EXPECT_EQ(loaded.AttackerUnitsAmount().at(&Brutes()), 3);
    EXPECT_EQ(loaded.DefenderUnitsAmount().at(&Still()), 2);
    EXPECT_FLOAT_EQ(loaded.UnitStats().at(&Brutes()).HealthPoints, 321.5f);
    EXPECT_EQ(loaded.AttackerUnitsAmount().begin()->first, &Brutes());
    EXPECT_FLOAT_EQ(loaded.TimeScale(), 3);
    EXPECT_FLOAT_EQ(TimeService::TimeScale(), 3);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 3);
    // Three times the speed asks for 3 * 60 = 180 frames. The step would be 0.02 / 3, about
    // 0.0067, and is held at the lower limit of 0.01.
    EXPECT_EQ(loop.TargetFrameRate(), 180);
    EXPECT_FLOAT_EQ(loop.FixedDelta(), 0.01f);
}

TEST_F(BattleSimulationSettings, TheFrameRateAndPhysicsStepFollowTheSpeed) {
    struct Case {
        float scale;
        int frames;
        float step;
    };
    // Frames are 60 times the speed. The step is 0.02 divided by the speed, kept between 0.01 and
    // 0.02: 0.02 / 1.5 = 1/75 and 0.02 / 1.25 = 0.016 pass unchanged, speed 10 would give 0.002
    // and gets 0.01, and speed 0.5 would give 0.04 and gets 0.02.
    for (const Case& c : {Case{1, 60, 0.02f}, Case{1.5f, 90, 1 / 75.0f}, Case{2, 120, 0.01f},
                          Case{10, 600, 0.01f}, Case{0.5f, 30, 0.02f}, Case{1.25f, 75, 0.016f}}) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(BattleSimulationSystem::TargetFrameRateFor(c.scale), c.frames);
        EXPECT_FLOAT_EQ(BattleSimulationSystem::FixedStepFor(c.scale), c.step);
    }
}

TEST_F(BattleSimulationSettings, StatsStoredAsZeroAreFilledFromTheUnitDataAndSavedAgainAtEveryLoad) {
    // A stored 0 counts as missing, while the 77 health points are a real setting and have to
    // survive the fill.
    Store(R"({"UnitStats": {
        "Brutes": {"AttackDamage": 0, "AttackCooldown": 0, "AttackSpeed": 0, "AttackRange": 0,
                   "HealthPoints": 77, "MoveSpeed": 0, "AttackRadius": 0},
        "Still": {"AttackDamage": 5, "AttackCooldown": 2, "AttackSpeed": 0, "AttackRange": 0,
                  "HealthPoints": 60, "MoveSpeed": 3, "AttackRadius": 1}}})");
    BattleSimulationSystem system = Started();
    const UnitBattleSimulationStats& brutes = system.UnitStats().at(&Brutes());
    ExpectStats(brutes, {.AttackDamage = 20,
                         .AttackCooldown = 0,  // nothing in the data fills it
                         .AttackSpeed = 0.8f,
                         .AttackRange = 1.4f,
                         .HealthPoints = 77,
                         .MoveSpeed = 1.5f,
                         .AttackRadius = 2});
    // An attack speed of 0 in the data fills nothing; a cast range of 0 is written over 0 all the same.
    const UnitBattleSimulationStats& still = system.UnitStats().at(&Still());
    EXPECT_FLOAT_EQ(still.AttackSpeed, 0);
    EXPECT_FLOAT_EQ(still.AttackRange, 0);
    EXPECT_FLOAT_EQ(still.HealthPoints, 60);
    // The filled numbers are in the preferences although the test never saved: the load wrote them
    // back.
    EXPECT_FLOAT_EQ(Stored()["UnitStats"]["Brutes"]["AttackDamage"].get<float>(), 20);

    UnitBattleSimulationStats filled = still;
    // Writing a range of 0 over 0 still counts as a change, so this entry reports true each time
    // and is saved again at each load.
    EXPECT_TRUE(BattleSimulationSystem::InitializeMissingStatsFromData(filled, Still()));
    UnitBattleSimulationStats full = brutes;
    full.AttackCooldown = 1;
    // With no zero left there is nothing to fill, and the result is false.
    EXPECT_FALSE(BattleSimulationSystem::InitializeMissingStatsFromData(full, Brutes()));
    // Without an attacker unit nothing is read.
    UnitBattleSimulationStats none{};
    // A null attacker returns false and leaves the stats at 0.
    EXPECT_FALSE(BattleSimulationSystem::InitializeMissingStatsFromData(
        none, UnitBattleSimulationData("x", nullptr, nullptr)));
    EXPECT_FLOAT_EQ(none.HealthPoints, 0);
}

TEST_F(BattleSimulationSettings, OnlyStoredEntriesArePresentAndKeysWithoutAnEntryAreDropped) {
    // "e.gone" and "Gone" match no entry of the config, and the brutes are missing among the
    // attackers.
    Store(R"({"AttackerUnitsAmount": {"e.gone": 4, "e.still": 2}, "DefenderUnitsAmount": {"p.guard": 1},
              "UnitStats": {"Gone": {"HealthPoints": 5}}, "TimeScale": 1})");
    BattleSimulationSystem system = Started();
    // A stored record is taken as it is: entries it lacks are not added with 0, so looking them up
    // with .at() would throw.
    ASSERT_EQ(system.AttackerUnitsAmount().size(), 1u);
    EXPECT_EQ(system.AttackerUnitsAmount().at(&Still()), 2);
    ASSERT_EQ(system.DefenderUnitsAmount().size(), 1u);
    EXPECT_EQ(system.DefenderUnitsAmount().at(&Brutes()), 1);
    EXPECT_TRUE(system.UnitStats().empty());
    system.SaveAllData();
    // Saving writes only what the maps hold, so the unknown keys are lost from the record for
    // good.
    EXPECT_EQ(Stored()["AttackerUnitsAmount"], nlohmann::ordered_json::parse(R"({"e.still": 2})"));
    EXPECT_TRUE(Stored()["UnitStats"].empty());

    // The text "null" is an empty record: settings from the preference, with nothing in them.
    Store("null");
    BattleSimulationSystem empty = Started();
    // Unlike a missing record, "null" counts as loaded, so the maps stay empty and are not filled
    // from the config.
    EXPECT_TRUE(empty.IsLoading());
    EXPECT_TRUE(empty.AttackerUnitsAmount().empty());
    EXPECT_FLOAT_EQ(empty.TimeScale(), 1);
}

TEST_F(BattleSimulationSettings, StoredTextThatIsNotTheRecordIsReportedKeptAsideAndReadAsNone) {
    // The first text is cut off and does not parse. The other three are valid JSON, but not an
    // object.
    for (const char* damaged : {"{\"AttackerUnitsAmount\": {\"e.brute\": 3", "[1, 2]", "42", "\"text\""}) {
        SCOPED_TRACE(damaged);
        Store(damaged);
        // The counter runs on across tests and rounds, so the check compares it with its value
        // just before the start.
        const std::size_t errors = log::ErrorCount();
        BattleSimulationSystem system = Started();
        EXPECT_EQ(log::ErrorCount(), errors + 1);
        // A damaged record is treated like a first start: both entries are present, with amounts
        // of 0 and the numbers of the unit data.
        EXPECT_FALSE(system.IsLoading());
        EXPECT_EQ(system.AttackerUnitsAmount().size(), 2u);
        EXPECT_EQ(system.AttackerUnitsAmount().at(&Brutes()), 0);
        EXPECT_FLOAT_EQ(system.UnitStats().at(&Brutes()).HealthPoints, 150);
        // The damaged text is kept under a second key, unchanged, before the save below replaces
        // the record itself.
        EXPECT_EQ(preferences.GetString("BattleSimulationData.damaged"), damaged);
        system.SaveAllData();
        EXPECT_EQ(Stored()["AttackerUnitsAmount"]["e.brute"], 0);
    }
    // Members of the wrong type and a speed the game cannot run at are skipped, the rest is read.
    Store(R"({"AttackerUnitsAmount": {"e.brute": "many", "e.still": 2}, "DefenderUnitsAmount": [],
              "UnitStats": {"Brutes": {"HealthPoints": 1e300, "MoveSpeed": 3}}, "TimeScale": 0})");
    const std::size_t errors = log::ErrorCount();
    BattleSimulationSystem system = Started();
    // A single bad member is dropped without an error, unlike a record that cannot be read at all.
    EXPECT_EQ(log::ErrorCount(), errors);
    EXPECT_TRUE(system.IsLoading());
    // "many" is not a number, so the brutes get no entry at all, not an amount of 0; the still
    // unit next to it is read.
    EXPECT_EQ(system.AttackerUnitsAmount().size(), 1u);
    EXPECT_TRUE(system.DefenderUnitsAmount().empty());
    EXPECT_FLOAT_EQ(system.UnitStats().at(&Brutes()).HealthPoints, 150);  // read as 0, filled from the data
    EXPECT_FLOAT_EQ(system.UnitStats().at(&Brutes()).MoveSpeed, 3);
    // A speed of 0 is refused and the normal speed of 1 stays.
    EXPECT_FLOAT_EQ(system.TimeScale(), 1);
    // A negative amount and one beyond the range of an int are both dropped, which leaves the map
    // empty.
    Store(R"({"AttackerUnitsAmount": {"e.brute": -2, "e.still": 1e12}})");
    EXPECT_TRUE(Started().AttackerUnitsAmount().empty());
}

TEST(BattleSimulationLineUp, TitlesAndEachSidesUnitsAreUniqueAndBothUnitsAreNamed) {
    // The second entry repeats the title and both units of the first, and the third has no
    // defender.
    SandboxContent content(
        LineUp(R"({"title": "Brutes", "attackerUnitData": "e.brute", "defenderUnitData": "p.guard"},
                  {"title": "Brutes", "attackerUnitData": "e.brute", "defenderUnitData": "p.guard"},
                  {"title": "Half", "attackerUnitData": "e.still"})"));
    // Neither the repeats nor the missing unit stop the load; the rules check reports them
    // afterwards.
    ASSERT_TRUE(content.loaded);
    std::vector<std::string> errors;
    for (const ContentError& error : CheckBattleSimulationRules(content.database))
        errors.push_back(error.path + ": " + error.message);
    // The whole list is compared, so it also fixes the order and shows that each repeat is
    // reported once, at the later entry. Indexes count from 0.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "units[1].title: \"Brutes\" is the title of an earlier entry",
                          "units[1].attackerUnitData: e.brute attacks in an earlier entry",
                          "units[1].defenderUnitData: p.guard defends in an earlier entry",
                          "units[2].defenderUnitData: an entry of the sandbox needs a defender unit"}));
    SandboxContent shipped(LineUp());
    // In the default line-up several units share one ability, which breaks no rule: only titles
    // and the units of each side have to be unique.
    EXPECT_TRUE(CheckBattleSimulationRules(shipped.database).empty());
}

}  // namespace
}  // namespace quorvane::test
