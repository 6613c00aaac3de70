// The unit cards' file over the unit card system: what a start needs comes back, and only a changed
// collection is written.

#include "app/saves/unit_card_save_load_handler.h"
#include "core/saves/test_save.h"
#include "meta/cards/card_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::IsEmpty;

// Goes through one file's whole life: a hand-written save is loaded, saved unchanged, saved after
// a change, and then loaded into a second world.
TEST(UnitCardSaveTest, EveryCardComesBackAsItWasSavedAndSavedGuidsThatAreNoCardsAreDropped) {
    // Both runs first: every temporary folder of a test is the same folder, made empty when made.
    CardWorld world;
    // Stays untouched until the second handler loads into it, so whatever it holds at the end came
    // from the files.
    CardWorld restarted;
    SaveFolder save;
    // Each entry is a case of its own: s1 sets every field, gone has no definition, c1 leaves
    // fields out and has a null list, and the pending list mixes a real card with a missing one.
    save.Put(
        "UnitCards.json",
        R"({"SaveSlotVersion": 1, "Items": {"unit_card.s1": {"Level": 2, "IsUnlocked": true, "IsNew": true,
                                                               "IsNewGameplay": true, "IsRewardCollected": false,
                                                               "NewRuneGuids": ["rune.fire"]},
                                              "unit_card.gone": {"Level": 4, "IsUnlocked": true},
                                              "unit_card.c1": {"Level": 1, "IsUnlocked": true, "NewRuneGuids": null}},
                                    "PendingUnlockGuids": ["unit_card.t1", "unit_card.gone"]})");
    UnitCardSaveLoadHandler handler(save.store, world.cards, world.config);
    handler.Load();
    EXPECT_EQ(world.cards.Items().size(), 9u) << "one card per definition";
    const UnitCardItem& s1 = world.Card("s1");
    EXPECT_EQ(s1.Level(), 2);
    EXPECT_TRUE(s1.IsUnlocked() && s1.IsNew() && s1.IsNewGameplay() && !s1.IsRewardCollected());
    EXPECT_EQ(s1.NewRuneGuids(), std::vector<std::string>{"rune.fire"});
    EXPECT_THAT(world.Card("c1").NewRuneGuids(), IsEmpty()) << "null reads as none";
    ASSERT_EQ(world.cards.PendingUnlockItems().size(), 1u);
    EXPECT_EQ(world.cards.PendingUnlockItems()[0]->Guid(), "unit_card.t1");
    // Dropping a guid that is no longer a card is normal loading and is not logged as a damaged
    // save.
    EXPECT_THAT(save.issues.TakePending(), IsEmpty());

    handler.Save();
    EXPECT_THAT(save.Text("UnitCards.json"), ::testing::HasSubstr("unit_card.gone")) << "nothing changed yet";
    world.Start(true);
    // This marks the collection as changed, so the next Save writes where the one before did not.
    world.cards.ClearIsNewGameplay(world.Card("s1"));
    handler.Save();
    // The changed save goes to the other slot and leaves the loaded file as it was, so the text
    // has to be read from the B file.
    const std::string written = save.Text("UnitCards.B.json");
    EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr("unit_card.gone")));

    UnitCardSaveLoadHandler again(save.store, restarted.cards, restarted.config);
    again.Load();
    // The hand-written file has this flag set to true, so false proves that the newer slot was the
    // one loaded.
    EXPECT_FALSE(restarted.Card("s1").IsNewGameplay());
    EXPECT_FALSE(restarted.Card("s1").IsNew()) << "played in a run";
    EXPECT_EQ(restarted.Card("s1").Level(), 2);
    EXPECT_TRUE(restarted.Card("c2").IsUnlocked()) << "unlocked by default at the first start";
    // The one left is t1. The missing card was dropped at the first load and did not come back
    // through the save.
    EXPECT_EQ(restarted.cards.PendingUnlockItems().size(), 1u);
}

}  // namespace
}  // namespace quorvane::test
