/*
 * Drives a SaveFileStore over files in a fresh folder and checks which of its two slots it loads,
 * which it writes next, and what it reports on the way. A typical test puts slot texts in place or
 * saves records, then reads back through a second store over the same folder, because a store
 * remembers its current slot and version between calls. Issues gather in one log that TakePending
 * hands over, so the moment of that call decides what a check sees. Failing file steps are
 * switched on in the file system object, which the stores of a test share.
 */
#include "core/saves/save_file_store.h"

#include "engine/base/log.h"
#include "test_save.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace quorvane::test {
namespace {

using Issue = SaveIntegrityIssueType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The level is worked into both Level and Name, so comparing a loaded record with ProgressAt(n)
// tells exactly which save came back.
ProgressSave ProgressAt(int level) {
    ProgressSave save;
    save.Level = level;
    save.Name = "level " + std::to_string(level);
    save.Unlocked = {"feature.shop", "feature.arena"};
    // Key 3 stands before key 0 on purpose: the exact text checked in the first test shows that
    // entries are written in insertion order, not sorted.
    save.BestPerStage = {{3, 0.5f}, {0, 1.0f}};
    return save;
}

// What a file of the given level and version looks like, as a build would write it.
std::string SlotText(int level, int version) {
    // Only Level and the version are given, so the other members keep their defaults on loading
    // and tests that start from this text compare Level alone.
    return "{\"Level\": " + std::to_string(level) + ", \"SaveSlotVersion\": " + std::to_string(version) + "}";
}

class SaveFileStoreTest : public ::testing::Test {
  protected:
    std::string Path() const { return save.paths.GameData(); }
    ProgressSave Load() { return save.store.LoadData<ProgressSave>(Path()); }
    // A second store over the same folder: what the next start of the game reads.
    ProgressSave LoadAfterRestart() {
        // The new store shares the file system and the issue log with the fixture's store: a fault
        // still set would apply to this load as well, and whatever it reports lands in the same
        // log.
        SaveFileStore fresh(save.files, save.issues, save.paths);
        return fresh.LoadData<ProgressSave>(Path());
    }

