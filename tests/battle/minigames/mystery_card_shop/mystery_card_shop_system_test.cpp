/*
 * Checks the shop from opening a visit to claiming what was bought. A visit starts with five
 * face-down slots; a card is drawn when its slot is turned up, first from the first-time sequence
 * and then from the cards the stage allows. Buying marks the slot and spends a shop card, while
 * the upgrade itself is applied only by the claim at the end of the visit. Most tests go through
 * Buy and CloseVisit of ShopWorld, which keep these steps in order. The count of first-time cards
 * used lives in runtimeData and so outlasts a visit.
 */
#include "shop_world.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A null entry is a slot without a card and becomes "none", which keeps the positions in line with
// the slots.
std::vector<std::string> Names(const std::vector<const AddBuildingUpgrade*>& cards) {
    std::vector<std::string> names;
    for (const AddBuildingUpgrade* card : cards)
        names.push_back(card != nullptr ? card->Guid() : "none");
    return names;
}

TEST(MysteryCardShopConfig, TheStageAndTheCohortChooseTheEntriesAndARepeatedCardComesTwice) {
    ShopWorld world(ShopConfig({}, {{0, {"a", "b"}}, {2, {"c"}}, {1, {"d", "a"}, true}}));
    struct Case {
        int stage;
        bool cohortB;
        std::vector<std::string> cards;
    };
    // An entry counts once the stage reaches its required stage, and the cards follow the order of
    // the config. At stage 1 cohort B gets a, b and then d, a, with the second a kept; other
    // players skip that entry.
    for (const Case& c : std::vector<Case>{{0, false, {"a", "b"}},
                                           {0, true, {"a", "b"}},
                                           {1, false, {"a", "b"}},
                                           {1, true, {"a", "b", "d", "a"}},
                                           {2, false, {"a", "b", "c"}}})
        EXPECT_THAT(Names(world.Config().GetPreferredCardsForStage(c.stage, c.cohortB)),
                    ElementsAreArray(c.cards))
            << "stage " << c.stage << (c.cohortB ? " cohort B" : "");
}

TEST(MysteryCardShopSystem, AVisitKeepsAtMostFourShopCardsAndStartsFaceDown) {
    // Six held shop cards are cut to four when the visit opens, while three stay three. With none
    // held the five slots are still there, but nothing can be bought.
    for (const auto& [held, kept] : std::vector<std::pair<int, int>>{{6, 4}, {3, 3}, {0, 0}}) {
        ShopWorld world(ShopConfig({}, {{0, {"a", "b", "c", "d", "e", "f"}}}));
        world.GiveShopCards(held);
        world.system->GenerateCardsIfNeeded();
        EXPECT_EQ(world.ShopCards(), kept) << held << " held";
        EXPECT_THAT(Names(world.system->GeneratedCards()),
                    ElementsAre("none", "none", "none", "none", "none"));
        EXPECT_EQ(world.system->CanPurchaseAny(), kept > 0);
    }
    // A running visit is left alone, its clamp included.
    ShopWorld world(ShopConfig({}, {{0, {"a", "b", "c", "d", "e", "f"}}}));
    world.GiveShopCards(1);
    world.Buy({2});
    world.GiveShopCards(5);
    // The one shop card went on slot 2 and five more came during the visit. A second opening would
    // cut them to four and forget the purchase, so this call must do nothing.
    world.system->GenerateCardsIfNeeded();
    EXPECT_EQ(world.ShopCards(), 5);
    EXPECT_TRUE(world.system->IsPurchased(2));
}

TEST(MysteryCardShopSystem, TheFirstTimeCardsRunAcrossVisitsAndEndAtMinusOne) {
    ShopWorld world(ShopConfig({"f", "g", "h"}, {{0, {"a", "b", "c", "d", "e"}}}));
    EXPECT_TRUE(world.system->IsFirstTimeShop());
    world.GiveShopCards(2);
    // The sequence follows the order in which slots are turned up, not their numbers: slot 0 gets
    // f and slot 3 gets g.
    EXPECT_THAT(world.Buy({0, 3}), ElementsAre("f", "g"));
    EXPECT_EQ(world.runtimeData.PredefinedCardsUsed(), 2);
    world.CloseVisit();
    world.GiveShopCards(2);
    const std::vector<std::string> second = world.Buy({4, 1});
    // Slot 4 is turned up first and takes h, the last of the sequence. The count then becomes -1
    // instead of 3, which marks the sequence as finished for good.
    EXPECT_EQ(second[0], "h");
    EXPECT_EQ(world.runtimeData.PredefinedCardsUsed(), -1);
    EXPECT_FALSE(world.system->IsFirstTimeShop());
    // After the sequence, the stage's cards.
    EXPECT_THAT((std::vector<std::string>{"a", "b", "c", "d", "e"}), ::testing::Contains(second[1]));
}

