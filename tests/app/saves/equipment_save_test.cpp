/*
 * Takes the equipment save through real files: one test carries items, the equipped ring and its
 * level over a restart, the other loads a file that names one slot type twice. Each run loads from
 * the folder, changes or reads the equipment system and saves again. The tests then look at the
 * file text and at whether a second slot file appeared, which shows if a save wrote anything.
 */
#include "core/saves/file_save_load_service.h"
#include "core/saves/test_save.h"
#include "engine/base/log.h"
#include "engine/platform/temp_folder.h"
#include "meta/equipment/equipment_item_data.h"
#include "saves_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quorvane::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class EquipmentSaveFileTest : public ::testing::Test {
  protected:
    // A missing file gives an empty string, because nothing can be read from a stream that failed
    // to open.
    std::string Text(const std::string& name) const {
        std::ifstream file(data.Path("Saves/" + name));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(data.Path("Saves/" + name)); }

    // Members are destroyed in reverse order, so the log capture outlasts the folder's removal.
    log::Capture logged;
    TempFolder data;
};

TEST_F(EquipmentSaveFileTest, ItemsSlotsAndLevelsSurviveARestartAndAnUnchangedSetIsNotRewritten) {
    {
        SavesRun run(data.Path());
        ASSERT_TRUE(run.loaded) << ToString(run.content.Errors());
        run.LoadAll();
        EquipmentSystem& equipment = run.Equipment();
        const auto* sword = run.content.Find<EquipmentItemData>("equipment.sword");
        const auto* ring = run.content.Find<EquipmentItemData>("equipment.ruby_ring");
        ASSERT_NE(sword, nullptr);
        ASSERT_NE(ring, nullptr);
        const EquipmentItemPtr worn = equipment.CreateEquipmentItem(*ring, RarityType::EPIC, false);
        // The sword is added first although the ring was created first, so the ring sits at index
        // 1 after the restart.
        equipment.AddItem(equipment.CreateEquipmentItem(*sword, RarityType::RARE, false));
        equipment.AddItem(worn);
        equipment.EquipItem(worn);
        // Levelling up is paid for, so coins and ring material have to be in the inventory before
        // the two calls below.
        run.Inventory().AddAmount("item.coins", 10000);
        run.Inventory().AddAmount("item.material.ring", 100);
        equipment.LevelUp(*worn);
        equipment.LevelUp(*worn);
        run.SaveAll();
        EXPECT_FALSE(equipment.IsDirty());
        EXPECT_THAT(run.Issues(), IsEmpty());
    }
    EXPECT_THAT(Text("EquipmentSave.json"),
                HasSubstr("\"Guid\": \"equipment.sword\",\n      \"Rarity\": 1,"));
    // The level is stored under the slot type, apart from the item entries: two level-ups of the
    // worn ring give type 4 the level 2.
    EXPECT_THAT(Text("EquipmentSave.json"), HasSubstr("\"Type\": 4,\n      \"Level\": 2"));

    SavesRun next(data.Path());
    next.LoadAll();
    const EquipmentSystem& equipment = next.Equipment();
    ASSERT_EQ(equipment.Items().size(), 2u);
    const EquipmentItemPtr ring = equipment.GetEquippedItem(EquipmentType::RING);
    // Compares the pointers, so the equipped ring must be the same object as the one in the item
    // list and not a second one built from the file.
    ASSERT_EQ(ring, equipment.Items()[1]);
    EXPECT_EQ(ring->Rarity(), RarityType::EPIC);
    EXPECT_EQ(ring->Level(), 2);
    EXPECT_EQ(equipment.Items()[0]->Level(), 0);
    EXPECT_FALSE(equipment.IsDirty());
    next.SaveAll();
    // A second write would have gone to the B file, so its absence shows that a clean set skips
    // the save.
    EXPECT_FALSE(Has("EquipmentSave.B.json")) << "nothing changed it";
}

TEST_F(EquipmentSaveFileTest, ASlotTypeSavedTwiceFailsTheLoadAndTheFileIsKept) {
    std::filesystem::create_directories(data.Path("Saves"));
    const std::string written = R"({"Items": [{"Guid": "equipment.helm", "Rarity": 0, "IsEquipped": true}],
        "EquipmentTypeLevels": [{"Type": 2, "Level": 3}, {"Type": 2, "Level": 1}], "SaveSlotVersion": 2})";
    std::ofstream(data.Path("Saves/EquipmentSave.json")) << written;
    SavesRun run(data.Path());
    run.LoadAll();
    EXPECT_THAT(run.Issues(),
                Contains(SaveIntegrityIssue{SaveIntegrityIssueType::LoadFailed, "EquipmentSave.json"}));
    // The first entry for type 2 was applied before the repeated one failed the load, hence level
    // 3 and not 1.
    EXPECT_EQ(run.Equipment().EquipmentTypeLevels().at(EquipmentType::HAT)->Level(), 3);
    // Without this mark an unchanged set would be skipped anyway; with it, the untouched files
    // show that the failed load is what stops the write.
    run.Equipment().SetDirty();
    run.SaveAll();
    EXPECT_EQ(Text("EquipmentSave.json"), written);
    EXPECT_FALSE(Has("EquipmentSave.B.json"));
}

}  // namespace
}  // namespace quorvane::test
