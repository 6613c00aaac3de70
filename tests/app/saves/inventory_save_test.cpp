/*
 * Follows the inventory file through whole runs of the game over a temporary folder, and in one
 * case through a handler and service built by hand. Saves alternate between two slots,
 * InventorySave.json and InventorySave.B.json, each write carrying a version one higher than the
 * last, and a load takes the newest slot that can be read. The cases damage slots, make writes
 * fail and repeat a catalogue entry, then check both the amounts in memory and the files on disk.
 * A dirty flag links the two sides: a change sets it, and only a successful save clears it.
 */
#include "app/saves/inventory_save_load_handler.h"
#include "core/saves/file_save_load_service.h"
#include "core/saves/test_save.h"
#include "defs/items/inventory_item_data.h"
#include "engine/base/log.h"
#include "engine/platform/temp_folder.h"
#include "saves_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quorvane::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class InventorySaveTest : public ::testing::Test {
  protected:
    std::string SavePath(const std::string& name) const { return data.Path("Saves/" + name); }
    // Gives an empty string for a file that does not exist as well as for an empty one.
    std::string Text(const std::string& name) const {
        std::ifstream file(SavePath(name));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before the next run starts. The Saves folder must already exist,
    // which an earlier saving run takes care of.
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(SavePath(name)) << text;
    }
    // A run that held these coins and saved them, once per amount: the last amount is in the newest slot.
    void SaveCoinsInTurn(std::initializer_list<int> amounts) {
        // With {100, 250} in an empty folder, the first save writes 100 to slot A as version 1 and
        // the second writes 250 to slot B as version 2.
        SavesRun run(data.Path());
        run.LoadAll();
        for (int amount : amounts) {
            run.Inventory().SetAmount("item.coins", amount);
            run.SaveAll();
        }
    }

    log::Capture logged;
    TempFolder data;
};

TEST_F(InventorySaveTest, AmountsSurviveARestart) {
    {
        SavesRun run(data.Path());
        ASSERT_TRUE(run.loaded);
        run.LoadAll();
        EXPECT_EQ(run.Held("item.coins"), 0);
        EXPECT_FALSE(run.Inventory().IsDirty());
        EXPECT_THAT(run.Issues(), IsEmpty()) << "no files is no damage";
        run.Inventory().AddAmount("item.coins", 150);
        run.Inventory().AddAmount("item.gems", 7);
        run.SaveAll();
        EXPECT_FALSE(run.Inventory().IsDirty());
    }
    // Every catalogue item, amounts of 0 included, in catalogue order.
    const std::string text = Text("InventorySave.json");
    // The amount directly follows the guid inside the item's own object, so a 150 stored under
    // another item cannot satisfy this.
    EXPECT_THAT(text,
                HasSubstr("\"item.coins\": {\n      \"Guid\": \"item.coins\",\n      \"Amount\": 150\n"));
    EXPECT_LT(text.find("\"item.coins\""), text.find("\"item.gems\""));
    EXPECT_LT(text.find("\"item.gems\""), text.find("\"item.pouch\""));
    EXPECT_THAT(text, HasSubstr("\"SaveSlotVersion\": 1"));

    SavesRun next(data.Path());
    next.LoadAll();
    EXPECT_EQ(next.Held("item.coins"), 150);
    EXPECT_EQ(next.Held("item.gems"), 7);
    // Never given an amount in the first run, so it comes back from its saved 0.
    EXPECT_EQ(next.Held("item.key"), 0);
    EXPECT_FALSE(next.Inventory().IsDirty());
    EXPECT_THAT(next.Issues(), IsEmpty());
}

