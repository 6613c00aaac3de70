/*
 * Checks the card pack opening from its arithmetic up to the whole popup. The first tests compute
 * timings, swing angles and pool sizes straight from skin data, without a scene, and read a config
 * from JSON. The popup tests then queue fake draws, open packs and watch nodes by path as frames
 * advance. The last group builds the stage alone, edits its skins before each play and counts the
 * nodes its effects show. Times in the scene tests mostly bracket an event, one check just before
 * it and one just after.
 */
#include "ui/shop/card_pack_animation_config.h"

#include "engine/content/read_context.h"
#include "engine/content/record.h"
#include "engine/content/record_binding.h"
#include "engine/scene/node.h"
#include "meta/event_queue/event_queue_system.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/shown_card.h"
#include "ui/rewards/ui_reward_chest.h"
#include "ui/shop/card_pack_views.h"
#include "ui/shop/ui_card_pack_open_animation.h"
#include "ui/shop/ui_card_reveal_animation.h"
#include "ui/shop/ui_reward_card_pack.h"
#include "ui/ui_economy_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

CardPackAnimationConfig ReadConfig(std::string_view text) {
    CardPackAnimationConfig config;
    ReadContext context("test");
    // A non-fatal check, because the ASSERT macros cannot be used in a function that returns a
    // value. Fields absent from the text keep the defaults of their type.
    EXPECT_TRUE(ReadRecord(text, config, context));
    return config;
}

TEST(CardPackSkinTest, WithTheDefaultsThePackSplitsAsTheKickSettles) {
    const CardPackSkinData skin;
    EXPECT_NEAR(UICardPackOpenAnimation::SplitTime(skin), 1.383f, 1e-4f);
    const std::vector<float> angles = UICardPackOpenAnimation::ShakeAngles(skin);
    // Fatal, since front and back on an empty vector are undefined.
    ASSERT_EQ(angles.size(), 10u);
    EXPECT_NEAR(angles.front(), 1.4f, 1e-5f);
    EXPECT_NEAR(angles.back(), -5.0f, 1e-5f);
}

TEST(CardPackSkinTest, BurstsGrowPauseAndSpeedUpOnTheirWayToTheMaximumSwing) {
    CardPackSkinData skin;
    skin.shakeBursts = 3;
    skin.shakeStepsPerBurst = 4;
    skin.shakeStepsGrowth = 2;
    // Each burst takes half as long per step as the one before: 0.05, 0.025, then 0.0125 seconds.
    skin.shakeSpeedup = 0.5f;
    const std::vector<float> angles = UICardPackOpenAnimation::ShakeAngles(skin);
    ASSERT_EQ(angles.size(), 18u);  // 4 + 6 + 8
    // Compared by magnitude, because swings go to both sides and a negative angle can be the
    // larger swing.
    for (std::size_t i = 1; i < angles.size(); ++i)
        EXPECT_GT(std::abs(angles[i]), std::abs(angles[i - 1]));
    EXPECT_NEAR(std::abs(angles.back()), skin.shakeMaxAngle, 1e-5f);
    // 0.8 + 4 x 0.05 + 0.2 + 6 x 0.025 + 0.2 + 8 x 0.0125, then the kick and its settle.
    EXPECT_NEAR(UICardPackOpenAnimation::SplitTime(skin), 1.65f + 0.0125f + 0.033f, 1e-4f);
    skin.anticipationDuration = 0.2f;
    skin.anticipationHold = 0.1f;
    // Both anticipation times are added in full, 0.2 + 0.1, and leave the shake itself unchanged.
    EXPECT_NEAR(UICardPackOpenAnimation::SplitTime(skin), 1.65f + 0.0125f + 0.033f + 0.3f, 1e-4f);
}

