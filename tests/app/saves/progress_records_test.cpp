/*
 * Tests the two files whose records are shared by several owners, PlayerData.json and
 * GameData.json. An owner binds a part with two callbacks, one that takes its values out of the
 * record on load and one that puts them back on save. Loading calls the bound parts in a fixed
 * order, and members of a part without an owner pass from the loaded file to the next one. The
 * checks read the written text itself, so they also pin member order, date format and indentation.
 */
#include "app/saves/game_data_save_load_handler.h"
#include "app/saves/player_data_save_load_handler.h"
#include "core/saves/test_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The member names of a written file, in order.
std::vector<std::string> MemberNames(const std::string& text) {
    // Matches a line break, exactly two spaces and a quote, which only members at the top level
    // have; nested ones are indented by four. The name starts 4 characters after the match: for
    // ArenaRating matched at 10 it runs from 14 to the closing quote at 25, and 25 - 10 - 4 gives
    // its 11 letters.
    std::vector<std::string> names;
    for (std::size_t at = text.find("\n  \""); at != std::string::npos; at = text.find("\n  \"", at + 1))
        names.push_back(text.substr(at + 4, text.find('"', at + 4) - at - 4));
    return names;
}

TEST(PlayerDataSaveLoadHandlerTest, ANewPlayerGetsTheDefaults) {
    SaveFolder save;
    PlayerDataSaveLoadHandler handler(save.store);
    PlayerDataSave loaded;
    // Moved off its default first, so the 1000 expected below can only have come through the load
    // callback.
    loaded.ArenaRating = 0;
    handler.Owners().Bind(
        PlayerDataPart::Arena, [&](PlayerDataSave& record) { loaded = record; }, [](PlayerDataSave&) {});
    // The callback runs although there is no file, and receives a record of defaults.
    handler.Load();
    EXPECT_EQ(loaded.ArenaRating, 1000);
    EXPECT_EQ(loaded.ArenaHighestRating, 1000);
    EXPECT_EQ(loaded.PlayerLevel, 0);
    EXPECT_EQ(loaded.EnergyAmount, 0);
    EXPECT_TRUE(loaded.InstallDate.IsNever());
    EXPECT_TRUE(loaded.LastInterstitialShownTime.IsNever());
    EXPECT_EQ(loaded.InstallVersion, "");
    EXPECT_THAT(save.issues.TakePending(), IsEmpty());
}

TEST(PlayerDataSaveLoadHandlerTest, TheFileHoldsEveryMemberInOrderWithDatesOfTheirKind) {
    SaveFolder save;
    PlayerDataSaveLoadHandler handler(save.store);
    // Only the save side does any work here; the load callback is empty because this test never
    // loads.
    handler.Owners().Bind(
        PlayerDataPart::InstallTracker, [](PlayerDataSave&) {},
        [](PlayerDataSave& record) {
            // FromDate gives a result that may be empty, and the dereference relies on this being
            // a valid date.
            record.InstallDate = *DateTime::FromDate(2026, 3, 1, 9, 30, 0, 0, DateTimeKind::Utc);
            record.InstallVersion = "0.1.0";
        });
    handler.Save();
    const std::string text = save.Text("PlayerData.json");
    EXPECT_THAT(
        MemberNames(text),
        ElementsAre("PlayerLevel", "PlayerExperience", "PlayerUpgradeIndex", "LastEnergyRecoveryTime",
                    "EnergyAmount", "ChestClaimCounter", "CooldownRecoveryTime", "CompletedMetaQuestGuids",
                    "IsGameplayCoinsReceivedOnce", "ArenaRating", "ArenaHighestRating", "ArenaChestStates",
                    "ArenaPassTierStates", "ArenaFightCount", "ArenaWinStreak", "ArenaLastMatchWon",
                    "ArenaRecentStrategies", "LastArenaTicketRecoverTime", "ArenaTicketAmount",
                    "SeenEnemyHintGuids", "InstallDate", "InstallVersion", "PurchaseCounts",
                    "InterstitialWinCount", "ArenaInterstitialWinCount", "IsInterstitialChoiceShown",
                    "InterstitialDisplayCount", "LastInterstitialShownTime", "IsSpeedUpPopupVisited",
                    "IsHardModePageVisited", "SaveSlotVersion"));
    EXPECT_THAT(text, HasSubstr("\"InstallDate\": \"2026-03-01T09:30:00.0000000Z\""));
    // A date that was never set carries no zone suffix, which the comma straight after the quote
    // confirms, while the UTC date above ends in Z.
    EXPECT_THAT(text, HasSubstr("\"LastEnergyRecoveryTime\": \"0001-01-01T00:00:00.0000000\","));
    EXPECT_THAT(text, HasSubstr("\"ArenaRating\": 1000"));
}

