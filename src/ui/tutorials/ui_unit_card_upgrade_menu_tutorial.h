#pragma once
// The unit card upgrade tutorial: the mark leads to the cards page, to its unit cards half and to the
// first card that can be levelled, the active cards before the heroes' sections, scrolled into view; in
// the card's screen, to the level-up. The press counts the tutorial as done, and its queue event ends
// only once the player closes the card's screen, so nothing queued comes over it meanwhile. When no card
// could be levelled, the one closest to its level-up is given what it lacks first; when none is found
// after all, the tutorial ends and lets the queue go on.

#include "engine/base/event.h"
#include "ui/tutorials/cohort_targets.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

#include <optional>

namespace quorvane {

class InventorySystem;
class Node;
class ScrollView;
class Toggle;
class UIBasePopup;
class UIGroupedUnitCardInventoryView;
class UIHeroSlotView;
class UnitCardSystem;
class UnitCardUpgradeAlertSystem;

class UIUnitCardUpgradeMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct CohortTargets {
        Node* targetPage = nullptr;
        RectTransform* targetNavigationButtonContainer = nullptr;
        UIHeroSlotView* heroSlotView = nullptr;
        Toggle* cardsTab = nullptr;
        RectTransform* cardsTabContainer = nullptr;
        UIGroupedUnitCardInventoryView* unitCardInventoryView = nullptr;
        Node* deployedCardsContainer = nullptr;
        ScrollView* scrollRect = nullptr;
        UIBasePopup* popup = nullptr;
        RectTransform* upgradeButtonContainer = nullptr;
        UIButtonClick* upgradeButtonClick = nullptr;
        bool IsAssigned() const { return targetPage != nullptr; }
    };
    struct Systems {
        UnitCardUpgradeAlertSystem& unitCardUpgradeAlertSystem;
        UnitCardSystem& unitCardSystem;
        InventorySystem& inventorySystem;
        const CardPackVariantProvider* cardPackVariantProvider = nullptr;
    };

    UIUnitCardUpgradeMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick,
                                  CohortTargets controlTargets, std::optional<CohortTargets> cohortBTargets,
                                  Systems systems)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick),
          _targets(controlTargets, cohortBTargets, systems.cardPackVariantProvider),
          _systems(systems) {}

    const CohortTargets& Targets() const { return _targets.Targets(); }

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

    // The vertical normalized position that brings an element `y` below the content's top (negative
    // downwards) to the middle of a viewport `viewportHeight` high over content `contentHeight` high; none
    // when the content fits the viewport.
    static std::optional<float> ScrollPositionFor(float y, float viewportHeight, float contentHeight);

  private:
    void CardsTabStep();
    void SelectUnitCardStep();
    void FindAndPointAtCard();
    RectTransform* FindUpgradeableCard() const;
    void ScrollToElement(RectTransform& element) const;
    void CollectiblePopupStep();
    void ClearAndCompleteStep();
    void OnPopupHidden();
    void ValidateRequiredResources();

    CohortTargetSets<CohortTargets> _targets;
    Systems _systems;
    Connections _connections;
    Connections _popupHidden;
    // The running search: frames still to wait before it looks for the card.
    int _searchFrames = 0;
};

}  // namespace quorvane