TEST(CardPackSkinTest, TheChargePoolsHoldTheLongestLifeAtTheShortestSpacing) {
    CardPackSkinData skin;
    EXPECT_EQ(UICardPackChargeEffect::StreakPoolSize(skin), 8u);  // ceil(0.35 / 0.05) + 1
    EXPECT_EQ(UICardPackChargeEffect::DotPoolSize(skin), 8u);     // ceil(0.7 x 10) + 1
    skin.chargeEndIntervalFactor = 0.01f;                         // clamped to a tenth
    // A tenth brings the spacing from 0.05 down to 0.005, and 0.35 / 0.005 + 1 is 71. The
    // unclamped 0.01 would ask for 701 streaks.
    EXPECT_EQ(UICardPackChargeEffect::StreakPoolSize(skin), 71u);
}

TEST(CardPackConfigTest, TheFirstSkinOfARarityIsUsedAndAMissingOneFallsBackToTheFirst) {
    const CardPackAnimationConfig config = ReadConfig(R"({
        "guid": "c", "name": "Config_CardPackAnimation_Test",
        "packSkins": [{"rarity": "RARE", "dropStartY": 1}, {"rarity": "RARE", "dropStartY": 2},
                      {"rarity": "EPIC", "dropStartY": 3, "shakeEase": "InOutBack"}],
        "cardSkins": [{"rarity": "EPIC", "cardScale": 1.2}, {"rarity": "EPIC", "cardScale": 2}]})");
    EXPECT_EQ(config.GetPackSkin(RarityType::RARE).dropStartY, 1);
    EXPECT_EQ(config.GetPackSkin(RarityType::EPIC).shakeEase, Ease::InOutBack);
    // No skin is listed for this rarity, so the first entry of the list answers, whatever its own
    // rarity is.
    EXPECT_EQ(config.GetPackSkin(RarityType::LEGENDARY).dropStartY, 1);
    EXPECT_FLOAT_EQ(config.GetCardSkin(RarityType::EPIC).cardScale, 1.2f);
    // The text has no flow section, so this is the built-in default.
    EXPECT_FLOAT_EQ(config.Flow().nextDrawDelay, 0.1f);
}

// Finds a card for any guid, all with the same look, so the popup never lacks something to draw;
// equipment is never found.
class NamedCards final : public IShownCards {
  public:
    std::optional<ShownCard> FindCard(const std::string& guid) const override {
        return ShownCard{guid, "", "icons/star", "ui/card", Color::White(), false, "icons/gem", "Dust", ""};
    }
    std::optional<ShownEquipment> CreateEquipmentItem(const std::string&, RarityType) const override {
        return std::nullopt;
    }
};

// Stands in for the unlock screens: it records the card and keeps the closing callback, so that a
// test closes a screen by calling it. The two lists grow together, and the same index in both
// belongs to one screen.
class NoUnlockScreens final : public IUnitCardUnlockScreens {
  public:
    void ShowUnitCardItemUnlock(const UnitCardItemData& card,
                                std::function<void(const std::string&)> onClosed) override {
        shown.push_back(card.Guid());
        closers.push_back(std::move(onClosed));
    }
    std::vector<std::string> shown;
    std::vector<std::function<void(const std::string&)>> closers;
};

class CardPackPopupTest : public UIEconomyTest {
  protected:
    CardPackPopupTest() {
        cards.material = content.Item("item.dust");
        popup = &BuildRewardCardPackPopup(Canvas(), theme, setup);
    }
    // Queues as many draws as there are packs, alternating archer and mage, so 3 gives archer,
    // mage, archer. None is marked as new, which keeps unlock screens out of these tests. Draws
    // are appended to those already queued, not put in their place.
    ChestPurchaseHolder Holder(int amount) {
        const UnitCardItemData* archer = content.Card("item.card_archer");
        const UnitCardItemData* mage = content.Card("item.card_mage");
        for (int i = 0; i < amount; ++i)
            cards.draws.push_back({i % 2 == 0 ? archer : mage, 3, false});
        return {content.database.Find<ChestData>("chest.wood"), amount, std::nullopt};
    }
    // Follows the order that the popup is used in: the pack is set, the popup is shown, and only
    // then does the opening start.
    void Open(int amount) {
        popup->SetCardPack(*content.database.Find<ChestData>("chest.wood"));
        popup->OpenPopup();
        popup->OpenCardPack(Holder(amount));
    }
    // False for a hidden node, for a node under a hidden parent and for a path that finds nothing.
    bool Shown(const char* path) const {
        Node* node = popup->GetNode().Find(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }
    // Until the node shows, or the seconds run out; the seconds it took.
    float Until(const char* path, float seconds) {
        // Looks before it steps, so a node already on screen gives 0 and one that appears after 90
        // steps gives 1.5.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (Shown(path))
                return static_cast<float>(frame) / 60.0f;
            Step();
        }
        // Below every bound the tests compare with, so running out of time fails them.
        return -1;
    }

