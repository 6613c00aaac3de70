/*
 * Exercises saving and loading over a list of handlers, each of which writes its system only when
 * it is dirty. The service walks the handlers in order, records failures as integrity issues and
 * refuses to write over a file whose load failed. Later tests tie saving to focus loss and
 * quitting, and check how recorded issues reach a tracker. Files alternate between an A slot and a
 * B slot, so the presence of a B file shows that a second save took place.
 */
#include "core/saves/file_save_load_service.h"

#include "core/lifecycle/application_lifecycle_service.h"
#include "core/saves/application_background_save_service.h"
#include "core/saves/save_load_handler.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "test_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A system saved only when changed.
struct Progress : DirtySaveLoadProvider {
    ProgressSave state;
};

class ProgressHandler final : public DirtySaveLoadHandler<Progress> {
  public:
    ProgressHandler(SaveFileStore& store, Progress& progress, std::string path)
        : DirtySaveLoadHandler(progress), _store(store), _path(std::move(path)) {}
    std::string GetDataPath() const override { return _path; }
    // Read at each load, so a test can fail one load and let the next one succeed.
    bool failLoad = false;
    int saves = 0;

  protected:
    // The state is assigned before the throw, so a failed load leaves file data in the system.
    // This imitates a file that reads well but cannot be applied.
    void LoadDirty() override {
        _provider.state = _store.LoadData<ProgressSave>(_path);
        if (failLoad)
            throw std::runtime_error("a guid this build does not know");
    }
    void SaveDirty() override {
        // Counted before the write, so an attempt that fails in the store counts too.
        ++saves;
        _store.SaveData(_path, _provider.state);
    }

  private:
    SaveFileStore& _store;
    std::string _path;
};

class FileSaveLoadServiceTest : public ::testing::Test {
  protected:
    // The member initialisers lean on declaration order: the save folder and both systems come
    // before their handlers, and the handlers before the list and the service that use them.
    FileSaveLoadServiceTest()
        : heroes(save.store, heroProgress, save.paths.Heroes()),
          cards(save.store, cardProgress, save.paths.UnitCards()),
          handlers{{&heroes, &cards}},
          service(save.store, save.issues, handlers) {}

    // Changing the state alone would save nothing; it is the dirty flag that gets a system
    // written.
    void Change(Progress& progress, int level) {
        progress.state.Level = level;
        progress.SetDirty();
    }

    log::Capture logged;
    SaveFolder save;
    Progress heroProgress, cardProgress;
    ProgressHandler heroes, cards;
    SaveLoadHandlerList handlers;
    FileSaveLoadService service;
};

TEST_F(FileSaveLoadServiceTest, NoFilesGiveDefaultsAndADirtySystemIsWrittenOnlyWhenChanged) {
    // Made dirty beforehand so that the check after loading can see the flag being cleared.
    heroProgress.SetDirty();
    service.LoadAll();
    EXPECT_FALSE(heroProgress.IsDirty()) << "a loaded system counts as unchanged";
    EXPECT_EQ(heroProgress.state, ProgressSave{});
    EXPECT_THAT(save.issues.TakePending(), IsEmpty());

    service.SaveAll();
    EXPECT_EQ(heroes.saves + cards.saves, 0);
    EXPECT_FALSE(save.Has("HeroSave.json"));

    Change(heroProgress, 4);
    service.SaveAll();
    // The second call finds a clean system, which is why the count stays at 1.
    service.SaveAll();
    EXPECT_EQ(heroes.saves, 1);
    EXPECT_EQ(cards.saves, 0);
    EXPECT_FALSE(heroProgress.IsDirty());
    EXPECT_TRUE(save.Has("HeroSave.json"));
}

