/*
 * Opens the hero and unit card popups and checks what they show, what their buttons do to the
 * hero, card and inventory data, and how earned cards are announced. The fixture builds four
 * popups on one canvas and registers them with the navigation; each test calls Start, gets a popup
 * opened and then reads nodes by path or clicks buttons. The unlock screens are reached in other
 * ways too: through two presenters, a direct SetItem call, and a card tile that plays a rewarded
 * video.
 */
#include "core/analytics/analytics_location.h"
#include "core/analytics/vantor_analytics_events.h"
#include "core/fakes/fake_progress.h"
#include "core/fakes/recording_analytics.h"
#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "meta/cards/hero_modifier_resolver.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/no_tutorials.h"
#include "ui/cards/card_screens_world.h"
#include "ui/cards/menu_card_unlock_presenters.h"
#include "ui/cards/ui_unit_card_control_popup.h"
#include "ui/cards/ui_unit_card_unlock_popup.h"
#include "ui/heroes/hero_views.h"
#include "ui/heroes/ui_hero_control_popup.h"
#include "ui/heroes/ui_hero_unlock_popup.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_rewarded_video_button.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class CardPopups : public CardScreensTest {
  protected:
    // Each popup is registered under its MenuPopup key, since the tests and the presenters reach
    // it through navigation. The popups are kept here as plain pointers that this fixture does not
    // delete.
    CardPopups() {
        heroControl = &BuildHeroControlPopup(
            Canvas(), Systems(), HeroPopupSystems{features, featureConfig, inventory, vantor, modifiers});
        navigation.SetPopup(MenuPopup::HeroControl, *heroControl);
        heroUnlock = &BuildHeroUnlockPopup(Canvas(), Systems());
        navigation.SetPopup(MenuPopup::HeroUnlock, *heroUnlock);
        unitCardControl = &BuildUnitCardControlPopup(Canvas(), Systems(),
                                                     UnitCardPopupSystems{unitCardConfig, inventory, vantor});
        navigation.SetPopup(MenuPopup::UnitCardControl, *unitCardControl);
        unitCardUnlock = &BuildUnitCardUnlockPopup(Canvas(), Systems());
        navigation.SetPopup(MenuPopup::UnitCardUnlock, *unitCardUnlock);
        _tab = heroControl->OnCardsTabActivated().Connect([this] { ++cardsTabActivations; });
    }
    // Paths start below "Frame/Body/" and must name a node that exists and holds a Text, because
    // both lookups are dereferenced directly. Renaming a node in a popup's builder means changing
    // the paths used here.
    Text& HeroText(const std::string& path) {
        return *heroControl->GetNode().Find("Frame/Body/" + path)->GetComponent<Text>();
    }
    Node& HeroNode(const std::string& path) { return *heroControl->GetNode().Find("Frame/Body/" + path); }
    UIButtonClick& HeroButton(const std::string& path) {
        return *HeroNode(path).GetComponent<UIButtonClick>();
    }
    Node& CardNode(const std::string& path) { return *unitCardControl->GetNode().Find("Frame/Body/" + path); }
    void Afford(const Price& price) {
        for (const PriceData& line : price)
            inventory.AddAmount(line.Item()->Guid(), line.amount);
    }

    // Several members are built from the ones above them, such as features from featureConfig,
    // debugger and tutorials, and vantor from sdk and the fakes. Members are constructed in
    // declaration order, so keep each one after what it uses.
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    FeatureUnlockConfig featureConfig;
    test::NoTutorials tutorials;
    FeatureUnlockSystem features{featureConfig, debugger, tutorials};
    RecordingAnalytics sdk;
    AnalyticsUILocationTracker location;
    FakeLevel level;
    FakeStages stages;
    FakeEndless endless;
    VantorAnalyticsEvents vantor{sdk, location, level, stages, endless};
    HeroModifierResolver modifiers{variants};
    UIHeroControlPopup* heroControl = nullptr;
    UIHeroUnlockPopup* heroUnlock = nullptr;
    UIUnitCardControlPopup* unitCardControl = nullptr;
    UIUnitCardUnlockPopup* unitCardUnlock = nullptr;
    int cardsTabActivations = 0;

  private:
    // Last in the class, so it is destroyed first, before the counter that its handler writes
    // through this.
    Connection _tab;
};