TEST_F(InventorySaveTest, ADamagedSlotIsBackedUpAndReportedAndTheOtherSlotIsUsed) {
    SaveCoinsInTurn({100, 250});  // slot A holds 100, slot B the newer 250
    // The first three texts hold no data at all and count as empty; the last three are cut off, of
    // the wrong shape or of the wrong type, and count as corrupted. Each round ends as it began,
    // with version 1 in slot A and version 2 in slot B, so the rounds do not depend on each other.
    for (const char* damage : {"", "   \n", "null", "{\"Items\": {\"item.coins\": {\"Amount\": 2", "[1, 2]",
                               "{\"Items\": {\"item.coins\": {\"Amount\": \"many\"}}}"}) {
        SCOPED_TRACE(damage);
        Put("InventorySave.B.json", damage);
        SavesRun run(data.Path());
        run.LoadAll();
        // 250 was in the damaged slot, so the load falls back to the older 100.
        EXPECT_EQ(run.Held("item.coins"), 100);
        // The copy holds the damaged bytes unchanged, and each round's copy replaces the one from
        // the round before.
        EXPECT_EQ(Text("InventorySave.B.json.corrupted"), damage);
        // Blank text and a bare null are reported as an empty file, anything else in the list as a
        // corrupted one.
        const auto issue =
            std::string(damage).find_first_not_of(" \n") == std::string::npos || std::string(damage) == "null"
                ? SaveIntegrityIssueType::EmptyFile
                : SaveIntegrityIssueType::CorruptedFile;
        EXPECT_THAT(run.Issues(), ElementsAre(SaveIntegrityIssue{issue, "InventorySave.B.json"},
                                              SaveIntegrityIssue{SaveIntegrityIssueType::FallbackSlotUsed,
                                                                 "InventorySave.json"}));
        // The damaged slot is the older one now, so the next write replaces it and keeps slot A.
        run.Inventory().AddAmount("item.coins", 1);
        run.SaveAll();
        // Version 2 again: the numbering goes on from the slot that was loaded, version 1, and not
        // from the damaged one.
        EXPECT_THAT(Text("InventorySave.B.json"), HasSubstr("\"SaveSlotVersion\": 2"));
        EXPECT_THAT(Text("InventorySave.json"), HasSubstr("\"Amount\": 100"));
    }
}

TEST_F(InventorySaveTest, BothSlotsDamagedLoadsNothingAndTheNextSaveStartsOver) {
    SaveCoinsInTurn({100, 250});
    Put("InventorySave.json", "{");
    Put("InventorySave.B.json", "");
    SavesRun run(data.Path());
    run.LoadAll();
    EXPECT_EQ(run.Held("item.coins"), 0);
    // Each slot is reported in turn, and the summary follows once neither could be used.
    EXPECT_THAT(
        run.Issues(),
        ElementsAre(SaveIntegrityIssue{SaveIntegrityIssueType::CorruptedFile, "InventorySave.json"},
                    SaveIntegrityIssue{SaveIntegrityIssueType::EmptyFile, "InventorySave.B.json"},
                    SaveIntegrityIssue{SaveIntegrityIssueType::AllSlotsInvalid, "InventorySave.json"}));
    run.Inventory().AddAmount("item.coins", 5);
    run.SaveAll();
    // With no readable version left to count from, the numbering restarts at 1 in the first slot.
    EXPECT_THAT(Text("InventorySave.json"), HasSubstr("\"SaveSlotVersion\": 1"));
    // The backup outlives the rewrite of the slot it was taken from.
    EXPECT_EQ(Text("InventorySave.json.corrupted"), "{");
}

TEST_F(InventorySaveTest, AnUnchangedInventoryIsNotRewritten) {
    SaveCoinsInTurn({100});
    const auto written = std::filesystem::last_write_time(SavePath("InventorySave.json"));
    SavesRun run(data.Path());
    run.LoadAll();
    run.SaveAll();
    run.SaveAll();
    // Two checks are needed: an unwanted write could create slot B, or it could replace slot A in
    // place, which only the file time would reveal.
    EXPECT_FALSE(std::filesystem::exists(SavePath("InventorySave.B.json")));
    EXPECT_EQ(std::filesystem::last_write_time(SavePath("InventorySave.json")), written);

    // A change is written once, and the inventory is clean again.
    run.Inventory().RemoveAmount("item.coins", 30);
    run.SaveAll();
    // If the first save had left the inventory dirty, this one would write version 3 over slot A
    // and the last check below would fail.
    run.SaveAll();
    EXPECT_THAT(Text("InventorySave.B.json"), HasSubstr("\"Amount\": 70"));
    EXPECT_THAT(Text("InventorySave.B.json"), HasSubstr("\"SaveSlotVersion\": 2"));
    EXPECT_THAT(Text("InventorySave.json"), HasSubstr("\"SaveSlotVersion\": 1"));
}