    Theme theme;
    CardPackAnimationConfig config = ReadConfig(R"({"guid": "c", "name": "Config_CardPackAnimation_Test",
        "packSkins": [{"rarity": "COMMON"}], "cardSkins": [{"rarity": "COMMON"}]})");
    test::FakeChestCards cards;
    NoUnlockScreens screens;
    NamedCards shown;
    // Declared after the config and the fakes it names, since members are initialized in
    // declaration order.
    RewardCardPackSetup setup{config, cards, inventory, analytics, screens, shown};
    UIRewardCardPack* popup = nullptr;
};

TEST_F(CardPackPopupTest, OnePackSplitsAtItsSplitTimeAndEndsWithTheCardOnScreen) {
    Open(1);
    EXPECT_TRUE(Shown("Content/Stage/CardPackStage/Pack"));
    // The default split time is 1.383 s: at 1.3 s the pack is still closed, and at 1.45 s it has
    // come apart.
    StepSeconds(1.3f);
    EXPECT_TRUE(Shown("Content/Stage/CardPackStage/Pack/Shake/Closed"));
    StepSeconds(0.15f);
    EXPECT_FALSE(Shown("Content/Stage/CardPackStage/Pack/Shake/Closed"));
    EXPECT_TRUE(Shown("Content/Stage/CardPackStage/Pack/Shake/Up"));
    // The card appears over 1.5 s, then counts as shown 0.5 s later.
    EXPECT_GT(Until("Content/Continue", 3), 1.5f);
    EXPECT_TRUE(Shown("Content/Stage/CardPackStage/CardReveal/Card"));
    EXPECT_FALSE(Shown("Content/SkipButton"));
}

TEST_F(CardPackPopupTest, TwoPacksNeverOfferSkipAndThreeOfferItFromTheSecondOn) {
    Open(2);
    bool skipOffered = false;
    // Bounded at 12 seconds in case the result never comes. The flag accumulates over the frames,
    // so a button shown for a single frame is still caught.
    for (int frame = 0; frame < 12 * 60 && !Shown("Content/Result"); ++frame, Step())
        skipOffered |= Shown("Content/SkipButton");
    EXPECT_TRUE(Shown("Content/Result"));
    EXPECT_FALSE(skipOffered);
    Open(3);
    EXPECT_FALSE(Shown("Content/SkipButton"));
    EXPECT_GT(Until("Content/SkipButton", 6), 3.0f);
}

TEST_F(CardPackPopupTest, SkipShowsEveryPackAtOnceAndChangesNothingThatWasDrawn) {
    Open(5);
    ASSERT_GT(Until("Content/SkipButton", 6), 0.0f);
    // A copy, so that the later comparison would notice any pack drawn again by the skip.
    const std::vector<std::string> opened = cards.opened;
    EXPECT_EQ(opened.size(), 5u) << "every pack is drawn before the show";
    popup->GetNode().Find("Content/SkipButton")->GetComponent<UIButtonClick>()->OnClick()();
    Step();
    EXPECT_TRUE(Shown("Content/Result"));
    EXPECT_FALSE(Shown("Content/Stage/CardPackStage/Pack"));
    EXPECT_FALSE(Shown("Content/SkipButton"));
    EXPECT_EQ(cards.opened, opened);
    EXPECT_GT(Until("Content/Continue", 3), 0.0f);
}