TEST_F(CardPopups, BeforeHeroUpgradesUnlockTheHeroPopupOpensOnItsCardsWithoutTheLevelUp) {
    Hero("ranger").SetIsUnlocked(true);
    heroes.LoadActiveHeroes({&Hero("ranger")});
    Start();
    navigation.OpenHeroControlPopup(Hero("ranger"));
    ASSERT_TRUE(heroControl->IsOpen());
    EXPECT_TRUE(heroControl->IsCardsTabActive());
    EXPECT_EQ(cardsTabActivations, 1);
    EXPECT_TRUE(HeroNode("CardsContainer").IsActiveSelf());
    EXPECT_FALSE(HeroNode("UpgradeContainer").IsActiveSelf());
    EXPECT_FALSE(HeroNode("Tabs/Upgrade").IsActiveSelf());
    EXPECT_TRUE(HeroNode("Tabs/UpgradeLocked").IsActiveSelf());
    EXPECT_FALSE(HeroNode("UpgradeContainer/UpgradeButton").IsActiveSelf());
    // Of the ranger's cards r2 is unlocked and t1 waits for a chest; an active hero offers no Select.
    EXPECT_EQ(HeroText("CardsContainer/Unlocked").GetText(), "Unlocked: 1/2");
    EXPECT_FALSE(HeroNode("SelectButton").IsActiveSelf());
    heroControl->ClosePopup();

    // The popup was closed first so that it meets the new upgrade setting as it opens; this time
    // it starts on the upgrade tab. The impression must be the last event recorded, since
    // sdk.Last() looks at no earlier one.
    heroes.SetIsUpgradeUnlocked(true);
    navigation.OpenHeroControlPopup(Hero("ranger"));
    EXPECT_FALSE(heroControl->IsCardsTabActive());
    EXPECT_TRUE(HeroNode("UpgradeContainer/UpgradeButton").IsActiveSelf());
    EXPECT_EQ(sdk.Last()["action"], "impression");
    EXPECT_EQ(sdk.Last()["name"], "hero_upgrade");
}

TEST_F(CardPopups, TheUpgradeButtonBuysALevelAndTheLastLevelShowsMaxWithoutAPrice) {
    heroes.LoadActiveHeroes({&Hero("a")});
    heroes.SetIsUpgradeUnlocked(true);
    Start();
    HeroItem& hero = Hero("a");
    navigation.OpenHeroControlPopup(hero);
    UIButtonClick& upgrade = HeroButton("UpgradeContainer/UpgradeButton");
    EXPECT_FALSE(upgrade.IsActionable());
    Click(upgrade);
    EXPECT_EQ(hero.Level(), 0);

    Afford(heroes.GetLevelUpPriceList(hero));
    heroControl->ClosePopup();
    navigation.OpenHeroControlPopup(hero);
    ASSERT_TRUE(upgrade.IsActionable());
    Click(upgrade);
    // Levels are stored from 0 and shown from 1, so level 1 reads "Lv. 2". StripTags drops markup
    // from the header before the comparison.
    EXPECT_EQ(hero.Level(), 1);
    EXPECT_EQ(Text::StripTags(
                  heroControl->GetNode().Find("Frame/Body/Header/Level")->GetComponent<Text>()->GetText()),
              "Lv. 2");
    // Hero a's damage row grows by 0.1 a level.
    EXPECT_EQ(HeroText("Header/Damage/Value").GetText(), "+10%");
    // Whole percents, a half rounded up as the player reads it.
    EXPECT_EQ(UIHeroControlPopup::FormatBonus(0.125f), "+13%");
    // 0.125 is 12.5 percent and goes up to 13. 0.05f is stored a hair above 0.05, so this second
    // case guards against rounding up from the smallest fraction, which could give 6.
    EXPECT_EQ(UIHeroControlPopup::FormatBonus(0.05f), "+5%");

    // Set while the popup is open, so the header, button and price have to react without a
    // reopening.
    heroes.OverrideLevel(hero, heroes.GetMaxLevel(hero));
    EXPECT_EQ(heroControl->GetNode().Find("Frame/Body/Header/Level")->GetComponent<Text>()->GetText(), "Max");
    EXPECT_FALSE(upgrade.GetNode().IsActiveSelf());
    EXPECT_FALSE(HeroNode("UpgradeContainer/UIMultiPriceView").IsActiveSelf());
}

