/*
 * Exercises the handler of GameplayData.json against a test save folder, with one snapshot object
 * filled and saved and a second one loaded from the same folder. Save and Restart share nothing
 * but that folder, so a value seen on the restored side has been through the written file. A
 * snapshot is resumable only when it names a stage and has passed validation after a load. The
 * cases cover a full round trip, a file without a stage, the provider that refreshes the snapshot
 * before a save, and members that are written but no longer read.
 */
#include "app/saves/gameplay_data_save_load_handler.h"
#include "battle/run/snapshot/restore_gameplay_runtime_data.h"
#include "battle/run/tutorials_gameplay_runtime_data.h"
#include "core/saves/test_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GameplayDataTest : public ::testing::Test {
  protected:
    // A snapshot as a hard-mode run at wave 4 leaves it.
    void FillSnapshot(RestoreGameplayRuntimeData& snapshot) {
        // The two maps share key 10 but hold 3.0 and 0.25, so a mix-up of the two on the way
        // through the file shows up when StatMultipliers is read back.
        BuildingSaveData tower{1, 2, "building.tower", 1, 80.5f, {{10, 3.0f}}, {{10, 0.25f}}, {}};
        // Stage index 0 is the lowest real stage, the edge between a snapshot with a stage and one
        // without.
        snapshot.SetupData(StageModeType::HARD, 0, 4, 2, 35, {"upgrade.a", "upgrade.b"}, {"boss.x"}, 91.5f,
                           0.6f, {"building.wall"}, {tower}, {{5, 0}}, {{"item.coin", 12}},
                           {{"building.tower", {{1, 2.0f}}, {}, {}}}, {}, {{"building.tower", 120, 8, 0}},
                           true, false, EndlessRunSaveData{true, 3, 17},
                           {{"item.gem", 5, RarityType::NONE}, {"item.sword", 1, RarityType::EPIC}});
    }
    // What the next start of the game finds.
    void Restart() {
        // Both targets must exist before the handler is built, because it is given references to
        // them.
        restored = std::make_unique<RestoreGameplayRuntimeData>();
        tutorialsAfter = std::make_unique<TutorialsGameplayRuntimeData>();
        // A new store over the same files has no memory of slots or versions from the fixture's
        // store, as after a real start.
        SaveFileStore store(save.files, save.issues, save.paths);
        GameplayDataSaveLoadHandler(store, *restored, *tutorialsAfter).Load();
        // Validation comes after Load, since it is the loaded stage index that decides whether the
        // run can be resumed.
        restored->ValidateRestoreAvailability();
    }

    SaveFolder save;
    RestoreGameplayRuntimeData restore;
    TutorialsGameplayRuntimeData tutorials;
    // Declared after the store and both data objects, because members are built in declaration
    // order and the handler is constructed from all three.
    GameplayDataSaveLoadHandler handler{save.store, restore, tutorials};
    // Null until Restart has run, and replaced on each further call.
    std::unique_ptr<RestoreGameplayRuntimeData> restored;
    std::unique_ptr<TutorialsGameplayRuntimeData> tutorialsAfter;
};

TEST_F(GameplayDataTest, ASnapshotOfTheFirstStageIsResumableOnlyAfterTheNextStart) {
    FillSnapshot(restore);
    tutorials.CompletedTutorials().push_back("tutorial.placement");
    EXPECT_FALSE(restore.CanRestoreProgress()) << "filling the snapshot does not make it resumable";
    handler.Save();

    Restart();
    EXPECT_TRUE(restored->CanRestoreProgress()) << "stage 0 is a real stage";
    EXPECT_EQ(restored->CurrentModeType(), StageModeType::HARD);
    EXPECT_EQ(restored->WaveIndex(), 4);
    EXPECT_EQ(restored->GameplayCurrentExperience(), 35);
    // 91.5, like 80.5 and 0.25 below, has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(restored->RuntimeTimePlay(), 91.5f);
    EXPECT_THAT(restored->AppliedUpgrades(), ElementsAre("upgrade.a", "upgrade.b"));
    ASSERT_EQ(restored->PlacedBuildings().size(), 1u);
    EXPECT_EQ(restored->PlacedBuildings()[0].CurrentHP, 80.5f);
    EXPECT_EQ(restored->PlacedBuildings()[0].StatMultipliers.at(10), 0.25f);
    EXPECT_EQ(restored->InventoryItems().at("item.coin"), 12);
    EXPECT_EQ(restored->DamageStats()[0].TotalDamageDealt, 120.0f);
    EXPECT_EQ(restored->EndlessRun().BestWaveBeforeRun, 17);
    EXPECT_EQ(restored->PendingRewards()[1].Rarity, RarityType::EPIC);
    EXPECT_EQ(restored->PendingRewards()[0].Rarity, RarityType::NONE);
    EXPECT_TRUE(restored->IsSpeedUpUnlocked());
    EXPECT_THAT(tutorialsAfter->CompletedTutorials(), ElementsAre("tutorial.placement"));
    EXPECT_FALSE(tutorialsAfter->CanShowTutorials());
}