TEST_F(FileSaveLoadServiceTest, AFailedSaveKeepsTheSystemDirtyAndTheOthersAreStillWritten) {
    service.LoadAll();
    Change(heroProgress, 1);
    Change(cardProgress, 2);
    // The fault holds until it is cleared, so both files fail, and the issues arrive in the order
    // of the handler list.
    save.files.SetFault(FileStep::Rename, true);
    service.SaveAll();
    EXPECT_THAT(save.issues.TakePending(),
                ElementsAre(SaveIntegrityIssue{SaveIntegrityIssueType::SaveFailed, "HeroSave.json"},
                            SaveIntegrityIssue{SaveIntegrityIssueType::SaveFailed, "UnitCards.json"}));
    EXPECT_TRUE(logged.Contains("[SaveIntegrity] SaveFailed: HeroSave.json"));
    EXPECT_TRUE(heroProgress.IsDirty());

    save.files.ClearFaults();
    // The retry works because the failed save left the dirty flag set; without that the change
    // would be lost silently.
    service.SaveAll();
    EXPECT_FALSE(heroProgress.IsDirty());
    EXPECT_EQ(save.store.LoadData<ProgressSave>(save.paths.UnitCards()).Level, 2);
}

TEST_F(FileSaveLoadServiceTest, AFileThatFailedToLoadIsNeverOverwritten) {
    // Puts a good file on disk first, so there is something that a wrong save could destroy.
    save.store.SaveData(save.paths.Heroes(), ProgressSave{7, "kept", {}, {}});
    const std::string before = save.Text("HeroSave.json");
    heroes.failLoad = true;
    service.LoadAll();
    EXPECT_THAT(save.issues.TakePending(),
                ElementsAre(SaveIntegrityIssue{SaveIntegrityIssueType::LoadFailed, "HeroSave.json"}));
    EXPECT_TRUE(service.HasLoadFailed(heroes));
    EXPECT_FALSE(service.HasLoadFailed(cards));
    EXPECT_TRUE(logged.Contains("a guid this build does not know"));

    // Both systems are dirty, so what keeps the hero file unwritten is the block on its handler
    // and not a clean flag.
    Change(heroProgress, 1);
    Change(cardProgress, 2);
    service.SaveAll();
    EXPECT_EQ(save.Text("HeroSave.json"), before);
    // An unchanged A file is not enough: a blocked save must not slip into the other slot either.
    EXPECT_FALSE(save.Has("HeroSave.B.json"));
    EXPECT_TRUE(save.Has("UnitCards.json"));

    heroes.failLoad = false;
    service.LoadAll();
    // The first file still occupies slot A, so the save that is allowed again lands in slot B.
    Change(heroProgress, 3);
    service.SaveAll();
    EXPECT_TRUE(save.Has("HeroSave.B.json")) << "a load that works lifts the block";
}

TEST_F(FileSaveLoadServiceTest, ClearDataDeletesTheSlotsAndBackupsOfEveryHandlerOnly) {
    // Two changed saves are needed to fill both slots, as each one goes to the slot not written
    // last.
    Change(heroProgress, 1);
    service.SaveAll();
    Change(heroProgress, 2);
    service.SaveAll();
    save.Put("HeroSave.json.corrupted", "{");
    // Belongs to no handler, so it has to survive the clearing.
    save.Put("Other.json", "{}");
    service.ClearData();
    for (const char* name : {"HeroSave.json", "HeroSave.B.json", "HeroSave.json.corrupted"})
        EXPECT_FALSE(save.Has(name)) << name;
    EXPECT_TRUE(save.Has("Other.json"));
    EXPECT_EQ(heroProgress.state.Level, 2) << "systems keep their state";
    // The store must also forget which slot came last; otherwise the next save would go on from
    // the old position and not at slot A.
    EXPECT_EQ(save.store.SlotState(save.paths.Heroes()), std::nullopt);

    Change(heroProgress, 3);
    service.SaveAll();
    EXPECT_TRUE(save.Has("HeroSave.json")) << "the next save starts over at slot A";
    EXPECT_FALSE(save.Has("HeroSave.B.json"));
}