TEST_F(CardPopups, SelectingAHeroClosesThePopupAndClosingClearsTheNewMarkAndTheRewardIsClaimedOnce) {
    heroes.LoadActiveHeroes({&Hero("a")});
    Start();
    heroes.UnlockItem("hero.c");
    HeroItem& hero = Hero("c");
    ASSERT_TRUE(hero.IsNew());
    navigation.OpenHeroControlPopup(hero);
    Node& reward = HeroNode("Header/UICollectibleRewardButton");
    ASSERT_TRUE(reward.IsActiveSelf());
    const int coins = inventory.GetItem("item.coins")->Amount();
    Click(*reward.Find("ClaimButton")->GetComponent<UIButtonClick>());
    EXPECT_EQ(inventory.GetItem("item.coins")->Amount(), coins + 50);
    EXPECT_TRUE(hero.IsRewardCollected());

    // Nothing here clears the new mark by hand: one click on Select closes the popup, leaves c as
    // the selected hero and takes the mark away.
    Click(HeroButton("SelectButton"));
    EXPECT_FALSE(heroControl->IsOpen());
    EXPECT_EQ(heroes.SelectedHero(), &hero);
    EXPECT_FALSE(hero.IsNew());
}

TEST_F(CardPopups, AUnitCardsPopupLevelsTheCardAndShowsItsNumbersAtEachLevel) {
    Start();
    UnitCardItem& card = Card("c1");
    navigation.OpenUnitCardControlPopup(card);
    ASSERT_TRUE(unitCardControl->IsOpen());
    // A card without a building is a unit card: health and damage, no attack speed.
    EXPECT_TRUE(CardNode("Details/Stats/Health").IsActiveSelf());
    EXPECT_TRUE(CardNode("Details/Stats/Damage").IsActiveSelf());
    EXPECT_FALSE(CardNode("Details/Stats/AttackSpeed").IsActiveSelf());
    EXPECT_EQ(CardNode("Header/BuildingType").GetComponent<Text>()->GetText(), "Unit");
    UIButtonClick& upgrade = *CardNode("Footer/UpgradeButton").GetComponent<UIButtonClick>();
    EXPECT_FALSE(upgrade.IsActionable());

    Afford(unitCards.GetLevelUpPriceList(card));
    // The same number stands on both sides of the slash, held and required, so the card must start
    // with none of its material, and the text must update while the popup is open. The 0 is the
    // card's current level.
    EXPECT_EQ(CardNode("Footer/Amount/Value").GetComponent<Text>()->GetText(),
              fmt::format("{0}/{0}", unitCards.GetRequiredAmountMaterialForLevelUp(card.Data().Rarity(), 0)));
    unitCardControl->ClosePopup();
    navigation.OpenUnitCardControlPopup(card);
    ASSERT_TRUE(upgrade.IsActionable());
    Click(upgrade);
    EXPECT_EQ(card.Level(), 1);
    Node& levelText = *unitCardControl->GetNode().Find("Frame/Body/Header/Level");
    EXPECT_EQ(levelText.GetComponent<Text>()->GetText(), "Lv. 2");
    EXPECT_FALSE(upgrade.IsActionable());
    // The new level swells once and settles.
    StepSeconds(0.3f);
    // The scale is sampled at 0.3, 0.6 and 0.9 seconds after the upgrade: 1.1, then 1.0, then 1.0
    // again. The third sample shows that the swell does not start over, and the 0.005 margin
    // allows for the size of the steps.
    EXPECT_NEAR(levelText.LocalScale().x, 1.1f, 0.005f);
    StepSeconds(0.3f);
    EXPECT_NEAR(levelText.LocalScale().x, 1.0f, 0.005f);
    StepSeconds(0.3f);
    EXPECT_NEAR(levelText.LocalScale().x, 1.0f, 0.005f);
}