TEST_F(CardPackPopupTest, ClosingMidOpeningStopsTheShowAndAnnouncesTheNewCardsInDrawOrder) {
    const UnitCardItemData* archer = content.Card("item.card_archer");
    const UnitCardItemData* mage = content.Card("item.card_mage");
    // The mage is marked as new both times, because no card is unlocked until its screen closes.
    // The popup itself has to notice the repeat.
    cards.draws = {{mage, 1, true}, {archer, 1, true}, {mage, 1, true}};
    popup->SetCardPack(*content.database.Find<ChestData>("chest.wood"));
    popup->OpenPopup();
    popup->OpenCardPack({content.database.Find<ChestData>("chest.wood"), 3, std::nullopt});
    // Well before the split at 1.383 s, so the first pack is still closed when the popup goes
    // away.
    StepSeconds(0.5f);
    popup->ClosePopup();
    EXPECT_FALSE(popup->GetNode().IsActiveSelf());
    StepSeconds(5);
    EXPECT_FALSE(popup->GetNode().IsActiveSelf()) << "no callback of the cut show reopens anything";
    // The second mage was a copy of a card already waiting: credited once, as its material.
    EXPECT_EQ(Held("item.dust"), 1);
    // Screens come one at a time: the archer's waits until the mage's has been closed.
    ASSERT_EQ(screens.shown, (std::vector<std::string>{mage->Guid()}));
    screens.closers.back()(mage->Guid());
    EXPECT_EQ(screens.shown, (std::vector<std::string>{mage->Guid(), archer->Guid()}));
    screens.closers.back()(archer->Guid());
    EXPECT_EQ(cards.unlocked, (std::vector<std::string>{mage->Guid(), archer->Guid()}));
}

}  // namespace
}  // namespace quorvane::testing

namespace quorvane::testing {
namespace {

class CardRevealEffectsTest : public UITest {
  protected:
    // Casting const away is valid because the config member is not const itself. The stage reads
    // the same object when it plays, so an edit has to come before the play it is meant for.
    CardRevealSkinData& Skin() {
        return const_cast<CardRevealSkinData&>(config.GetCardSkin(RarityType::COMMON));
    }
    CardPackSkinData& PackSkin() {
        return const_cast<CardPackSkinData&>(config.GetPackSkin(RarityType::COMMON));
    }
    // Counts direct children that share a name, as pooled nodes do, and looks at their own active
    // flag, not at their parents'. A missing parent counts as 0.
    int ShownUnder(const char* path, const char* name) {
        Node* parent = stage.root.Find(path);
        int shown = 0;
        for (std::size_t i = 0; parent != nullptr && i < parent->ChildCount(); ++i)
            shown += parent->Child(i).Name() == name && parent->Child(i).IsActiveSelf();
        return shown;
    }