TEST_F(InventorySaveTest, AFailedWriteKeepsTheInventoryDirtyForTheNextSave) {
    SavesRun run(data.Path());
    run.LoadAll();
    run.Inventory().AddAmount("item.coins", 40);
    // Makes the rename step of a write fail, so the new text never takes the place of the save
    // file.
    run.platform->Files().SetFault(FileStep::Rename, true);
    run.SaveAll();
    EXPECT_TRUE(run.Inventory().IsDirty());
    // Contains rather than ElementsAre, because the fault hits the files of other handlers in the
    // same save as well.
    EXPECT_THAT(run.Issues(),
                Contains(SaveIntegrityIssue{SaveIntegrityIssueType::SaveFailed, "InventorySave.json"}));
    run.platform->Files().ClearFaults();
    // Nothing has changed since the failure, so it is the dirty flag alone that brings about this
    // second attempt.
    run.SaveAll();
    EXPECT_FALSE(run.Inventory().IsDirty());
    // The retry lands in the first slot, so the failed attempt did not use up a slot.
    EXPECT_THAT(Text("InventorySave.json"), HasSubstr("\"Amount\": 40"));
}

// A catalogue that names an item twice is an authoring error: the load fails, and the file it could not take
// in is kept as it was for a build with a sound catalogue.
TEST(InventorySaveLoadHandlerTest, ACatalogueThatRepeatsAGuidFailsTheLoadAndKeepsTheFile) {
    TempFolder catalogue;
    std::filesystem::create_directories(catalogue.Path("items"));
    std::filesystem::create_directories(catalogue.Path("inventory"));
    std::ofstream(catalogue.Path("items/coins.json")) << R"({"guid": "item.coins"})";
    std::ofstream(catalogue.Path("items/gems.json")) << R"({"guid": "item.gems"})";
    std::ofstream(catalogue.Path("inventory/inventory.json"))
        << R"({"guid": "inventory.repeated", "inventoryItems": ["item.coins", "item.gems", "item.coins"]})";
    // The kinds must be registered before the database loads, as it builds its definitions from
    // them.
    KindRegistry kinds;
    RegisterContentKinds(kinds);
    ContentDatabase content(kinds);
    // The database itself accepts the repeated entry; it comes to light only when the handler
    // loads the inventory.
    ASSERT_TRUE(content.Load(catalogue.Path())) << ToString(content.Errors());

    log::Capture logged;
    SaveFolder save;
    const std::string written =
        R"({"Items": {"item.gems": {"Guid": "item.gems", "Amount": 9}}, "SaveSlotVersion": 3})";
    save.Put("InventorySave.json", written);
    InventorySystem inventory;
    InventorySaveLoadHandler handler(save.store, inventory,
                                     *content.Find<InventoryCollection>("inventory.repeated"));
    const SaveLoadHandlerList handlers{{&handler}};
    FileSaveLoadService service(save.store, save.issues, handlers);
    // The entries are taken in catalogue order: coins with 0, since the file has none, then gems
    // with 9, then coins again, which ends the load. The failure becomes a reported issue and does
    // not leave LoadAll as an exception.
    service.LoadAll();
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), 0);
    EXPECT_EQ(inventory.GetItem("item.gems")->Amount(), 9) << "the items before the repetition are loaded";
    EXPECT_THAT(save.issues.TakePending(),
                ElementsAre(SaveIntegrityIssue{SaveIntegrityIssueType::LoadFailed, "InventorySave.json"}));
    // Makes the inventory dirty, so the unchanged file below is due to the failed load and not to
    // a lack of changes.
    inventory.AddAmount("item.gems", 1);
    service.SaveAll();
    EXPECT_EQ(save.Text("InventorySave.json"), written);
    EXPECT_FALSE(save.Has("InventorySave.B.json"));
}

}  // namespace
}  // namespace quorvane::test
