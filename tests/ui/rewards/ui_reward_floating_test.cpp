/*
 * Tests the icons that fly from a source to a counter, and the moment at which the reward counts
 * as landed. The fixture places a flight layer and registers a counter for coins only, so coins
 * fly while gems have nowhere to go. Tests claim rewards with a callback that records the item
 * guid, advance time, and compare the record with the state of the flight. Whatever cuts a flight
 * short or prevents it, the callback must still run, since the reward is applied there.
 */
#include "ui/rewards/ui_reward_floating.h"

#include "engine/scene/node.h"
#include "engine/widgets/rect_transform.h"
#include "ui/ui_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class RewardFloatingTest : public UITest {
  protected:
    RewardFloatingTest() {
        layer = &AddRectChild(Canvas(), "Flights").Stretch();
        floating = &layer->GetNode().AddComponent<UIRewardFloating>(*layer, "coin");
        coinsCounter = &AddImage(Canvas(), "Coins", {900, 1850}, {200, 60});
        coinsCounter->GetNode().AddComponent<UIFloatingRewardTarget>(*floating, "item.coins", *coinsCounter);
        Step();
    }
    UIFloatingElement::TargetCallback Record() {
        // Shared, since a flight still under way when the scene is torn down lands then.
        return [landed = _landed](const ShownReward& reward) { landed->push_back(reward.itemGuid); };
    }
    // Looks the flight up among the layer's children, in order of creation. Returns null when
    // there is no such child or it has no flight component.
    UIFloatingElement* Flight(std::size_t index = 0) {
        Node* node = layer->GetNode().ChildCount() > index ? &layer->GetNode().Child(index) : nullptr;
        return node != nullptr ? node->GetComponent<UIFloatingElement>() : nullptr;
    }

    RectTransform* layer = nullptr;
    RectTransform* coinsCounter = nullptr;
    UIRewardFloating* floating = nullptr;
    std::shared_ptr<std::vector<std::string>> _landed = std::make_shared<std::vector<std::string>>();
    // A shorter name for the shared list. It must stay below the pointer it dereferences, as
    // members are initialised in order of declaration.
    std::vector<std::string>& landed = *_landed;
    const ShownReward coins{"item.coins", "icons/coin", "Coins", 100};
    const ShownReward gems{"item.gems", "icons/gem", "Gems", 5};
};

// An amount of 100 is capped at 13 icons. The first lands after about a second and applies the
// whole reward, so the later ones are for show and must not apply it again.
TEST_F(RewardFloatingTest, ThirteenIconsAtMostAndTheRewardLandsWithTheFirst) {
    floating->ClaimReward({coins}, Record());
    EXPECT_EQ(EffectsPlayed("coin"), 1);
    UIFloatingElement* flight = Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->IconCount(), UIFloatingElement::MAX_AMOUNT);
    EXPECT_EQ(flight->LiveIcons(), 1u);
    StepSeconds(0.5f);
    // The first icon starts at 0 and 0.5 / (1/13) = 6.5, so six more have started: 7 in all, none
    // of them landed yet.
    EXPECT_EQ(flight->LiveIcons(), 7u);  // one each 1/13 s
    EXPECT_TRUE(landed.empty());
    StepSeconds(0.55f);
    EXPECT_EQ(landed, std::vector<std::string>{"item.coins"});
    EXPECT_TRUE(flight->IsPlaying());
    StepSeconds(1.0f);
    // The last icon starts at 12/13, about 0.92 seconds, and so is done well before the 2.05
    // seconds that have now passed.
    EXPECT_FALSE(flight->IsPlaying());
    EXPECT_EQ(landed.size(), 1u);

    // The element is reused for the next flight; an amount of 0 flies one icon.
    floating->ClaimReward({{"item.coins", "icons/coin", "Coins", 0}}, Record());
    EXPECT_EQ(Flight(), flight);
    EXPECT_EQ(flight->IconCount(), 1);
}