    Theme theme;
    CardPackAnimationConfig config = ReadConfig(R"({"guid": "c", "name": "n",
        "packSkins": [{"rarity": "COMMON"}], "cardSkins": [{"rarity": "COMMON"}]})");
    // Declared after the config it is built from and before the two effects that are looked up
    // inside it.
    CardPackStageParts stage = BuildCardPackStage(Canvas(), theme, config);
    UICardExplosionEffect& explosion = *stage.root.GetComponentInChildren<UICardExplosionEffect>();
    UICardStarsEffect& stars = *stage.root.GetComponentInChildren<UICardStarsEffect>();
};

TEST_F(CardRevealEffectsTest, LaterWavesStartLaterAndEveryLineComesFromThePool) {
    Skin().explosionWaves = 2;
    Skin().explosionLineCount = 6;
    stage.reveal.PlayAppear(RarityType::COMMON, {});
    // Two waves of six lines are all taken at the start, including those that show later.
    EXPECT_EQ(explosion.LinesUsed(), 12u);
    EXPECT_EQ(explosion.LinePoolSize(), 12u);
    StepSeconds(0.25f);  // past the first wave's start, before the second's
    EXPECT_EQ(ShownUnder("CardReveal/Explosion", "Line"), 6);
    // At 0.4 s the second wave has started and the first has not ended, so both are visible.
    StepSeconds(0.15f);
    EXPECT_EQ(ShownUnder("CardReveal/Explosion", "Line"), 12);
    StepSeconds(1);
    EXPECT_EQ(ShownUnder("CardReveal/Explosion", "Line"), 0) << "each line hides at its end";
    // A second reveal reuses the pool.
    stage.reveal.PlayAppear(RarityType::COMMON, {});
    EXPECT_EQ(explosion.LinePoolSize(), 12u);
}

TEST_F(CardRevealEffectsTest, ARingOfNoDotsShowsNothingWhateverItsWaves) {
    Skin().ringDotCount = 0;
    Skin().ringWaves = 3;
    Skin().sparkCount = 4;
    stage.reveal.PlayAppear(RarityType::COMMON, {});
    // Three waves of an empty ring add nothing, which leaves just the four sparks.
    EXPECT_EQ(explosion.SparksUsed(), 4u);
}

TEST_F(CardRevealEffectsTest, TwinklingMakesTheStarsThatAreNotAuthoredAndPulsingShowsOnlyTheAuthored) {
    Skin().bigStarCount = 7;
    stage.reveal.PlayAppear(RarityType::COMMON, {});
    // Four stars are authored, so pulsing shows 4 of the 7 asked for; twinkling makes the other 3.
    EXPECT_EQ(ShownUnder("CardReveal/Stars", "BigStar"), 4);
    EXPECT_EQ(stars.TwinkleStarCount(), 4u);
    Skin().bigStarTwinkle = true;
    stage.reveal.PlayAppear(RarityType::COMMON, {});
    EXPECT_EQ(stars.TwinkleStarCount(), 7u);
    EXPECT_EQ(stars.TwinklePositions().size(), 7u);
}

TEST_F(CardRevealEffectsTest, TheAppearCompletesAtItsDurationAndTheDisappearAfterBothHalves) {
    bool appeared = false, gone = false;
    stage.reveal.PlayAppear(RarityType::COMMON, [&] { appeared = true; });
    // The appearance lasts 1.5 s, checked at 1.45 and 1.55. The disappearance must end between 0.3
    // and 0.4 s.
    StepSeconds(1.45f);
    EXPECT_FALSE(appeared);
    StepSeconds(0.1f);
    EXPECT_TRUE(appeared);
    stage.reveal.PlayDisappear([&] { gone = true; });
    StepSeconds(0.3f);
    EXPECT_FALSE(gone);
    StepSeconds(0.1f);
    EXPECT_TRUE(gone);
    EXPECT_FLOAT_EQ(stage.reveal.GetNode().Find("Card")->LocalScale().x, 0.0f);
}

TEST_F(CardRevealEffectsTest, WithoutAChargeNoStreakOrDotShows) {
    PackSkin().hasCharge = false;
    // Spin is set while the charge is off, to show that spinning alone brings out no streak or
    // dot.
    PackSkin().chargeSpinDegrees = 90;
    stage.pack.Play(RarityType::COMMON, {});
    // Ninety frames are 1.5 s, which runs past the default split at 1.383 s and so covers the
    // whole charge.
    for (int i = 0; i < 90; ++i) {
        Step();
        ASSERT_EQ(ShownUnder("Charge", "Streak") + ShownUnder("Charge", "Dot"), 0);
    }
    // Playing again with the charge on proves that the path and name do find streaks, so the zeros
    // above mean something.
    PackSkin().hasCharge = true;
    stage.pack.Play(RarityType::COMMON, {});
    // Keeps the peak, since streaks come and go and the last frame may have none.
    int most = 0;
    for (int i = 0; i < 90; ++i, Step())
        most = std::max(most, ShownUnder("Charge", "Streak"));
    EXPECT_GT(most, 0);
}

}  // namespace
}  // namespace quorvane::testing