TEST(MysteryCardShopSystem, AnEmptyFirstTimeListNeverHandsOneOut) {
    ShopWorld world(ShopConfig({}, {{0, {"a", "b", "c"}}}));
    world.GiveShopCards(3);
    EXPECT_THAT(world.Buy({0, 1, 2}), UnorderedElementsAre("a", "b", "c"));
    // The count stays at 0 here, since no card of the sequence was ever handed out; -1 comes only
    // from using one up.
    EXPECT_EQ(world.runtimeData.PredefinedCardsUsed(), 0);
}

TEST(MysteryCardShopSystem, LockedCardsComeFirstWhileMoreThanTheThresholdAreUnseen) {
    // d weighs a thousand times the others: once the locked pool falls to the threshold it wins.
    ShopWorld world(ShopConfig({}, {{0, {"a", "b", "c", "d"}}}));
    // With the default threshold of 2, three unseen locked cards are more than the threshold, so
    // the first draw is limited to them. That leaves two, which is not more than 2, and the second
    // draw is open to d as well.
    world.unitCards.locked = {"a", "b", "c"};
    world.definitions.Get<AddBuildingUpgrade>("d").SetWeightOverride(1000);
    world.GiveShopCards(2);
    const std::vector<std::string> bought = world.Buy({0, 1});
    EXPECT_THAT((std::vector<std::string>{"a", "b", "c"}), ::testing::Contains(bought[0]));
    EXPECT_EQ(bought[1], "d");
    world.definitions.Get<AddBuildingUpgrade>("d").ClearWeightOverride();
}

TEST(MysteryCardShopSystem, AVisitNeverShowsACardTwiceAndANewVisitStartsAfresh) {
    ShopWorld world(ShopConfig({}, {{0, {"a", "b", "c", "d", "e"}}}));
    world.GiveShopCards(4);
    std::vector<std::string> first = world.Buy({0, 1, 2, 3});
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 4u);
    EXPECT_TRUE(world.system->HasUnseenCards());
    // Four of the five cards were bought, so the reroll can only give the fifth. The lambda looks
    // up which name that is, as the draw order is random.
    EXPECT_EQ(world.system->RerollCardAtIndex(1)->Guid(), [&] {
        for (const char* name : {"a", "b", "c", "d", "e"})
            if (std::find(first.begin(), first.end(), name) == first.end())
                return std::string(name);
        return std::string();
    }());
    EXPECT_FALSE(world.system->HasUnseenCards());
    // Nothing left for a reroll: the slot keeps its card.
    const AddBuildingUpgrade* kept = world.system->GeneratedCards()[2];
    // The card that slot 1 gave up still counts as seen, so it does not return to the draw for
    // slot 2.
    EXPECT_EQ(world.system->RerollCardAtIndex(2), nullptr);
    EXPECT_EQ(world.system->GeneratedCards()[2], kept);
    world.CloseVisit();
    EXPECT_FALSE(world.system->HasGeneratedCards());
    EXPECT_TRUE(world.system->HasUnseenCards());
}