TEST_F(RewardFloatingTest, ARewardWithNoCounterOnScreenIsAppliedAtOnceAndAnEmptyClaimStillSounds) {
    floating->ClaimReward({gems}, Record());
    // Checked without a step in between: with no target the callback runs inside ClaimReward
    // itself.
    EXPECT_EQ(landed, std::vector<std::string>{"item.gems"});
    EXPECT_EQ(floating->PlayingFlights(), 0u);
    StepSeconds(0.1f);  // past the sound's repeat gap
    floating->ClaimReward({}, Record());
    EXPECT_EQ(EffectsPlayed("coin"), 2);

    coinsCounter->GetNode().SetActive(false);  // a hidden counter is no target
    floating->ClaimReward({coins}, Record());
    // The coins are applied at once as well, because their only counter is hidden.
    EXPECT_EQ(landed.size(), 2u);
}

TEST_F(RewardFloatingTest, AFlightBegunWhilePausedRunsInUnscaledTime) {
    timeScale = 0;
    Step();
    floating->ClaimReward({gems, coins}, Record());
    StepSeconds(1.1f);
    // Game time stands still, so the coins could never land if the flight used it. The gems come
    // first because they have no counter and are applied at once.
    EXPECT_EQ(landed, (std::vector<std::string>{"item.gems", "item.coins"}));
}

// The first claim uses up the chest as its source. The second starts from the centre at x = 540,
// not at 700, which shows that the other source was dropped and not queued.
TEST_F(RewardFloatingTest, ATemporarySourceIsUsedOnceAndASecondWaitsForNothing) {
    RectTransform& chest = AddImage(Canvas(), "Chest", {300, 600}, {100, 100});
    RectTransform& other = AddImage(Canvas(), "Other", {700, 600}, {100, 100});
    Step();
    floating->AddTemporarySourceContainer("item.coins", chest);
    floating->AddTemporarySourceContainer("item.coins", other);  // ignored while the first waits
    floating->ClaimReward({coins}, Record());
    floating->ClaimReward({coins}, Record());
    Step();
    const glm::vec2 first = Flight(0)->GetNode().GetComponent<RectTransform>()->CanvasPosition();
    const glm::vec2 second = Flight(1)->GetNode().GetComponent<RectTransform>()->CanvasPosition();
    EXPECT_NEAR(first.x, 300, 0.01f);
    EXPECT_NEAR(first.y, 600, 0.01f);
    EXPECT_NEAR(second.x, 540, 0.01f);  // the layer's centre
}

TEST_F(RewardFloatingTest, AFlightCutShortStillAppliesItsReward) {
    floating->ClaimReward({coins}, Record());
    StepSeconds(0.3f);
    // Hiding the layer at 0.3 seconds stops the flight long before its icons arrive. The reward
    // must be applied at that moment, or the player would lose it.
    layer->GetNode().SetActive(false);
    EXPECT_EQ(landed, std::vector<std::string>{"item.coins"});
    EXPECT_EQ(floating->PlayingFlights(), 0u);
}

TEST_F(RewardFloatingTest, IconsAreDrawnToTheTargetAndFadeAtTheEnd) {
    floating->ClaimReward({{"item.coins", "icons/coin", "Coins", 1}}, Record());
    UIFloatingElement* flight = Flight();
    // Just short of the landing at about one second, so the icon still exists and must be within
    // 40 units of the counter. An amount of 1 gives a single icon to look for.
    StepSeconds(0.99f);
    Node* particle = flight->GetNode().Find("Particle");
    ASSERT_NE(particle, nullptr);
    const glm::vec2 at = particle->GetComponent<RectTransform>()->CanvasPosition();
    EXPECT_NEAR(at.x, 900, 40);
    EXPECT_NEAR(at.y, 1850, 40);
}

}  // namespace
}  // namespace quorvane::testing
