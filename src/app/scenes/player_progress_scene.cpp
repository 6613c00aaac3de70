#include "app/scenes/player_progress_scene.h"

#include "app/scenes/menu_scene.h"
#include "defs/items/reward.h"
#include "engine/content/content_database.h"
#include "engine/di/component_injection.h"
#include "engine/di/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/rect_transform.h"
#include "meta/economy/economy_event.h"
#include "meta/economy/reward_system.h"
#include "meta/features/feature_unlock_system.h"
#include "meta/stages/stage_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"

#include <memory>
#include <string>

namespace quorvane {
namespace {

constexpr int kExperience = 250;
constexpr int kCoins = 1000;
// Chest keys and gems for the shop's chests.
constexpr int kKeys = 3;
constexpr int kGems = 1000;
// The feature announced again: the shop, whose tab the icon flies to.
constexpr const char* kAnnouncedFeature = "feature.shop";

// The developer strip's buttons, answered with the game's own systems.
class UIPlayerProgressDemo : public Component {
  public:
    struct Buttons {
        UIButtonClick& experience;
        UIButtonClick& winHalf;
        UIButtonClick& winFull;
        UIButtonClick& coins;
        UIButtonClick& announce;
        UIButtonClick& keys;
    };

    UIPlayerProgressDemo(Buttons buttons, RewardSystem& rewards, StageSystem& stages,
                         FeatureUnlockSystem& features, ContentDatabase& content)
        : _buttons(buttons), _rewards(rewards), _stages(stages), _features(features), _content(content) {}

    void OnEnabled() override {
        _connections +=
            _buttons.experience.OnClick().Connect([this] { Grant("item.experience", kExperience); });
        _connections += _buttons.coins.OnClick().Connect([this] { Grant("item.coins", kCoins); });
        _connections += _buttons.winHalf.OnClick().Connect([this] { Win(0.6f); });
        _connections += _buttons.winFull.OnClick().Connect([this] { Win(1.0f); });
        _connections += _buttons.announce.OnClick().Connect([this] { Announce(); });
        _connections += _buttons.keys.OnClick().Connect([this] {
            Grant("item.key", kKeys);
            Grant("item.gems", kGems);
        });
    }
    void OnDisabled() override { _connections.Clear(); }

  private:
    void Grant(const char* guid, int amount) {
        const auto* item = _content.Find<InventoryItemData>(guid);
        if (item == nullptr)
            return;
        _rewards.ClaimReward({std::make_shared<Reward>(item, amount)}, RewardDisplayMode::FLOATING,
                             EconomyEvent{"developer_grant", "player_progress", {}});
    }
    // A whole run of the selected stage, as the battle reports a win.
    void Win(float remainingHP) {
        _stages.StageStarted();
        _stages.StageFinished(1.0f, remainingHP);
    }
    // Locked again so that its announcement unlocks it once more, as it would the first time.
    void Announce() {
        if (FeatureItem* feature = _features.GetFeatureItem(kAnnouncedFeature)) {
            feature->SetUnlocked(false);
            _features.AddPendingUnlockFeature(*feature);
        }
    }

    Buttons _buttons;
    RewardSystem& _rewards;
    StageSystem& _stages;
    FeatureUnlockSystem& _features;
    ContentDatabase& _content;
    Connections _connections;
};

// Grey, so that they read as tools beside the game's own buttons.
UIButtonClick& AddDeveloperButton(Node& page, const Theme& theme, const char* name, const char* label,
                                  glm::vec2 anchor, glm::vec2 position) {
    kit::ButtonParts button = kit::AddButton(page, name, theme, Ramp::Grey, {170, 110}, label);
    button.rect.SetAnchor(anchor).SetPivot({0.5f, 0.5f}).SetAnchoredPosition(position);
    return button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
}

}  // namespace

void BuildPlayerProgressScene(Scene& scene, di::Container& container) {
    BuildMenuScene(scene, container);
    Node* home = scene.Find("UIMenuScene/Safe/Pages/BattlePage");
    if (home == nullptr)
        throw di::Error("the player progress scene builds on the menu scene's home page, which it lacks");
    const Theme& theme = container.Resolve<Theme>();
    // Four over the castle, where the home page has nothing to tap and the quest, the stage's chests and the
    // floating buttons beside Play stay clear, and one in each top corner.
    Node& page = *home;
    UIPlayerProgressDemo::Buttons buttons{
        AddDeveloperButton(page, theme, "ExperienceButton", "+XP", {0.5f, 1}, {-110, -640}),
        AddDeveloperButton(page, theme, "WinHalfButton", "Win 60%", {0.5f, 1}, {-110, -780}),
        AddDeveloperButton(page, theme, "WinFullButton", "Win 100%", {0.5f, 1}, {110, -640}),
        AddDeveloperButton(page, theme, "CoinsButton", "+Coins", {0.5f, 1}, {110, -780}),
        AddDeveloperButton(page, theme, "AnnounceButton", "Feature", {1, 1}, {-110, -215}),
        AddDeveloperButton(page, theme, "KeysButton", "+Keys", {0, 1}, {110, -240})};
    di::AddComponent<UIPlayerProgressDemo>(page, container, buttons);
}

}  // namespace quorvane