TEST_F(GameplayDataTest, NoSnapshotIsResumableWhateverElseTheFileHolds) {
    // The stage index is the lowest 32-bit integer, and the other members are filled in to show
    // that none of them makes the run resumable.
    save.Put("GameplayData.json",
             "{\"CurrentStageIndex\": -2147483648, \"WaveIndex\": 7, \"PendingBuildingGuids\": [\"b\"],"
             " \"EndlessRun\": null, \"SaveSlotVersion\": 1}");
    Restart();
    EXPECT_FALSE(restored->CanRestoreProgress());
    // Shows that the file was really read, so the refusal above comes from the stage index and not
    // from a failed load.
    EXPECT_EQ(restored->WaveIndex(), 7);
    EXPECT_FALSE(restored->EndlessRun().IsEndlessRun) << "a null endless record is a default one";
    EXPECT_TRUE(save.issues.TakePending().empty());
}

TEST_F(GameplayDataTest, TheProviderRefreshesTheSnapshotBeforeEachSaveUntilCleared) {
    int refreshes = 0;
    restore.SetSnapshotProvider([&] {
        ++refreshes;
        FillSnapshot(restore);
        // Has to follow FillSnapshot, which puts the wave back to 4; in the other order the file
        // would hold 4 instead of 1.
        restore.SetWaveIndex(refreshes);
    });
    handler.Save();
    EXPECT_EQ(refreshes, 1);
    EXPECT_THAT(save.Text("GameplayData.json"), HasSubstr("\"WaveIndex\": 1"));

    // Clearing drops the provider along with the data; were it kept, the save below would fill the
    // snapshot again.
    restore.ClearData();
    EXPECT_FALSE(restore.HasSnapshotProvider());
    EXPECT_FALSE(restore.CanRestoreProgress());
    EXPECT_EQ(restore.CurrentStageIndex(), RestoreGameplayRuntimeData::kNoStage);
    EXPECT_TRUE(restore.PlacedBuildings().empty() && restore.PendingRewards().empty() &&
                restore.InventoryItems().empty());
    EXPECT_FALSE(restore.EndlessRun().IsEndlessRun);
    EXPECT_EQ(restore.WaveIndex(), 1) << "unused without a stage, and kept";
    // The cleared state must reach the disk too: the first save left stage 0 there, which the next
    // start would otherwise offer to resume.
    handler.Save();
    EXPECT_EQ(refreshes, 1) << "a cleared snapshot is not refilled";
    Restart();
    EXPECT_FALSE(restored->CanRestoreProgress());
    EXPECT_TRUE(restored->AppliedUpgrades().empty());
}

TEST_F(GameplayDataTest, RetiredMembersAreWrittenEmptyAndNeverRead) {
    save.Put("GameplayData.json",
             "{\"CurrentStageIndex\": 2, \"ManaPoints\": 40, \"ManaBoxHasBeenOpened\": true, "
             "\"SaveSlotVersion\": 3}");
    // Loading first tells the store that the first slot holds version 3, so the save below goes to
    // slot B as version 4.
    handler.Load();
    EXPECT_EQ(restore.CurrentStageIndex(), 2);
    handler.Save();
    const std::string text = save.Text("GameplayData.B.json");
    EXPECT_THAT(text, HasSubstr("\"ManaPoints\": 0,"));
    // The match spans two lines, so it also pins this member as the last one before the version.
    EXPECT_THAT(text, HasSubstr("\"ManaBoxHasBeenOpened\": false,\n  \"SaveSlotVersion\": 4"));
    EXPECT_THAT(text, HasSubstr("\"CurrentModeType\": 0")) << "enumerations as their values";
}

}  // namespace
}  // namespace quorvane::test