TEST(MysteryCardShopSystem, RefusedPurchasesSpendNothing) {
    ShopWorld world(ShopConfig({}, {{0, {"a", "b", "c", "d", "e"}}}));
    world.GiveShopCards(2);
    world.system->GenerateCardsIfNeeded();
    std::vector<int> purchased;
    Connection watch = world.system->OnCardPurchased.Connect([&](int index) { purchased.push_back(index); });
    // The slots run from 0 to 4, so these are the nearest indices outside on either side.
    for (int index : {-1, 5})
        EXPECT_FALSE(world.system->CanPurchase(index));
    EXPECT_EQ(world.system->GenerateCardAtIndex(5), nullptr);
    world.system->Purchase(5);
    world.Buy({1});
    // Slot 1 is bought already, so the second attempt costs nothing and one of the two shop cards
    // remains.
    world.Buy({1});
    EXPECT_EQ(world.ShopCards(), 1);
    world.Buy({2});
    // Slot 2 took the last shop card, so slot 3 can be turned up but not paid for.
    world.Buy({3});
    EXPECT_EQ(world.ShopCards(), 0);
    EXPECT_FALSE(world.system->IsPurchased(3));
    EXPECT_THAT(purchased, ElementsAre(1, 2));
    // The video card costs nothing, raises nothing, and only once.
    world.system->PurchaseRvCard(1);
    world.system->PurchaseRvCard(4);
    EXPECT_TRUE(world.system->IsPurchased(4));
    EXPECT_THAT(purchased, ElementsAre(1, 2));
    EXPECT_THAT(world.system->PurchasedIndices(), ElementsAre(1, 2, 4));
}

TEST(MysteryCardShopSystem, WithNoCardLeftToDrawNoSlotCanBeBoughtAndTheShopCardsStay) {
    ShopWorld world(ShopConfig({"a"}, {{0, {"b"}}}));
    world.GiveShopCards(4);
    // Slot 0 takes the only first-time card and slot 1 the only stage card. Slot 2 gets nothing,
    // and the purchase there is refused although two shop cards are left to pay with.
    EXPECT_THAT(world.Buy({0, 1, 2}), ElementsAre("a", "b", "none"));
    EXPECT_EQ(world.ShopCards(), 2);
    EXPECT_FALSE(world.system->CanDrawCard());
    EXPECT_FALSE(world.system->HasPurchasableSlot());
    EXPECT_FALSE(world.system->IsPurchased(2));
    EXPECT_EQ(world.system->GeneratedCards()[2], nullptr);
    world.CloseVisit();
    EXPECT_THAT(world.claimed, ElementsAre("a", "b"));
    // The next visit draws the stage's cards again.
    EXPECT_THAT(world.Buy({3}), ElementsAre("b"));
}

TEST(MysteryCardShopSystem, TheClaimAppliesTheBoughtCardsInSlotOrderEachWithItsEvent) {
    ShopWorld world(ShopConfig({"d", "c"}, {{0, {"a", "b", "e"}}}));
    world.GiveShopCards(2);
    // Slot 3 is turned up first and gets d, then slot 1 gets c. The claim goes by slot number
    // instead, so c is applied before d.
    world.Buy({3, 1});
    std::vector<int> claimedSlots;
    Connection watch = world.system->OnCardClaimed.Connect([&](int index) { claimedSlots.push_back(index); });
    world.CloseVisit();
    EXPECT_THAT(claimedSlots, ElementsAre(1, 3));
    EXPECT_THAT(world.claimed, ElementsAre("c", "d"));
    EXPECT_THAT(world.system->PurchasedIndices(), IsEmpty());
}

TEST(MysteryCardShopSystem, ACardOutsideTheRunsPoolIsMarked) {
    ShopWorld world(ShopConfig({}, {{0, {"a", "b"}}}));
    world.sources.cards = {&world.definitions.Get<AddBuildingUpgrade>("a")};
    // The run's pool is set up from a alone, while b exists only in the shop's config and the
    // definitions.
    world.upgrades->Initialize();
    EXPECT_FALSE(world.system->IsUpgradeOutsideAvailablePool(world.definitions.Get<AddBuildingUpgrade>("a")));
    EXPECT_TRUE(world.system->IsUpgradeOutsideAvailablePool(world.definitions.Get<AddBuildingUpgrade>("b")));
}

TEST(MysteryCardShopRuntimeData, ASavedIndexBelowMinusOneReadsAsAFinishedSequence) {
    MysteryCardShopRuntimeData data;
    data.SetupData(2);
    EXPECT_EQ(data.PredefinedCardsUsed(), 2);
    data.SetupData(-7);
    EXPECT_EQ(data.PredefinedCardsUsed(), -1);
    EXPECT_TRUE(data.IsFirstTimeCompleted());
}

}  // namespace
}  // namespace quorvane::test