TEST_F(CardPopups, EarnedCardsAreAnnouncedOneAtATimeHeroesLastAndClosingAScreenUnlocksItsCard) {
    Start();
    heroes.AddPendingUnlockItem(Hero("d"));
    heroes.AddPendingUnlockItem(Hero("e"));
    unitCards.AddPendingUnlockItem(Card("s1"));
    MenuHeroUnlockPresenter heroPresenter{heroes, navigation};
    MenuUnitCardUnlockPresenter cardPresenter{unitCards, navigation};
    // The hero presenter starts first, so d opens while no other screen is up, and the card
    // presenter, coming second, has to wait with s1. The run is then d, s1, e, although e was made
    // pending before s1.
    heroPresenter.Initialize();
    cardPresenter.Initialize();
    // The first hero's screen opens at once; the card's goes ahead of the second hero's.
    ASSERT_TRUE(heroUnlock->IsOpen());
    EXPECT_EQ(heroUnlock->CollectibleItem(), &Hero("d"));
    EXPECT_FALSE(unitCardUnlock->IsOpen());
    heroUnlock->ClosePopup();
    EXPECT_TRUE(Hero("d").IsUnlocked());
    ASSERT_TRUE(unitCardUnlock->IsOpen());
    EXPECT_FALSE(heroUnlock->IsOpen());
    unitCardUnlock->ClosePopup();
    EXPECT_TRUE(Card("s1").IsUnlocked());
    ASSERT_TRUE(heroUnlock->IsOpen());
    EXPECT_EQ(heroUnlock->CollectibleItem(), &Hero("e"));

    // Disposed with its menu, a presenter leaves the card earned for the next start.
    heroPresenter.Dispose();
    // With the presenter disposed, closing e's screen must unlock nothing: e stays locked and is
    // the one hero left pending, as d left the list when it was unlocked.
    heroUnlock->ClosePopup();
    EXPECT_FALSE(Hero("e").IsUnlocked());
    EXPECT_EQ(heroes.PendingUnlockItems().size(), 1u);
}

TEST_F(CardPopups, AHeroWithoutNewCardsPlaysItsScreenWithOnlyTheTitleOfTheCards) {
    Start();
    std::vector<std::string> closed;
    // The item is set directly, with no presenter, so the callback is what reports the closing, by
    // the hero's guid.
    heroUnlock->SetItem(Hero("d").Data(), [&closed](const std::string& guid) { closed.push_back(guid); });
    heroUnlock->OpenPopup();
    EXPECT_EQ(heroUnlock->ShownCardCount(), 0u);
    // Three seconds let the title animations finish; the checks below compare exact end values, so
    // a shorter step could catch them midway.
    StepSeconds(3);
    EXPECT_EQ(heroUnlock->GetNode().Find("Frame/Body/NewCardsTitle")->LocalScale().x, 1.0f);
    EXPECT_EQ(
        heroUnlock->GetNode().Find("Frame/Body/TitleHero")->GetComponent<RectTransform>()->AnchoredPosition(),
        UIHeroUnlockPopup::TITLE_HERO_TARGET_POSITION);
    heroUnlock->ClosePopup();
    // Turning the node on and off after the close must not report again: closed holds one
    // "hero.d", not two.
    heroUnlock->GetNode().SetActive(true);
    heroUnlock->GetNode().SetActive(false);
    EXPECT_EQ(closed, std::vector<std::string>{"hero.d"});
}

