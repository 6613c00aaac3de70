// The talents' file through the project's saves: what a restart keeps, what a later collection adds or
// drops, and that an unchanged collection is not written.

#include "core/random/random_service.h"
#include "core/saves/data_path_constants.h"
#include "core/saves/save_file_store.h"
#include "engine/platform/temp_folder.h"
#include "meta/talents/talent_collection_save.h"
#include "meta/talents/talent_data.h"
#include "saves_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorvane::test {
namespace {

using ::testing::IsEmpty;

// Keeps one temporary folder for the whole test, so that each SavesRun made over it finds the
// files the run before it left.
class TalentSaveTest : public ::testing::Test {
  protected:
    std::string SavePath(const std::string& name) const { return data.Path("Saves/" + name); }
    // Searches the collection in order and returns a reference into the run's own system, which
    // must not be used after that run ends. A guid that is not in the collection throws with the
    // guid as its message, so the failure names the missing talent.
    const TalentRuntime& Runtime(SavesRun& run, const std::string& guid) {
        for (const TalentRuntime& talent : run.Talents().Talents())
            if (talent.Data().Guid() == guid)
                return talent;
        throw std::out_of_range(guid);
    }

    RandomService random;
    TempFolder data;
};

TEST_F(TalentSaveTest, DrawsSurviveARestart) {
    std::vector<std::pair<int, bool>> before;
    {
        // The inner scope destroys the first run before the second is made, so nothing can pass
        // between them except the files.
        SavesRun run(data.Path());
        ASSERT_TRUE(run.loaded);
        run.LoadAll();
        ASSERT_FALSE(run.Talents().Talents().empty());
        EXPECT_FALSE(run.Talents().IsDirty());
        // Pays for the draws below. Their results are not looked at there, but a draw that failed
        // would show in the total of 6 checked after the restart.
        run.Inventory().SetAmount("item.coins", 1'000'000);
        run.Inventory().SetAmount("item.gems", 10'000);
        for (int i = 0; i < 6; ++i)
            run.Talents().Draw();
        for (const TalentRuntime& talent : run.Talents().Talents())
            before.emplace_back(talent.LevelIndex(), talent.IsUnlocked());
        run.SaveAll();
    }
    SavesRun run(data.Path());
    run.LoadAll();
    EXPECT_THAT(run.Issues(), IsEmpty());
    std::vector<std::pair<int, bool>> after;
    for (const TalentRuntime& talent : run.Talents().Talents())
        after.emplace_back(talent.LevelIndex(), talent.IsUnlocked());
    EXPECT_EQ(after, before);
    EXPECT_EQ(run.Talents().TotalDrawCount(), 6);
    // The index advances by one a draw until the fixed order runs out. With six draws, an order of
    // 4 talents gives 4 and an order of 10 gives 6.
    EXPECT_EQ(run.Talents().FirstUnlockOrderIndex(),
              std::min(6, static_cast<int>(run.Talents().Config().FirstUnlockOrder().size())));
    EXPECT_FALSE(run.Talents().IsDirty());
}

TEST_F(TalentSaveTest, NewTalentsLoadLockedAndGoneOnesAreDropped) {
    std::string first;
    {
        SavesRun run(data.Path());
        run.LoadAll();
        first = run.Talents().Talents().front().Data().Guid();
        // Everything is raised to the maximum first, so a talent that later reads as level 0 and
        // locked can only have come from the edited file.
        run.Talents().MaxAll();
        run.SaveAll();
    }
    // A file written by a build whose collection had a talent that is gone, and lacked one that is new.
    TalentCollectionSave record;
    {
        SavesRun run(data.Path());
        // This run never calls LoadAll. It only lends its store and paths to edit the record on
        // disk, so its own talent system plays no part in what is written.
        record =
            run.Get<SaveFileStore>().LoadData<TalentCollectionSave>(run.Get<DataPathConstants>().Talents());
        record.Items.erase(first);
        record.Items["talent.retired"] = {2, true};
        run.Get<SaveFileStore>().SaveData(run.Get<DataPathConstants>().Talents(), record);
    }
    SavesRun run(data.Path());
    run.LoadAll();
    EXPECT_EQ(Runtime(run, first).LevelIndex(), 0);
    EXPECT_FALSE(Runtime(run, first).IsUnlocked());
    // The last talent was left alone in the edit, so it shows that the rest of the file was
    // applied and not thrown away as a whole. This needs a collection of at least two talents.
    EXPECT_TRUE(run.Talents().Talents().back().IsUnlocked());
    // The first talent is still locked here, so this is a real change and SaveAll has something to
    // write. An unchanged collection would leave the edited file in place.
    run.Talents().UnlockAll();
    run.SaveAll();
    const TalentCollectionSave saved =
        run.Get<SaveFileStore>().LoadData<TalentCollectionSave>(run.Get<DataPathConstants>().Talents());
    EXPECT_FALSE(saved.Items.contains("talent.retired"));
    EXPECT_EQ(saved.Items.size(), run.Talents().Talents().size());
    // The erased talent is back at the front instead of being appended after the ones the file
    // already had.
    EXPECT_EQ(saved.Items.begin()->first, first) << "in collection order";
}

TEST_F(TalentSaveTest, AnUnchangedCollectionIsNotWritten) {
    SavesRun run(data.Path());
    run.LoadAll();
    run.SaveAll();
    // Loading with no file present and saving again must not create one. The same check after
    // UnlockAll shows that the path is the right one, so this absence means something.
    EXPECT_FALSE(std::filesystem::exists(SavePath("TalentsSave.json")));
    run.Talents().UnlockAll();
    run.SaveAll();
    EXPECT_TRUE(std::filesystem::exists(SavePath("TalentsSave.json")));
}

}  // namespace
}  // namespace quorvane::test
