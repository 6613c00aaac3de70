#pragma once
// The shop tutorial: the chest's single opening is topped up so it can be paid once, then the mark leads
// to the shop tab and, once the page is laid out, to the chest's draw button, the chest scrolled to the
// middle and shown above the dimmer while the page stays still. The draw counts the tutorial as done and
// asks the opening's result for its tip; the result's popup closing ends the tutorial. Cohort A draws the
// card pack, every other cohort the chest.

#include "engine/base/event.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

#include <optional>

namespace quorvane {

class CardPackVariantProvider;
class ChestData;
class Image;
class InventorySystem;
class ScrollView;
class UIBasePopup;
class UIRewardCardPackAnimationMultiple;
class UIRewardChestAnimationMultiple;
class UIShopPage;

// The chest the shop tutorial has the player draw, with the views of its slot and of its result.
struct UIShopTutorialChestTarget {
    const ChestData* chestData = nullptr;
    RectTransform* chestIconContainer = nullptr;
    RectTransform* chestDrawButtonContainer = nullptr;
    UIButtonClick* chestDrawButtonClick = nullptr;
    UIBasePopup* rewardPopup = nullptr;
    // Whose tip the result shows: the card pack's for cohort A, the chest's otherwise.
    UIRewardCardPackAnimationMultiple* cardPackResultView = nullptr;
    UIRewardChestAnimationMultiple* chestResultView = nullptr;
};

class UIShopMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct Parts {
        RectTransform& shopNavigationButtonContainer;
        UIShopPage& uiShopPage;
        ScrollView& shopScroll;
        Image& backgroundImage;
        UIShopTutorialChestTarget controlChestTarget;
        UIShopTutorialChestTarget cohortAChestTarget;
    };
    struct Systems {
        InventorySystem& inventorySystem;
        const CardPackVariantProvider& cardPackVariantProvider;
    };

    UIShopMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick, Parts parts, Systems systems)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick), _parts(parts), _systems(systems) {}

    const UIShopTutorialChestTarget& ChestTarget() const { return _chestTarget; }

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    void ValidateRequiredResources();
    void ChestButtonStep();
    void PointAtChest();
    void DrawButtonStep();
    void CompleteTutorialStep();
    void SetShopScrollEnabled(bool enabled);
    void LiftChestIcon(bool lifted);

    Parts _parts;
    Systems _systems;
    UIShopTutorialChestTarget _chestTarget;
    Connections _connections;
    // The chest step's wait for the page's layout: frames still to go.
    int _layoutFrames = 0;
    bool _isShopScrollDisabled = false;
    bool _isChestIconLifted = false;
    std::optional<int> _chestIconDrawOrder;
};

}  // namespace quorvane