TEST(PlayerDataSaveLoadHandlerTest, PartsLoadInTheirFixedOrderWhateverTheBindingOrder) {
    SaveFolder save;
    PlayerDataSaveLoadHandler handler(save.store);
    std::vector<std::string> order;
    // Builds a load callback that records its part. The name is captured by value because the
    // parameter is gone once note returns; order is captured by reference so that all callbacks
    // append to the same list.
    auto note = [&](const char* name) { return [&order, name](PlayerDataSave&) { order.push_back(name); }; };
    handler.Owners().Bind(PlayerDataPart::HardModeAlert, note("hard mode"), [](PlayerDataSave&) {});
    handler.Owners().Bind(PlayerDataPart::PlayerUpgrades, note("upgrades"), [](PlayerDataSave&) {});
    handler.Owners().Bind(PlayerDataPart::PlayerLevel, note("level"), [](PlayerDataSave&) {});
    handler.Owners().Bind(PlayerDataPart::Cooldowns, note("cooldowns"), [](PlayerDataSave&) {});
    // A part takes one owner only. The refused binding leaves the first in place, so "again" does
    // not show up in the order below.
    EXPECT_THROW(handler.Owners().Bind(PlayerDataPart::Cooldowns, note("again"), [](PlayerDataSave&) {}),
                 std::logic_error);
    handler.Load();
    EXPECT_THAT(order, ElementsAre("level", "cooldowns", "upgrades", "hard mode"));
}

// The stage system and the rest of the game's owners are bound the same way; a stand-in owns two parts.
struct StageProgress {
    int lastAvailable = 0;
    // Iterates in the order of insertion and not by key, which the checks on the written text rely
    // on.
    OrderedMap<int, float> bestHealth;
};

TEST(GameDataSaveLoadHandlerTest, OwnedPartsRoundTripAndUnownedPartsSurvive) {
    SaveFolder save;
    // Holds members of the owned part next to members nobody binds here, and version 6, so the
    // save below becomes version 7 in slot B.
    save.Put("GameData.json",
             "{\"StageLastAvailableIndex\": 2, \"StageBestRemainingHPPerStage\": {\"3\": 0.75, \"0\": 1.0},"
             " \"UnlockedFeatures\": [\"feature.shop\"], \"IsFreeSpeedUpClaimed\": true,"
             " \"DailyDealsDayIndex\": 4, \"SaveSlotVersion\": 6}");
    StageProgress stages;
    GameDataSaveLoadHandler handler(save.store);
    handler.Owners().Bind(
        GameDataPart::Stages,
        [&](GameDataSave& record) {
            // The health map is moved out of the record instead of copied, so the save callback
            // has to hand back the whole map, not just what changed.
            stages.lastAvailable = record.StageLastAvailableIndex;
            stages.bestHealth = std::move(record.StageBestRemainingHPPerStage);
        },
        [&](GameDataSave& record) {
            record.StageLastAvailableIndex = stages.lastAvailable;
            // A copy, so the owner still has its values after a save.
            record.StageBestRemainingHPPerStage = stages.bestHealth;
        });
    handler.Load();
    EXPECT_EQ(stages.lastAvailable, 2);
    ASSERT_EQ(stages.bestHealth.size(), 2u);
    // JSON member names are text and become integer keys on reading; 3 comes first because the
    // file lists it first, not because of its value.
    EXPECT_EQ(stages.bestHealth.begin()->first, 3) << "the member named 3 is stage index 3";
    EXPECT_EQ(stages.bestHealth.at(3), 0.75f);

    stages.lastAvailable = 3;
    // A new key goes to the end, which gives the order 3, 0, 4 in the text below.
    stages.bestHealth[4] = 0.5f;
    handler.Save();
    const std::string text = save.Text("GameData.B.json");
    EXPECT_THAT(text, HasSubstr("\"StageLastAvailableIndex\": 3"));
    EXPECT_THAT(text, HasSubstr("\"StageBestRemainingHPPerStage\": {\n    \"3\": 0.75,\n    \"0\": 1.0,\n"
                                "    \"4\": 0.5\n  }"));
    EXPECT_THAT(text, HasSubstr("\"UnlockedFeatures\": [\n    \"feature.shop\"\n  ]")) << "no owner yet";
    EXPECT_THAT(text, HasSubstr("\"DailyDealsDayIndex\": 4"));
    EXPECT_THAT(text, HasSubstr("\"IsFreeSpeedUpClaimed\": false")) << "always written false";
    EXPECT_THAT(text, HasSubstr("\"SaveSlotVersion\": 7"));
    // The stage entries "3", "0" and "4" are nested and so not counted among the 29.
    EXPECT_EQ(MemberNames(text).size(), 29u);
}

}  // namespace
}  // namespace quorvane::test