TEST_F(CardPopups, TheCardsTabIsMarkedWhileAHerosCardIsNewAndTheTabIsOff) {
    Hero("ranger").SetIsUnlocked(true);
    heroes.LoadActiveHeroes({&Hero("ranger")});
    // Upgrades are unlocked so that the popup opens on the other tab; on the cards tab the alert
    // would be hidden from the start.
    heroes.SetIsUpgradeUnlocked(true);
    Start();
    Card("r2").SetIsNew(true);
    navigation.OpenHeroControlPopup(Hero("ranger"));
    Node& alert = HeroNode("Tabs/Cards/NewCardsAlert");
    EXPECT_TRUE(alert.IsActiveSelf());
    EXPECT_TRUE(alert.Find("Badge")->IsActiveSelf());
    heroControl->GetNode().Find("Frame/Body/Tabs/Cards")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_FALSE(alert.IsActiveSelf());
    EXPECT_EQ(cardsTabActivations, 1);
    // The alert returns as soon as the cards tab is off, so looking at the tab does not clear r2's
    // new mark.
    heroControl->GetNode().Find("Frame/Body/Tabs/Upgrade")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(alert.IsActiveSelf());
}

// A video that plays at once with the answer the test gives, and no skip-it tokens.
struct CardVideos final : IRewardedAds, IRewardedAnalytics, ISkipIts {
    bool IsRewardedReady() const override { return true; }
    Event<>& OnRewardedStatusChanged() override { return changed; }
    void ShowRewarded(const std::string&, const std::vector<ShownReward>&,
                      std::function<void(bool)> onResult) override {
        // Answers inside the call, so a test can check the outcome on the line after its click.
        onResult(succeeds);
    }
    void TrackMonetisationImpression(const std::string&) override {}
    void TrackMonetisationClick(const std::string&, const std::string&) override {}
    void TrackSkipItSpent(const std::string&, const std::vector<ShownReward>&) override {}
    int Amount() const override { return 0; }
    Event<>& OnAmountChanged() override { return changed; }
    bool TryConsume() override { return false; }
    bool succeeds = false;
    Event<> changed;
};

TEST_F(CardPopups, ACardThatAVideoUnlocksOffersItAndIsAnnouncedAndUnlockedOnceItIsWatched) {
    Start();
    unitCards.AddItem(std::make_unique<UnitCardItem>(Get<UnitCardItemData>("unit_card.v1")));
    UnitCardItem& card = Card("v1");
    CardVideos videos;
    // The one object is passed three times because it implements all three interfaces. systems
    // keeps just the address of payers, so payers must outlive the clicks.
    const CardRewardedVideo payers{videos, videos, videos};
    CardScreenSystems systems = Systems();
    systems.rewardedVideo = &payers;
    UIUnitCardInventoryElement& tile = BuildUnitCardTile(Canvas(), theme, heroes, &systems);
    tile.Construct(card, unitCards, rarities);
    Node& rv = *tile.GetNode().Find("RvButton");
    UIButtonClick& watch = *rv.Find("Button")->GetComponent<UIButtonClick>();
    EXPECT_EQ(tile.Parts().lockedInfo.GetText(), "Watch Ad");
    EXPECT_TRUE(rv.IsActiveSelf());

    Click(watch);  // the video fails: nothing is announced or unlocked
    EXPECT_FALSE(unitCardUnlock->IsOpen());
    EXPECT_FALSE(card.IsUnlocked());

    videos.succeeds = true;
    Click(watch);
    ASSERT_TRUE(unitCardUnlock->IsOpen());
    EXPECT_EQ(unitCardUnlock->CollectibleItem(), &card);
    EXPECT_FALSE(card.IsUnlocked());  // not before the announcement closes
    unitCardUnlock->ClosePopup();
    EXPECT_TRUE(card.IsUnlocked());
    EXPECT_FALSE(rv.IsActiveSelf());

    // A card unlocked some other way offers no video.
    UIUnitCardInventoryElement& plain = BuildUnitCardTile(Canvas(), theme, heroes, &systems);
    // Built with the same systems, video included, so the hidden button comes from the card and
    // not from the lack of a way to pay.
    plain.Construct(Card("s1"), unitCards, rarities);
    EXPECT_FALSE(plain.GetNode().Find("RvButton")->IsActiveSelf());
}

}  // namespace
}  // namespace quorvane::testing
