// The hero slots, their automatic filling, the cohort's table and runes, and what the sheet reads.

#include "hero_world.h"
#include "meta/cards/hero_auto_select_system.h"
#include "meta/cards/hero_modifier_resolver.h"
#include "meta/cards/hero_stat_collectibles.h"
#include "meta/stats/player_stat_modifiers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class HeroSystemTest : public ::testing::Test, public HeroWorld {
  protected:
    // All three events share one log so that a test can check their order. Call it after any setup
    // whose events should not be counted.
    void Listen() {
        _connections += heroes.OnActiveHeroesChanged.Connect([this] { log.push_back("active"); });
        _connections += heroes.OnItemLevelChanged.Connect([this](HeroItem&) { log.push_back("level"); });
        _connections += heroes.OnSelectingCanceled.Connect([this] { log.push_back("canceled"); });
    }

    std::vector<std::string> log;

  private:
    Connections _connections;
};

TEST_F(HeroSystemTest, AFreshProfilePutsTheDefaultHeroesIntoTheFirstSlots) {
    // Must exist before Initialize, as it reacts to the default unlocks raised there.
    HeroAutoSelectSystem autoSelect(heroes, content.Config());
    Listen();
    heroes.Initialize();
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("a", "b"));
    EXPECT_TRUE(Hero("a").IsActive());
    EXPECT_TRUE(Hero("b").IsActive());
    // One pair for each placed hero, a and then b. Every placement also cancels the selection,
    // even though none was open.
    EXPECT_THAT(log, ElementsAre("active", "canceled", "active", "canceled"));
}

TEST_F(HeroSystemTest, ASavedArrangementIsNotOverwritten) {
    // Loaded before Initialize, as a save would be. Slots are still free when a gets unlocked, but
    // an existing arrangement keeps the automatic placement from adding it.
    heroes.LoadActiveHeroes({&Hero("b")});
    HeroAutoSelectSystem autoSelect(heroes, content.Config());
    heroes.Initialize();
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("b"));
}

TEST_F(HeroSystemTest, AHeroReplacesTheOneInItsSlotOrFillsTheFirstFreeOne) {
    heroes.Initialize();
    heroes.UnlockItem("hero.c");
    heroes.ActivateSelectedHero(Hero("a"), 0);
    heroes.ActivateSelectedHero(Hero("b"), 1);
    // Slot 1 already holds b, so c takes its place and b becomes inactive. The list closes up to a
    // and c, and the third slot stays empty.
    heroes.ActivateSelectedHero(Hero("c"), 1);
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("a", "c"));
    EXPECT_FALSE(Hero("b").IsActive());
    EXPECT_EQ(heroes.GetItemBySlot(2), nullptr);

    heroes.OverrideActiveHeroes({&Hero("a")});
    // Only the first slot is taken now. Although slot 2 is asked for, b goes into the first free
    // one and no gap is left behind a.
    heroes.ActivateSelectedHero(Hero("b"), 2);
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("a", "b"));
    EXPECT_FALSE(Hero("c").IsActive());
}

TEST_F(HeroSystemTest, TheSelectionFlowEndsWithEveryActivation) {
    heroes.Initialize();
    heroes.SelectHeroForSlot(2);
    EXPECT_TRUE(heroes.IsSelectingHero());
    EXPECT_EQ(heroes.SelectedSlot(), 2);
    heroes.SelectSlotForHero(Hero("b"));
    EXPECT_EQ(heroes.SelectedHero(), &Hero("b"));
    heroes.ClearDirty();
    // The slot is read as an argument, before the call runs, because the activation itself clears
    // the selected hero and ends the selecting state.
    heroes.ActivateSelectedHero(Hero("b"), heroes.SelectedSlot());
    EXPECT_FALSE(heroes.IsSelectingHero());
    EXPECT_EQ(heroes.SelectedHero(), nullptr);
    EXPECT_TRUE(heroes.IsDirty());
}

TEST_F(HeroSystemTest, WithAllSlotsFullTheAutomaticPlacementStopsForGood) {
    HeroAutoSelectSystem autoSelect(heroes, content.Config());
    heroes.Initialize();
    heroes.UnlockItem("hero.c");
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("a", "b", "c"));
    // The three slots hold a, b and c, so d finds no room, and that ends the automatic placement.
    // Emptying two slots afterwards does not restart it, which is why e is not placed.
    heroes.UnlockItem("hero.d");
    heroes.OverrideActiveHeroes({&Hero("a")});
    heroes.UnlockItem("hero.e");
    EXPECT_THAT(Guids(heroes.ActiveHeroes()), ElementsAre("a"))
        << "the first unlock into full slots ended it";
}

