// The world's boss fight reaches the interface's boss bar only while that interface lives: the scene's
// interface may go before the world when the scene ends.

#include "app/scenes/gameplay_scene_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class CountedBar final : public Component, public IBossHealthView {
  public:
    void ShowBossHealth() override { ++shown; }
    void SetBossHealth(float currentHealth, float) override { health = currentHealth; }
    void HideBossHealth() override { ++hidden; }
    int shown = 0, hidden = 0;
    float health = 0;
};

TEST(GameplayBossBarRelay, ForwardsToTheBarWhileItLivesAndNothingAfter) {
    Scene scene{"Relay"};
    GameplayBossBarRelay relay;
    relay.ShowBossHealth();  // no bar yet

    Node& node = scene.CreateNode("Bar");
    CountedBar& bar = node.AddComponent<CountedBar>();
    relay.SetView(bar);
    relay.ShowBossHealth();
    relay.SetBossHealth(40, 100);
    relay.HideBossHealth();
    EXPECT_EQ(bar.shown, 1);
    EXPECT_FLOAT_EQ(bar.health, 40);
    EXPECT_EQ(bar.hidden, 1);

    node.Destroy();
    scene.FlushDestroyed();
    relay.ShowBossHealth();
    relay.SetBossHealth(10, 100);
    relay.HideBossHealth();
}

}  // namespace
}  // namespace quorvane
