/*
 * Checks the helper that fills in the icons of an upgrade track from the stats its modifiers
 * change, and the report given for a track without steps. The fixture loads modifiers and one
 * track from JSON, the test runs the helper on a copy of that track, and the resulting icon names
 * are compared step by step. Log captures confirm the messages, since they tell whether the work
 * was done or skipped.
 */
#include "meta/player/player_upgrade_icons.h"

#include "defs/player/player_kinds.h"
#include "defs/player/player_upgrades_config.h"
#include "defs/units/units_kinds.h"
#include "engine/base/log.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"
#include "meta/stats/stats_kinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// A track of five steps: castle health, castle armour, unit health, unit damage, and a tower stat that has
// no icon of the track's own.
class TrackIcons : public ::testing::Test, public ContentFolder {
  protected:
    // The kinds are registered before Load because the files name modifier types and refer to each
    // other by guid, which the database has to resolve.
    void SetUp() override {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        RegisterStatsKinds(kinds);
        RegisterPlayerKinds(kinds);
        // The first and last steps both start with icons/old. The first must lose it, as castle
        // health has an icon on the track; the last must keep it, as SPEED has none. The steps
        // between start without an icon, so both filling and replacing are covered.
        Load({
            {"modifiers/castle_hp.json",
             R"({"guid": "m.castle_hp", "$type": "PlayerAddStatModifier", "playerStatType": "HEALTH_POINT", "value": 50})"},
            {"modifiers/castle_armor.json",
             R"({"guid": "m.castle_armor", "$type": "PlayerAddStatModifier", "playerStatType": "ARMOR", "value": 5})"},
            {"modifiers/unit_hp.json",
             R"({"guid": "m.unit_hp", "$type": "UnitMultiplyStatModifier", "statType": "HP", "value": 0.1})"},
            {"modifiers/unit_damage.json",
             R"({"guid": "m.unit_damage", "$type": "UnitMultiplyStatModifier", "statType": "DAMAGE", "value": 0.1})"},
            {"modifiers/unit_speed.json",
             R"({"guid": "m.unit_speed", "$type": "UnitMultiplyStatModifier", "statType": "SPEED", "value": 0.1})"},
            {"player_upgrades/track.json", R"({"guid": "track", "playerHealthPointIcon": "icons/heart",
                "playerArmorIcon": "icons/helmet", "unitHpIcon": "icons/unit_heart", "unitDamageIcon": "icons/sword",
                "upgrades": [
                  {"icon": "icons/old", "modifier": "m.castle_hp"}, {"modifier": "m.castle_armor"},
                  {"modifier": "m.unit_hp"}, {"modifier": "m.unit_damage"},
                  {"icon": "icons/old", "modifier": "m.unit_speed"}]})"},
        });
    }
    // Keeps the order of the steps, so a test can match icons to steps by position.
    std::vector<std::string> Icons(const PlayerUpgradesConfig& track) const {
        std::vector<std::string> icons;
        for (const PlayerUpgradeData& step : track.Upgrades())
            icons.push_back(step.Icon().name);
        return icons;
    }
};

TEST_F(TrackIcons, EachStepTakesTheIconOfItsModifiersStatAndOthersKeepTheirs) {
    // A copy, because SetupIcons changes the track it is given while the database hands out its
    // own object as const.
    PlayerUpgradesConfig track = *database.Find<PlayerUpgradesConfig>("track");
    log::Capture capture;
    // The result counts the steps that received an icon, not the length of the track: four of five
    // here.
    EXPECT_EQ(SetupIcons(track, database), 4);
    EXPECT_THAT(Icons(track),
                ElementsAre("icons/heart", "icons/helmet", "icons/unit_heart", "icons/sword", "icons/old"));
    EXPECT_TRUE(capture.Contains("Setup Icons completed. Updated 4 upgrade(s)."));
}

TEST_F(TrackIcons, AnEmptyTrackIsReportedAndLeftAlone) {
    // A default-constructed config has no steps, which is the case the warning covers.
    PlayerUpgradesConfig empty;
    log::Capture capture;
    empty.ReconfigureRequiredLevels();
    EXPECT_TRUE(capture.Contains("PlayerUpgradesConfig or its Upgrades list is null."));
    // No success message may follow the warning, which shows that the call gave up early.
    EXPECT_FALSE(capture.Contains("successfully"));
}

}  // namespace
}  // namespace quorvane::test