TEST_F(HeroSystemTest, AnActiveHerosLevelUpRaisesTheSlotsChangeFirst) {
    heroes.Initialize();
    heroes.SetIsUpgradeUnlocked(true);
    // Without a HeroAutoSelectSystem, Initialize leaves the slots empty, so a is active and b is
    // only unlocked. That is why a logs "active" and "level" while b logs "level" alone.
    heroes.ActivateSelectedHero(Hero("a"), 0);
    inventory.AddAmount("item.coins", 1000);
    Listen();
    ASSERT_TRUE(heroes.LevelUp(Hero("a")));
    ASSERT_TRUE(heroes.LevelUp(Hero("b")));
    EXPECT_THAT(log, ElementsAre("active", "level", "level"));
}

TEST_F(HeroSystemTest, HeroesLevelOnlyOnceTheUpgradeFeatureIsOn) {
    heroes.Initialize();
    inventory.AddAmount("item.coins", 1000);
    // The 1000 coins cover the first level's 100, so only the feature switch can be refusing here.
    EXPECT_FALSE(heroes.CanUpgrade(Hero("a")));
    heroes.SetIsUpgradeUnlocked(true);
    EXPECT_TRUE(heroes.CanUpgrade(Hero("a")));
}

TEST_F(HeroSystemTest, TheModifiersCohortChangesMaximumAndPriceAtOnce) {
    heroes.Initialize();
    HeroItem& a = Hero("a");
    EXPECT_EQ(heroes.GetMaxLevel(a), 3);
    EXPECT_EQ(heroes.GetLevelUpPriceList(a)[0].amount, 100);
    // Switches to the level_up.cohort table given to HeroSystem. The maximum and the price are
    // looked up on each call, so neither a new Initialize nor a reload is needed.
    SetCohortB();
    EXPECT_EQ(heroes.GetMaxLevel(a), 1);
    const Price price = heroes.GetLevelUpPriceList(a);
    ASSERT_EQ(price.size(), 2u);
    EXPECT_EQ(price[0].amount, 50);
    EXPECT_EQ(price[1].Item()->Guid(), "item.tome");
    // Level 2 lies above this table's maximum of 1 and still counts as the maximum. The comparison
    // has to be "at least" and not "equal", or a hero levelled under the longer table could go on
    // levelling.
    heroes.OverrideLevel(a, 2);
    EXPECT_TRUE(heroes.IsMaxLevel(a));
}

TEST_F(HeroSystemTest, OutsideTheModifiersCohortALegacySetReplacesTheHerosRunes) {
    HeroModifierResolver resolver(variants);
    const HeroItemData& a = Hero("a").Data();
    ASSERT_EQ(resolver.GetModifiers(a).size(), 1u);
    EXPECT_NE(dynamic_cast<const PlayerAddStatModifier*>(resolver.GetModifiers(a)[0]), nullptr);
    EXPECT_EQ(resolver.GetModifiers(Hero("b").Data()).size(), 0u) << "no legacy set: its own, none";
    SetCohortB();
    // In the cohort the hero's own three runes apply, in place of the single one from the legacy
    // set.
    EXPECT_EQ(resolver.GetModifiers(a).size(), 3u);
    // Requirements [0, 2, 1]: at level 1 the third waits for the second.
    EXPECT_EQ(resolver.GetUnlockedModifiers(a, 1).size(), 1u);
    // Level 2 opens the second rune and with it the third, whose own requirement of 1 was already
    // met. The count therefore goes from 1 to 3 in a single level.
    EXPECT_EQ(resolver.GetUnlockedModifiers(a, 2).size(), 3u);
}

TEST_F(HeroSystemTest, TheSheetReadsEveryActiveHeroAtItsLevel) {
    HeroModifierResolver resolver(variants);
    HeroStatCollectibles sheet(heroes, resolver);
    int changes = 0;
    Connection counted = sheet.OnCollectiblesChanged().Connect([&] { ++changes; });
    heroes.Initialize();
    heroes.ActivateSelectedHero(Hero("a"), 0);
    heroes.OverrideLevel(Hero("a"), 2);
    // Activating a and overriding its level make up the two changes. The default unlocks fill no
    // slot here, so Initialize adds none.
    EXPECT_EQ(changes, 2);
    const std::vector<HeroStats> stats = sheet.ActiveHeroes();
    // b is unlocked too but stands in no slot, so the sheet leaves it out.
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_THAT(stats[0].unitStatMultipliers, ElementsAre(Pair(UnitStatType::DAMAGE, 0.2f)));
    EXPECT_EQ(stats[0].modifiers.size(), 1u) << "the legacy set's one rune, unlocked from level 0";
    ASSERT_EQ(stats[0].cards.size(), 1u);
    EXPECT_FALSE(stats[0].cards[0].unlocked) << "no unit card collection answers for it";
}