TEST_F(FileSaveLoadServiceTest, LosingFocusOrQuittingSavesUnlessSavingWasSwitchedOff) {
    // The platform gets a data folder apart from the save folder, so its own files cannot mix with
    // the saves that are checked.
    TempFolder data;
    PlatformOptions options;
    options.dataFolder = data.Path();
    options.headless = true;
    options.logToFile = false;
    Platform platform(options);
    ApplicationLifecycleService lifecycle(platform);
    ApplicationBackgroundSaveService background(lifecycle, service);
    background.Initialize();
    std::vector<bool> focus;
    Connection watching =
        lifecycle.OnFocusStatusChanged.Connect([&](bool hasFocus) { focus.push_back(hasFocus); });

    Change(heroProgress, 1);
    platform.SetFocus(false);
    EXPECT_EQ(heroes.saves, 1);
    // Leaves the system dirty when focus returns, so the unchanged count proves that regaining
    // focus does not save.
    Change(heroProgress, 2);
    platform.SetFocus(true);
    EXPECT_EQ(heroes.saves, 1) << "regaining focus saves nothing";
    EXPECT_THAT(focus, ElementsAre(false, true));

    // The debug action that deletes everything switches saving off first, so the quit after it writes
    // nothing.
    background.DisableDataSave();
    // Clearing keeps the system dirty, so the quit below would write the file back if saving were
    // still on.
    service.ClearData();
    platform.RequestQuit();
    EXPECT_EQ(heroes.saves, 1);
    EXPECT_FALSE(save.Has("HeroSave.json"));

    // The switch belongs to one service object: a new one over the same lifecycle saves again. The
    // hero system is still dirty from level 2, which makes this the second save.
    ApplicationBackgroundSaveService saving(lifecycle, service);
    saving.Initialize();
    lifecycle.OnBackgroundModeEnabled.Raise();
    EXPECT_EQ(heroes.saves, 2);
}

class RecordingTracker : public ISaveIntegrityIssueTracker {
  public:
    void TrackSaveIntegrityIssue(const SaveIntegrityIssue& issue) override { tracked.push_back(issue); }
    std::vector<SaveIntegrityIssue> tracked;
};

TEST(SaveIntegrityReporterTest, IssuesFromBeforeItStartsArriveFirstInOrderThenAsTheyHappen) {
    log::Capture logged;
    SaveIntegrityLog issues;
    RecordingTracker tracker;
    // Recorded before the reporter exists, so the log has to hold these two until someone takes
    // them.
    issues.Record(SaveIntegrityIssueType::CorruptedFile, "GameData.B.json");
    issues.Record(SaveIntegrityIssueType::FallbackSlotUsed, "GameData.json");
    SaveIntegrityReporter reporter(issues, tracker);
    EXPECT_THAT(tracker.tracked, IsEmpty());
    reporter.Initialize();
    issues.Record(SaveIntegrityIssueType::SaveFailed, "PlayerData.json");
    // After this the log keeps new issues to itself: the last one stays pending and does not reach
    // the tracker.
    reporter.Dispose();
    issues.Record(SaveIntegrityIssueType::LoadFailed, "HeroSave.json");
    EXPECT_THAT(tracker.tracked,
                ElementsAre(SaveIntegrityIssue{SaveIntegrityIssueType::CorruptedFile, "GameData.B.json"},
                            SaveIntegrityIssue{SaveIntegrityIssueType::FallbackSlotUsed, "GameData.json"},
                            SaveIntegrityIssue{SaveIntegrityIssueType::SaveFailed, "PlayerData.json"}));
    EXPECT_THAT(issues.TakePending(),
                ElementsAre(SaveIntegrityIssue{SaveIntegrityIssueType::LoadFailed, "HeroSave.json"}));
    EXPECT_TRUE(logged.Contains("[SaveIntegrity] CorruptedFile: GameData.B.json"));
}

TEST(SaveIntegrityLogTest, OnlyWholeFailuresAreErrors) {
    // The numeric order of the enumerators carries meaning here: 0 to 4 are problems that are not
    // errors, 5 to 7 are errors. Inserting a value in the middle shifts that border.
    for (int value = 0; value <= 7; ++value) {
        const auto type = static_cast<SaveIntegrityIssueType>(value);
        EXPECT_EQ(SaveIntegrityLog::IsError(type), value >= 5) << SaveIntegrityIssueTypeName(type);
    }
    log::Capture logged;
    // The counter is compared with its value at this point, so errors logged earlier in the same
    // process do not matter.
    const std::size_t errors = log::ErrorCount();
    SaveIntegrityLog issues;
    issues.Record(SaveIntegrityIssueType::EmptyFile, "a.json");
    EXPECT_EQ(log::ErrorCount(), errors);
    issues.Record(SaveIntegrityIssueType::AllSlotsInvalid, "a.json");
    EXPECT_EQ(log::ErrorCount(), errors + 1);
}

}  // namespace
}  // namespace quorvane::test
