/*
 * Runs the automatic shop player against a working shop system and a hand-made panel. Shop cards
 * that arrive are spent, and the drawn cards claimed, before the call that gives them returns.
 * Opening the panel sets off another attempt at once, while the closing waits for the next step of
 * the tween runner. SimulatedShop ties the parts together and brackets each test with Initialize
 * and Dispose.
 */
#include "tools/autoplay/mystery_card_shop_simulator.h"
#include "battle/minigames/mystery_card_shop/shop_world.h"
#include "battle/run/gameplay_state_machine.h"
#include "engine/di/container.h"
#include "engine/tween/tween_runner.h"
#include "tools/debug/auto_play_panels.h"

#include <gmock/gmock.h>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// Registers no mode states; it exists because the simulator has to be given a state machine.
class NoStates final : public GameplayStateMachine {
  public:
    explicit NoStates(di::Container& container) : GameplayStateMachine(container, nullptr) {}
    void RegisterModeStates() override {}
};

// The shop as auto-play's interface holds it: open until closed.
class ShopPanel final : public IAutoPlayPanels {
  public:
    Event<>& OnUpgradesSpawned() override { return spawned; }
    void CloseUpgradesPanel() override {}
    bool IsUpgradesPanelOpen() const override { return false; }
    Event<>& OnMysteryCardShopOpened() override { return opened; }
    // Every call is counted, even on a closed panel, so a repeated close would show up in closes.
    void CloseMysteryCardShopPanel() override {
        isOpen = false;
        ++closes;
    }
    bool IsMysteryCardShopPanelOpen() const override { return isOpen; }
    void Open() {
        // Set before the signal is raised, so a listener already finds the panel open.
        isOpen = true;
        opened();
    }
    Event<> spawned, opened;
    bool isOpen = false;
    int closes = 0;
};

// The simulator is declared last because it is built from the other members. Dispose runs in the
// destructor's body, while all of them are still alive.
struct SimulatedShop {
    explicit SimulatedShop(const std::string& config) : world(config) { simulator.Initialize(); }
    ~SimulatedShop() { simulator.Dispose(); }
    void Frame() { tweens.Step(1.0f / 60, 1.0f / 60); }

    ShopWorld world;
    di::Container container;
    NoStates machine{container};
    ShopPanel panel;
    TweenRunner tweens;
    MysteryCardShopSimulator simulator{*world.system,
                                       *world.inventory,
                                       world.definitions.Get<GameplayConfig>("gameplay_config.main"),
                                       machine,
                                       panel,
                                       tweens};
};

TEST(MysteryCardShopSimulator, ArrivingShopCardsAreSpentAtOnceAndTheCardsClaimedInSlotOrder) {
    SimulatedShop shop(ShopConfig({"c", "a", "e"}, {{0, {"a", "b", "c", "d", "e"}}}));
    shop.world.GiveShopCards(6);
    EXPECT_EQ(shop.world.ShopCards(), 0);
    // The first three claims follow the order in the configuration, c, a, e, not that of the pool.
    // The fourth may be any card.
    EXPECT_THAT(shop.world.claimed, ElementsAre("c", "a", "e", ::testing::_));
    EXPECT_FALSE(shop.world.system->HasGeneratedCards());
    // The open shop finds nothing to buy and is closed a frame later.
    shop.panel.Open();
    EXPECT_TRUE(shop.panel.isOpen);
    shop.Frame();
    EXPECT_FALSE(shop.panel.isOpen);
    EXPECT_EQ(shop.panel.closes, 1);
}

TEST(MysteryCardShopSimulator, AShopLeftWithCardsItCannotSpendIsClosed) {
    SimulatedShop shop(ShopConfig({}, {{0, {"a"}}}));
    shop.world.GiveShopCards(3);
    // One card a visit, as nothing else can be drawn.
    EXPECT_THAT(shop.world.claimed, ElementsAre("a"));
    EXPECT_EQ(shop.world.ShopCards(), 2);
    shop.panel.Open();
    // The claim happens inside Open, before any frame has been stepped.
    EXPECT_THAT(shop.world.claimed, ElementsAre("a", "a"));
    shop.Frame();
    EXPECT_FALSE(shop.panel.isOpen);
    // Of 3 cards one went on arrival and one on opening. The last is still held, and holding it
    // does not keep the panel open.
    EXPECT_EQ(shop.world.ShopCards(), 1);
}

}  // namespace
}  // namespace quorvane::test
