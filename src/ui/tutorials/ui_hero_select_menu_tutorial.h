#pragma once
// The hero select tutorial: once hero upgrades are open, the mark leads to the cards page and its heroes
// half, to the first unlocked hero that is not in battle, to its screen's select button and to the hero
// slot to put it in, whose press ends the tutorial. Started before hero upgrades are open, it lets the
// queue go on at once and waits for a later menu. Without such a hero it ends and lets the queue go on.

#include "engine/base/event.h"
#include "ui/tutorials/cohort_targets.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

#include <optional>

namespace quorvane {

class FeatureUnlockConfig;
class FeatureUnlockSystem;
class Node;
class Toggle;
class UIHeroInventoryView;

class UIHeroSelectMenuTutorial : public UIBaseMenuTutorial {
  public:
    struct CohortTargets {
        Node* targetPage = nullptr;
        RectTransform* targetNavigationButtonContainer = nullptr;
        Toggle* heroTab = nullptr;
        RectTransform* heroTabContainer = nullptr;
        UIHeroInventoryView* heroInventoryView = nullptr;
        Node* collectibleRootContainer = nullptr;
        RectTransform* heroSlotButtonContainer = nullptr;
        UIButtonClick* heroSlotButtonClick = nullptr;
        RectTransform* selectButtonContainer = nullptr;
        UIButtonClick* selectButtonClick = nullptr;
        bool IsAssigned() const { return targetPage != nullptr; }
    };
    struct Systems {
        FeatureUnlockSystem& featureUnlockSystem;
        const FeatureUnlockConfig& featureUnlockConfig;
        const CardPackVariantProvider* cardPackVariantProvider = nullptr;
    };

    UIHeroSelectMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick,
                             CohortTargets controlTargets, std::optional<CohortTargets> cohortBTargets,
                             Systems systems)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick),
          _targets(controlTargets, cohortBTargets, systems.cardPackVariantProvider),
          _systems(systems) {}

    const CohortTargets& Targets() const { return _targets.Targets(); }

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    bool IsHeroUpgradesUnlocked() const;
    void HeroTabStep();
    void OpenItemStep();
    void CollectiblePopupStep();
    void SelectItemStep();
    void FinishTutorial();

    CohortTargetSets<CohortTargets> _targets;
    Systems _systems;
    Connections _connections;
    Connection _uiCollectibleItemButtonClick;
    bool _isOpenItemStepCompleted = false;
};

}  // namespace quorvane
