// Heroes earned by stage progress and by held items, and the menu's presentation of what is pending.

#include "../stages/stage_world.h"
#include "hero_world.h"
#include "meta/cards/collectible_unlock_presenter.h"
#include "meta/cards/hero_unlock_processors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// HeroWorld is a base class, so its heroes, inventory and lookups are used as plain members in the
// tests.
class UnlockProcessorsTest : public ::testing::Test, public HeroWorld {
  protected:
    // Guids of the waiting heroes in queue order, without the five characters of the "hero."
    // prefix: "hero.d" becomes "d".
    std::vector<std::string> Pending() const {
        std::vector<std::string> names;
        for (const HeroItemData* data : heroes.PendingUnlockItems())
            names.push_back(data->Guid().substr(5));
        return names;
    }
    // Loads a progress that has only the last available stage index set, and then initializes.
    // Tests call it before building a processor, which reads the progress.
    void StartStages(int lastAvailable) {
        stages.System().LoadData(lastAvailable, {}, {}, {}, 0, {}, {}, {});
        stages.System().Initialize();
    }

    StageWorld stages{R"("stage.l0", "stage.l1")"};
};

TEST_F(UnlockProcessorsTest, StagesAlreadyReachedAtStartUpQueueTheirHeroes) {
    StartStages(2);
    // The processor exists before the heroes are initialized, the order used throughout these
    // tests. No stage changes afterwards, so the two heroes come from the progress already made.
    StageHeroUnlockProcessor processor(stages.System(), heroes);
    heroes.Initialize();
    EXPECT_THAT(Pending(), ElementsAre("d", "e"));
}

TEST_F(UnlockProcessorsTest, ARisingStageIndexQueuesTheHeroesOfEveryStageReached) {
    StartStages(0);
    StageHeroUnlockProcessor processor(stages.System(), heroes);
    heroes.Initialize();
    heroes.UnlockItem("hero.d");
    // The index jumps from 0 to 2 in one call, so heroes of the stages passed on the way count as
    // well.
    stages.System().SetAvailableStageIndex(2);
    EXPECT_THAT(Pending(), ElementsAre("e")) << "d is unlocked already, f waits for stage 4";
    stages.System().SetAvailableStageIndex(4);
    // The hero queued earlier is not queued again when the index rises further.
    EXPECT_THAT(Pending(), ElementsAre("e", "f"));
}

TEST_F(UnlockProcessorsTest, HeroesWaitingForOneItemAreQueuedAsEachAmountIsReached) {
    HeroUnlockByInventoryItemProcessor processor(inventory, heroes);
    heroes.Initialize();
    EXPECT_THAT(Pending(), IsEmpty());
    // A total of 15 is enough for the first hero only. The next 5 make 20, which reaches the
    // second one's amount.
    inventory.AddAmount("item.key", 15);
    EXPECT_THAT(Pending(), ElementsAre("g"));
    inventory.AddAmount("item.key", 5);
    EXPECT_THAT(Pending(), ElementsAre("g", "h"));
    heroes.UnlockItem("hero.g");
    heroes.UnlockItem("hero.h");
    // Both heroes are unlocked by now, so a further gain has nobody left to queue.
    inventory.AddAmount("item.key", 5);
    EXPECT_THAT(Pending(), IsEmpty()) << "the item is no longer watched";
}

TEST_F(UnlockProcessorsTest, AnAmountHeldAtStartUpQueuesAtOnce) {
    // The keys are added before the processor exists, so it cannot learn of them from a change and
    // has to look at what is held.
    inventory.AddAmount("item.key", 12);
    HeroUnlockByInventoryItemProcessor processor(inventory, heroes);
    heroes.Initialize();
    EXPECT_THAT(Pending(), ElementsAre("g"));
}

// Stands in for the menu's unlock screen: it notes what would be shown and unlocks nothing by
// itself.
class RecordingPresenter final : public BaseMenuCollectibleUnlockPresenter<HeroItem, HeroItemData> {
  public:
    using BaseMenuCollectibleUnlockPresenter::BaseMenuCollectibleUnlockPresenter;
    std::vector<std::string> shown;

  protected:
    void ShowUnlockingItem(const HeroItemData& data) override { shown.push_back(data.Guid()); }
};

TEST_F(UnlockProcessorsTest, ThePresenterShowsWhatWaitsThenWhatArrivesAndItsCloseUnlocks) {
    heroes.Initialize();
    heroes.AddPendingUnlockItem(Hero("c"));
    heroes.AddPendingUnlockItem(Hero("d"));
    // Two heroes wait before the presenter is built, and a third arrives after it is initialized.
    // All three have to be shown once, in the order they were queued.
    RecordingPresenter presenter(heroes);
    presenter.Initialize();
    heroes.AddPendingUnlockItem(Hero("e"));
    EXPECT_THAT(presenter.shown, ElementsAre("hero.c", "hero.d", "hero.e"));
    // Plays the closing of the screen, which unlocks this hero and takes it out of the queue while
    // the others go on waiting.
    presenter.UnlockItem("hero.c");
    EXPECT_TRUE(Hero("c").IsUnlocked());
    EXPECT_THAT(Pending(), ElementsAre("d", "e"));
    presenter.Dispose();
    heroes.AddPendingUnlockItem(Hero("f"));
    // After Dispose the presenter no longer listens, so the sixth letter's hero is queued without
    // being shown and the count stays at three.
    EXPECT_EQ(presenter.shown.size(), 3u);
}

}  // namespace
}  // namespace quorvane::test
