// The heroes' file over the game's content: what a run changes, the next run finds as it was left.

#include "engine/platform/temp_folder.h"
#include "meta/cards/hero_system.h"
#include "saves_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the list, so a comparison with ElementsAre checks the slots as well as the
// heroes. Entries must not be null.
std::vector<std::string> Guids(const std::vector<HeroItem*>& heroes) {
    std::vector<std::string> guids;
    for (const HeroItem* hero : heroes)
        guids.push_back(hero->Data().Guid());
    return guids;
}

TEST(HeroSaveTest, LevelsFlagsSlotsAndPendingUnlocksSurviveARestart) {
    TempFolder data;
    {
        // The inner scope ends this run before the next one opens the same folder, so only the
        // files connect the two.
        SavesRun run(data.Path());
        run.LoadAll();
        HeroSystem& heroes = run.Get<HeroSystem>();
        // Follows the load, so that default unlocks are applied on top of whatever the file held.
        heroes.Initialize();
        HeroItem& knight = *heroes.GetItemByGuid("hero.knight");
        HeroItem& mage = *heroes.GetItemByGuid("hero.mage");
        heroes.UnlockItem("hero.mage");
        heroes.OverrideLevel(mage, 4);
        // The mage takes slot 0 and the knight slot 1, so the expected order below is mage, then
        // knight.
        heroes.ActivateSelectedHero(mage, 0);
        heroes.ActivateSelectedHero(knight, 1);
        heroes.AddPendingUnlockItem(*heroes.GetItemByGuid("hero.shaman"));
        heroes.AddPendingUnlockItem(*heroes.GetItemByGuid("hero.viking"));
        run.SaveAll();
    }
    SavesRun run(data.Path());
    run.LoadAll();
    HeroSystem& heroes = run.Get<HeroSystem>();
    // A load that marked the collection dirty would cause a rewrite at the next save of every
    // session.
    EXPECT_FALSE(heroes.IsDirty()) << "a load leaves the collection unchanged";
    const HeroItem& mage = *heroes.GetItemByGuid("hero.mage");
    EXPECT_EQ(mage.Level(), 4);
    EXPECT_TRUE(mage.IsUnlocked());
    EXPECT_TRUE(mage.IsNew());
    // Unlocking during a run leaves the reward uncollected, while a hero unlocked by default
    // counts as collected from the start.
    EXPECT_FALSE(mage.IsRewardCollected());
    EXPECT_TRUE(heroes.GetItemByGuid("hero.ranger")->IsRewardCollected()) << "unlocked by default";
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("hero.mage", "hero.knight"));
    EXPECT_TRUE(mage.IsActive());
    EXPECT_FALSE(heroes.GetItemByGuid("hero.ranger")->IsActive());
    std::vector<std::string> pending;
    for (const HeroItemData* hero : heroes.PendingUnlockItems())
        pending.push_back(hero->Guid());
    EXPECT_THAT(pending, ElementsAre("hero.shaman", "hero.viking"));
    EXPECT_THAT(run.Issues(), IsEmpty());
}

TEST(HeroSaveTest, GuidsThatAreNoLongerHeroesOrSavedTwiceAreSkippedAndTheSlotsCloseUp) {
    TempFolder data;
    // An output stream does not create folders, and no run has made this one yet.
    std::filesystem::create_directories(data.Path("Saves"));
    std::ofstream(data.Path("Saves/HeroSave.json")) << R"({"SaveSlotVersion": 1,
        "Items": {"hero.gone": {"Level": 2, "IsUnlocked": true}, "hero.mage": {"Level": 1, "IsUnlocked": true}},
        "ActiveHeroGuids": ["hero.gone", "hero.mage", "hero.mage"],
        "PendingUnlockGuids": ["hero.gone", "hero.king"]})";
    SavesRun run(data.Path());
    run.LoadAll();
    HeroSystem& heroes = run.Get<HeroSystem>();
    // Of the three saved entries the first is unknown and the third repeats the second, so one
    // slot stays filled, with no gap where the unknown guid stood.
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("hero.mage"));
    EXPECT_TRUE(heroes.GetItemByGuid("hero.mage")->IsActive());
    // Stops the test here if the list is empty, before the next line indexes into it.
    ASSERT_EQ(heroes.PendingUnlockItems().size(), 1u);
    EXPECT_EQ(heroes.PendingUnlockItems()[0]->Guid(), "hero.king");
    EXPECT_EQ(heroes.Items().size(), 8u) << "one hero per definition, none for the unknown guid";
}

TEST(HeroSaveTest, AFreshInstallWritesTheDefaultUnlocksAtTheFirstSaveAndAnUnchangedOneWritesNothing) {
    TempFolder data;
    {
        SavesRun run(data.Path());
        run.LoadAll();
        run.Get<HeroSystem>().Initialize();
        // Applying the default unlocks counts as a change, which is why the first save writes a
        // file although the player has done nothing.
        EXPECT_TRUE(run.Get<HeroSystem>().IsDirty());
        run.SaveAll();
    }
    const std::string file = data.Path("Saves/HeroSave.json");
    ASSERT_TRUE(std::filesystem::exists(file));
    const Json saved = Json::parse(std::ifstream(file));
    EXPECT_TRUE(saved["Items"]["hero.knight"]["IsUnlocked"].get<bool>());
    // Locked heroes are written as well, with their flag false.
    EXPECT_FALSE(saved["Items"]["hero.mage"]["IsUnlocked"].get<bool>());

    SavesRun run(data.Path());
    run.LoadAll();
    // The unlocks are already in the loaded file, so this second call changes nothing and the
    // collection stays clean.
    run.Get<HeroSystem>().Initialize();
    run.SaveAll();
    // A second write would have gone to slot B, so its absence proves that none took place.
    EXPECT_FALSE(std::filesystem::exists(data.Path("Saves/HeroSave.B.json"))) << "nothing changed";
}

}  // namespace
}  // namespace quorvane::test