    // Declared before save, so it is built before the store and destroyed after it.
    log::Capture logged;
    SaveFolder save;
};

// The three saves go to A as version 1, to B as version 2 and back over A as version 3. At each
// moment the slot not being written still holds the save before.
TEST_F(SaveFileStoreTest, SavesAlternateBetweenTheSlotsWithRisingVersions) {
    EXPECT_EQ(Load(), ProgressSave{});
    EXPECT_THAT(save.issues.TakePending(), IsEmpty()) << "no files is not an issue";

    save.store.SaveData(Path(), ProgressAt(1));
    EXPECT_TRUE(save.Has("GameData.json"));
    EXPECT_FALSE(save.Has("GameData.B.json"));
    // The whole text is compared, so indentation, member order and the closing newline are all
    // fixed here. SaveSlotVersion is no member of ProgressSave; the store adds it after the
    // record's own members.
    EXPECT_EQ(save.Text("GameData.json"),
              "{\n  \"Level\": 1,\n  \"Name\": \"level 1\",\n  \"Unlocked\": [\n    \"feature.shop\",\n"
              "    \"feature.arena\"\n  ],\n  \"BestPerStage\": {\n    \"3\": 0.5,\n    \"0\": 1.0\n  },\n"
              "  \"SaveSlotVersion\": 1\n}\n");
    save.store.SaveData(Path(), ProgressAt(2));
    EXPECT_THAT(save.Text("GameData.B.json"), HasSubstr("\"SaveSlotVersion\": 2"));
    save.store.SaveData(Path(), ProgressAt(3));
    EXPECT_THAT(save.Text("GameData.json"), HasSubstr("\"SaveSlotVersion\": 3"));
    EXPECT_THAT(save.Text("GameData.B.json"), HasSubstr("\"Level\": 2")) << "the older slot is replaced";
    EXPECT_EQ(LoadAfterRestart(), ProgressAt(3));
    EXPECT_EQ(save.store.SlotState(Path()), (SaveSlotState{SaveSlot::A, 3}));
}

// One row of the table: the texts found in the two slots and everything that must follow from
// loading them. Issues are compared in order, with damage listed before the fallback to the other
// slot.
struct SlotCase {
    const char* name;
    const char* a;  // nullptr: no file
    const char* b;
    int level;  // what loads
    std::vector<SaveIntegrityIssue> issues;
    SaveSlotState state;  // the current slot afterwards
    std::vector<const char*> backups;
};

// Each row is loaded, checked, saved over and loaded again by a new store, so it covers both the
// choice of slot and the state that choice leaves for the next save.
TEST_F(SaveFileStoreTest, TheValidSlotWithTheHigherVersionLoads) {
    // The table keeps only pointers into these strings, so they must outlive it. The pair a4 and
    // b4 has the same version but levels 4 and 8, which lets the loaded level show that A won the
    // tie.
    const std::string a5 = SlotText(5, 5), b7 = SlotText(7, 7), a4 = SlotText(4, 4), b4 = SlotText(8, 4);
    // Half of the 34 characters of a5 is 17, which leaves {"Level": 5, "Sav and so breaks off
    // inside a member name.
    const std::string b1 = SlotText(1, 1), cut = a5.substr(0, a5.size() / 2);
    // The brackets are balanced, so this is well-formed JSON; the depth alone has to make the slot
    // count as damaged, without the parser running out of stack.
    const std::string deep = "{\"Unlocked\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The list opens with one entry and the loop adds kEntryLimit more, which puts it exactly one
    // past the limit.
    std::string longList = "{\"Level\": 3, \"Unlocked\": [\"a\"";
    for (std::size_t i = 0; i < SaveFileStore::kEntryLimit; ++i)
        longList += ",\"a\"";
    longList += "], \"SaveSlotVersion\": 9}";
    // Several damaged texts for A claim version 9 while B has only version 1, so B loading proves
    // that validity is decided before versions are compared. The number 1e39 fits a double but not
    // a float, whose largest value is about 3.4e38. Blank text and a bare null are both reported
    // as empty rather than corrupted.
    const std::vector<SlotCase> cases = {
        {"B is newer", a5.c_str(), b7.c_str(), 7, {}, {SaveSlot::B, 7}, {}},
        {"equal versions choose A", a4.c_str(), b4.c_str(), 4, {}, {SaveSlot::A, 4}, {}},
        {"A missing", nullptr, b7.c_str(), 7, {}, {SaveSlot::B, 7}, {}},
        {"B broken JSON",
         a5.c_str(),
         "{\"Level\": 9, \"Sav",
         5,
         {{Issue::CorruptedFile, "GameData.B.json"}, {Issue::FallbackSlotUsed, "GameData.json"}},
         {SaveSlot::A, 5},
         {"GameData.B.json.corrupted"}},
        {"A cut off",
         cut.c_str(),
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"A empty",
         "",
         b1.c_str(),
         1,
         {{Issue::EmptyFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"A wrongly shaped",
         "{\"Level\": \"high\", \"SaveSlotVersion\": 9}",
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"A an array",
         "[1, 2]",
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"a version of the wrong type",
         "{\"Level\": 3, \"SaveSlotVersion\": \"9\"}",
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"a number beyond a double",
         "{\"Level\": 3, \"Name\": 1e309, \"SaveSlotVersion\": 9}",
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"a float beyond a float",
         "{\"Level\": 3, \"BestPerStage\": {\"1\": 1e39}, \"SaveSlotVersion\": 9}",
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"nested a hundred thousand deep",
         deep.c_str(),
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"a list past the entry limit",
         longList.c_str(),
         b1.c_str(),
         1,
         {{Issue::CorruptedFile, "GameData.json"}, {Issue::FallbackSlotUsed, "GameData.B.json"}},
         {SaveSlot::B, 1},
         {"GameData.json.corrupted"}},
        {"no version counts as 0", "{\"Level\": 3}", b1.c_str(), 1, {}, {SaveSlot::B, 1}, {}},
        {"unknown members are skipped",
         "{\"Level\": 3, \"Later\": [1], \"SaveSlotVersion\": 2}",
         b1.c_str(),
         3,
         {},
         {SaveSlot::A, 2},
         {}},
        {"both damaged",
         " \n\t ",
         "null",
         0,
         {{Issue::EmptyFile, "GameData.json"},
          {Issue::EmptyFile, "GameData.B.json"},
          {Issue::AllSlotsInvalid, "GameData.json"}},
         {SaveSlot::B, 0},
         {"GameData.json.corrupted", "GameData.B.json.corrupted"}},
    };
    for (const SlotCase& slots : cases) {
        SCOPED_TRACE(slots.name);
        // A new folder and store for each row keep files, pending issues and the remembered slot
        // from leaking into the next one.
        SaveFolder folder;
        // A null pointer leaves the slot missing, which is no issue, while an empty string makes
        // an empty file, which is reported and backed up.
        if (slots.a)
            folder.Put("GameData.json", slots.a);
        if (slots.b)
            folder.Put("GameData.B.json", slots.b);
        EXPECT_EQ(folder.store.LoadData<ProgressSave>(folder.paths.GameData()).Level, slots.level);
        EXPECT_EQ(folder.issues.TakePending(), slots.issues);
        EXPECT_EQ(folder.store.SlotState(folder.paths.GameData()), slots.state);
        for (const char* backup : slots.backups)
            EXPECT_TRUE(folder.Has(backup)) << backup;
        // With a single backup its name tells which slot was damaged, and the copy must hold that
        // slot's original text. Where both slots were damaged, only the presence of the copies is
        // checked.
        if (slots.backups.size() == 1) {
            const bool aDamaged = std::string(slots.backups[0]) == "GameData.json.corrupted";
            EXPECT_EQ(folder.Text(slots.backups[0]), aDamaged ? slots.a : slots.b) << "a copy as found";
        }

        // The next save replaces the slot that is not current, one version above it.
        folder.store.SaveData(folder.paths.GameData(), ProgressAt(10));
        // With B current at version 7 the save must go to A as version 8. When both slots are
        // damaged the state is B at 0, so the save goes to A as version 1.
        const SaveSlot written = OtherSlot(slots.state.slot);
        EXPECT_THAT(folder.Text(written == SaveSlot::A ? "GameData.json" : "GameData.B.json"),
                    HasSubstr("\"SaveSlotVersion\": " + std::to_string(slots.state.version + 1)));
        // A new store has to find level 10 from the files alone, without the memory of the store
        // that wrote it.
        EXPECT_EQ(SaveFileStore(folder.files, folder.issues, folder.paths)
                      .LoadData<ProgressSave>(folder.paths.GameData())
                      .Level,
                  10);
    }
}

// No load comes before this save, so SaveData has to examine the slots itself. B is broken and A
// is missing, which leaves no valid slot; the second issue carries A's file name although B is the
// damaged one.
TEST_F(SaveFileStoreTest, ADamagedSlotIsLoggedAndReportedAtTheFirstSaveToo) {
    save.Put("GameData.B.json", "{");
    save.store.SaveData(Path(), ProgressAt(1));
    EXPECT_THAT(save.issues.TakePending(),
                ElementsAre(SaveIntegrityIssue{Issue::CorruptedFile, "GameData.B.json"},
                            SaveIntegrityIssue{Issue::AllSlotsInvalid, "GameData.json"}));
    EXPECT_TRUE(save.Has("GameData.B.json.corrupted"));
    EXPECT_THAT(save.Text("GameData.json"), HasSubstr("\"SaveSlotVersion\": 1"));
    EXPECT_TRUE(logged.Contains("[SaveIntegrity] CorruptedFile: GameData.B.json"));
    EXPECT_TRUE(logged.Contains("[SaveIntegrity] AllSlotsInvalid: GameData.json"));
}

// A slot that the disk or its rights hide is kept: the player is told, and no save of the session writes
// over it, even when nothing else could be loaded.
TEST_F(SaveFileStoreTest, AnUnreadableSlotIsReportedAndNeverWrittenOver) {
    // Two saves fill both slots, A with version 1 and B with version 2, so the fault below hides
    // two good files.
    save.store.SaveData(Path(), ProgressAt(1));
    save.store.SaveData(Path(), ProgressAt(2));
    save.files.SetFault(FileStep::Read, true);
    // A new store is needed because the fixture's store already knows its slots from the saves
    // above.
    SaveFileStore restarted(save.files, save.issues, save.paths);
    EXPECT_EQ(restarted.LoadData<ProgressSave>(Path()), ProgressSave{});
    EXPECT_THAT(save.issues.TakePending(),
                ElementsAre(SaveIntegrityIssue{Issue::ReadFailed, "GameData.json"},
                            SaveIntegrityIssue{Issue::ReadFailed, "GameData.B.json"},
                            SaveIntegrityIssue{Issue::AllSlotsInvalid, "GameData.json"}));
    // Making the backup also needs to read the slot, so the same fault stops it and the log says
    // so.
    EXPECT_TRUE(logged.Contains("Failed to back up corrupted save '" + Path() + "'. cannot read"));
    EXPECT_TRUE(logged.Contains("not written over until the game can read it"));
    // Reading works again from here, yet this store still refuses both saves: what it found while
    // loading holds for its lifetime. A new store can read the slots and gets level 2.
    save.files.ClearFaults();
    for (int level : {7, 8})
        EXPECT_THROW(restarted.SaveData(Path(), ProgressAt(level)), FileError);
    EXPECT_EQ(LoadAfterRestart(), ProgressAt(2)) << "both slots were left alone";
}

// A folder, a pipe or a link to a device in a slot's place is damage that cannot be copied or written
// over; the other slot is loaded without waiting and takes every save instead.
TEST_F(SaveFileStoreTest, WhatIsNoFileInASlotsPlaceLeavesTheOtherSlotToTakeTheSaves) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // The folder has something inside it, so a rename cannot simply replace it. Opening a pipe for
    // reading normally waits for a writer, and reading /dev/zero never reaches an end, so a store
    // that just opened and read the slot would hang.
    const Case cases[] = {
        {"folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"link to an endless device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const Case& c : cases) {
        for (const SaveSlot blocked : {SaveSlot::A, SaveSlot::B}) {
            SCOPED_TRACE(std::string(c.name) + (blocked == SaveSlot::A ? " in A" : " in B"));
            SaveFolder folder;
            const std::string good = blocked == SaveSlot::A ? "GameData.B.json" : "GameData.json";
            const std::string bad = blocked == SaveSlot::A ? "GameData.json" : "GameData.B.json";
            // This goes first because Put also creates the save folder, which the pipe and the
            // link need to exist.
            folder.Put(good, SlotText(5, 5));
            c.make(folder.paths.SavePath() + "/" + bad);
            EXPECT_EQ(folder.store.LoadData<ProgressSave>(folder.paths.GameData()).Level, 5);
            EXPECT_EQ(folder.issues.TakePending(),
                      (std::vector<SaveIntegrityIssue>{{Issue::CorruptedFile, bad},
                                                       {Issue::FallbackSlotUsed, good}}));
            // The blocked slot is marked as kept, which is what turns the following saves away
            // from it.
            EXPECT_TRUE(folder.store.IsKept(folder.paths.GameData(), blocked));
            // Both saves land in the good slot, taking its version from 5 to 6 and then 7; the
            // usual alternation is suspended while the other slot is blocked.
            folder.store.SaveData(folder.paths.GameData(), ProgressAt(6));
            folder.store.SaveData(folder.paths.GameData(), ProgressAt(7));
            EXPECT_THAT(folder.Text(good), HasSubstr("\"SaveSlotVersion\": 7"));
            EXPECT_FALSE(folder.files.IsFolder(folder.paths.SavePath() + "/" + bad) &&
                         std::string(c.name) != "folder");
            EXPECT_EQ(SaveFileStore(folder.files, folder.issues, folder.paths)
                          .LoadData<ProgressSave>(folder.paths.GameData()),
                      ProgressAt(7));
        }
    }
}

// The version is a 32-bit number: when it runs out, the record is written as version 1 and then as 2 over
// the last slot, so that the newest save still wins the next start.
TEST_F(SaveFileStoreTest, TheVersionStartsAgainWhenItRunsOut) {
    // B holds 2147483647, the largest 32-bit signed value, and A the one below it, so B is current
    // and has no next version.
    save.Put("GameData.json", SlotText(4, 2147483646));
    save.Put("GameData.B.json", SlotText(5, 2147483647));
    EXPECT_EQ(Load().Level, 5);
    // One save writes both slots. If B kept its old version, it would beat the new version 1 in A
    // at the next start and bring back level 5.
    save.store.SaveData(Path(), ProgressAt(6));
    EXPECT_THAT(save.Text("GameData.json"), HasSubstr("\"SaveSlotVersion\": 1"));
    EXPECT_THAT(save.Text("GameData.B.json"), HasSubstr("\"SaveSlotVersion\": 2"));
    EXPECT_EQ(LoadAfterRestart(), ProgressAt(6));
    save.store.SaveData(Path(), ProgressAt(7));
    EXPECT_EQ(LoadAfterRestart(), ProgressAt(7));
    // The restart left B current at version 2, so the save of level 7 went to A as version 3 and
    // normal alternation is back.
    EXPECT_EQ(save.store.SlotState(Path()), (SaveSlotState{SaveSlot::A, 3}));
}

// A number that JSON cannot hold would be written as null and refused at the next start; such a record is
// not written, and the slots keep the last good save.
TEST_F(SaveFileStoreTest, ARecordThatWouldNotReadBackIsNotWritten) {
    save.store.SaveData(Path(), ProgressAt(1));
    for (const float number :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        ProgressSave broken = ProgressAt(2);
        // Key 4 is not in the record yet, so this adds a single bad entry to an otherwise good
        // save.
        broken.BestPerStage[4] = number;
        try {
            save.store.SaveData(Path(), broken);
            // Reached only if SaveData returned normally. The try block is used so that the
            // message can be checked as well as the exception's type.
            ADD_FAILURE() << "written";
        } catch (const SaveRefused& refused) {
            EXPECT_THAT(refused.what(), HasSubstr("GameData.json would not read back"));
        }
    }
    // B is the slot the refused saves would have gone to. Its absence, with the state still A at
    // 1, shows that a refusal uses up neither a slot nor a version.
    EXPECT_FALSE(save.Has("GameData.B.json"));
    EXPECT_EQ(LoadAfterRestart(), ProgressAt(1));
    EXPECT_EQ(save.store.SlotState(Path()), (SaveSlotState{SaveSlot::A, 1}));
}

// Whatever step of writing a save fails, the game that starts next loads the last save that succeeded.
TEST_F(SaveFileStoreTest, AFailedFileStepNeverCostsTheLastGoodSave) {
    // Saves succeed at levels 3, 6, 9 and 12 and fail at the other eight. As the step follows
    // level % 4, each step fails twice: writing at 1 and 5, syncing at 2 and 10, opening at 4 and
    // 8, renaming at 7 and 11.
    const FileStep steps[] = {FileStep::Open, FileStep::Write, FileStep::Sync, FileStep::Rename};
    int lastGood = 0;
    for (int level = 1; level <= 12; ++level) {
        const bool failing = level % 3 != 0;
        const FileStep step = steps[level % 4];
        SCOPED_TRACE(failing ? std::string(FileStepName(step)) + " fails" : "succeeds");
        save.files.SetFault(step, failing);
        if (failing) {
            EXPECT_THROW(save.store.SaveData(Path(), ProgressAt(level)), FileError);
        } else {
            save.store.SaveData(Path(), ProgressAt(level));
            lastGood = level;
        }
        // The check below reads through the same file system, so the fault has to be lifted first.
        save.files.ClearFaults();
        // Nothing has been saved before level 3, so the first two rounds expect a default record.
        EXPECT_EQ(LoadAfterRestart(), lastGood ? ProgressAt(lastGood) : ProgressSave{});
        EXPECT_FALSE(save.Has("GameData.json.partial") || save.Has("GameData.B.json.partial"));
    }
    EXPECT_THAT(save.issues.TakePending(), IsEmpty()) << "a failed write damages no slot";
}

// The folder must be missing at the start, so the test goes straight to the store; the Put helper
// would create it.
TEST_F(SaveFileStoreTest, TheSaveFolderIsMadeWhenMissing) {
    EXPECT_FALSE(save.files.IsFolder(save.paths.SavePath()));
    save.store.SaveData(Path(), ProgressAt(1));
    EXPECT_TRUE(save.files.IsFolder(save.paths.SavePath()));
    // A bare file name has no folder part to create, and that must not count as an error.
    EXPECT_NO_THROW(save.store.CheckDictionaryPath("no-folder.json"));
}

// These are plain text operations and touch no files. The slot letter goes before the extension
// and the backup ending after it, so B's backup ends in .B.json.corrupted.
TEST(SaveSlotPathTest, SlotsAndBackupsAreNamedBesideThePath) {
    EXPECT_EQ(SlotPath("/data/Saves/PlayerData.json", SaveSlot::A), "/data/Saves/PlayerData.json");
    EXPECT_EQ(SlotPath("/data/Saves/PlayerData.json", SaveSlot::B), "/data/Saves/PlayerData.B.json");
    EXPECT_EQ(BackupPath(SlotPath("/data/Saves/PlayerData.json", SaveSlot::B)),
              "/data/Saves/PlayerData.B.json.corrupted");
    EXPECT_EQ(DataPathConstants("/data").Inventory(), "/data/Saves/InventorySave.json");
    EXPECT_EQ(FileNameOf("/data/Saves/UnitCards.B.json"), "UnitCards.B.json");
}

}  // namespace
}  // namespace quorvane::test