TEST_F(HeroSystemTest, AttachedCardsFollowTheCohortsReplacements) {
    const HeroItemData& a = Hero("a").Data();
    const auto& spear = *content.database.Find<UnitCardItemData>("card.spear");
    const auto& bow = *content.database.Find<UnitCardItemData>("card.bow");
    // The first argument is the card to replace and the second is its replacement. The call works
    // on a const definition, so the replacement is an override kept beside the authored list, and
    // clearing it brings the spear back.
    a.ReplaceAttachedUnitCard(bow, spear);
    EXPECT_THAT(a.AttachedUnitCards(), ElementsAre(&spear)) << "a card that is not attached changes nothing";
    a.ReplaceAttachedUnitCard(spear, bow);
    EXPECT_THAT(a.AttachedUnitCards(), ElementsAre(&bow));
    a.ClearAttachedUnitCardsOverride();
    EXPECT_THAT(a.AttachedUnitCards(), ElementsAre(&spear));
}

TEST_F(HeroSystemTest, AnUnlockRewardIsPaidOnceAndTheClaimIsSaved) {
    heroes.Initialize();
    EXPECT_FALSE(heroes.ClaimUnlockReward(Hero("a"))) << "unlocked by default: no reward";
    heroes.UnlockItem("hero.c");
    heroes.ClearDirty();
    EXPECT_TRUE(heroes.ClaimUnlockReward(Hero("c")));
    EXPECT_FALSE(heroes.ClaimUnlockReward(Hero("c")));
    // 50 coins is a single payment; had the second claim paid as well, there would be 100.
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), 50);
    EXPECT_TRUE(Hero("c").IsRewardCollected());
    EXPECT_TRUE(heroes.IsDirty());
}

TEST_F(HeroSystemTest, AGrantedHeroRewardQueuesTheHero) {
    heroes.Initialize();
    EXPECT_TRUE(heroes.HasHero("hero.c"));
    // card.spear is a real record in this content but not a hero, so the answer depends on the
    // hero collection. Being locked does not matter: hero.c is found.
    EXPECT_FALSE(heroes.HasHero("card.spear"));
    heroes.AddPendingUnlock("hero.c");
    // a is already unlocked and is therefore not queued, which leaves c as the only entry.
    heroes.AddPendingUnlock("hero.a");
    ASSERT_EQ(heroes.PendingUnlockItems().size(), 1u);
    EXPECT_EQ(heroes.PendingUnlockItems()[0]->Guid(), "hero.c");
}

TEST_F(HeroSystemTest, TheLockedHerosTextIsFoundByItsItem) {
    EXPECT_EQ(*content.Config().GetUnlockItemDescriptionFormat(*Hero("g").Data().UnlockInventoryItem()),
              "{0}/{1} keys");
    // a's own record is no unlock item with a text, so the lookup returns null. Callers have to
    // test the pointer before they read the format.
    EXPECT_EQ(content.Config().GetUnlockItemDescriptionFormat(Hero("a").Data()), nullptr);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

// The definitions as the collection reads them from content.
TEST(HeroDefinitionsTest, ARarityOverridePricesAndCapsTheCardAsThatRarity) {
    HeroWorld world;
    HeroItem& c = world.Hero("c");
    EXPECT_EQ(world.heroes.GetMaxLevel(c), 5) << "RARE";
    // Set on the definition and picked up by the next lookup: the maximum falls from 5 to 3 and
    // the first level costs the COMMON 100 coins. The world is local to this test, so the override
    // cannot reach another one.
    c.Data().SetRarityOverride(RarityType::COMMON);
    EXPECT_EQ(world.heroes.GetMaxLevel(c), 3);
    EXPECT_EQ(world.heroes.GetLevelUpPriceList(c)[0].amount, 100);
    c.Data().ClearRarityOverride();
    EXPECT_EQ(world.heroes.GetMaxLevel(c), 5);
}

TEST(HeroDefinitionsTest, CastleStatsTakeTheFirstRowOfAStatAtTheCardsRarityAndLevel) {
    HeroWorld world;
    const OrderedMap<PlayerStatType, float> stats = world.Hero("a").Data().GetPlayerStats(1);
    // Several rows for one stat give one entry with the first matching row's value, and are not
    // added up.
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats.at(PlayerStatType::HEALTH_POINT), 20.0f);
}

TEST(HeroDefinitionsTest, TheCollectionListsByGuidAndByRarity) {
    HeroContent content;
    const HeroCollection& collection = content.Config().Collection();
    // The heroes a to h and the one that never levels.
    EXPECT_EQ(collection.Items().size(), 9u);
    EXPECT_EQ(collection.Items().begin()->first, "hero.a");
    ASSERT_NE(collection.GetItemsByRarity(RarityType::RARE), nullptr);
    EXPECT_EQ(collection.GetItemsByRarity(RarityType::RARE)->size(), 1u);
    // A rarity without heroes gives a null pointer and not an empty list, so a caller has to check
    // before iterating.
    EXPECT_EQ(collection.GetItemsByRarity(RarityType::EPIC), nullptr);
}

}  // namespace
}  // namespace quorvane::test
