#pragma once
// The hero cards tutorial: the mark leads to the cards page, to an unlocked hero and to its screen's cards
// tab. Then the tutorial's overlay dims the screen but for the hero's picture and its unlocked cards, which
// show above it without taking presses; a first tip comes, then a second with the continue button, whose
// press shows the third tip over the locked cards instead; the next press ends the tutorial. Every lifted
// element sinks back and no timed tip outlives the tutorial, however it ends. Without an unlocked hero to
// point at, it ends and lets the queue go on.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/tween/tween_handle.h"
#include "ui/tutorials/cohort_targets.h"
#include "ui/tutorials/ui_base_menu_tutorial.h"

#include <optional>
#include <vector>

namespace quorvane {

class Image;
class Node;
class Toggle;
class UIBasePopup;
class UIHeroControlPopup;
class UIHeroInventoryView;

class UIHeroCardsTutorial : public UIBaseMenuTutorial {
  public:
    static constexpr float STEP_ONE_DELAY = 0.6f;
    static constexpr float STEP_TWO_DELAY = 0.6f;
    static constexpr float NAVIGATION_CHECK_DELAY = 0.1f;
    // Lifted cards show above the overlay, but under its press catcher: they cannot be pressed.
    static constexpr int CARD_DRAW_ORDER_BELOW_LIFTED = 50;

    struct CohortTargets {
        Node* targetPage = nullptr;
        RectTransform* targetNavigationButtonContainer = nullptr;
        UIHeroInventoryView* heroInventoryView = nullptr;
        Node* collectibleRootContainer = nullptr;
        UIHeroControlPopup* popup = nullptr;
        RectTransform* cardsTab = nullptr;
        UIButtonClick* tapToContinueButton = nullptr;
        Node* tutorialOverlay = nullptr;
        RectTransform* heroImageContainer = nullptr;
        Node* cardsContainer = nullptr;
        Node* firstTipContainer = nullptr;
        Node* secondTipContainer = nullptr;
        Node* thirdTipContainer = nullptr;
        bool IsAssigned() const { return targetPage != nullptr; }
    };

    UIHeroCardsTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick,
                        CohortTargets controlTargets, std::optional<CohortTargets> cohortBTargets,
                        Image& imageBackground, const CardPackVariantProvider* cardPackVariantProvider)
        : UIBaseMenuTutorial(std::move(tutorialGuid), skipButtonClick),
          _targets(controlTargets, cohortBTargets, cardPackVariantProvider),
          _imageBackground(imageBackground) {}

    const CohortTargets& Targets() const { return _targets.Targets(); }
    int CurrentStep() const { return _currentStep; }

    void StartTutorial(std::function<void()> onTutorialFinished) override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    struct Lifted {
        Handle<RectTransform> rect;
        std::optional<int> drawOrder;
    };

    void SelectHeroStep();
    void CardsTabStep();
    void CardsTabStepDelayed();
    void OnCardsTabActivated();
    void ApplyCardOverridesWhenReady(bool unlockedOnly);
    void StepOne();
    void StepTwo();
    void OnTapToContinue();
    void FinishTutorial();
    void Lift(RectTransform& rect, int drawOrder, std::vector<Lifted>& into);
    static void SinkAll(std::vector<Lifted>& lifted);
    void SetTipsShown(bool first, bool second, bool third, bool tapToContinue) const;
    TweenHandle DelayedCall(float seconds, std::function<void()> call);
    void CancelTimedCalls();

    CohortTargetSets<CohortTargets> _targets;
    Image& _imageBackground;
    std::vector<Lifted> _heroOverrideCanvases;
    std::vector<Lifted> _cardOverrideCanvases;
    TweenHandle _stepOneDelayTween, _stepTwoDelayTween, _navigationDelayTween;
    int _currentStep = 0;
    Connections _connections;
    Connection _cardsTabActivated;
    Connection _uiCollectibleItemButtonClick;
};

}  // namespace quorvane
