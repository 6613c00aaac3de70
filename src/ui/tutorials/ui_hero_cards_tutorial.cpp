/*
 * Runs the tutorial as a chain of short steps, moved on by signals and delayed calls. OnEnabled
 * connects the inventory, popup and continue button; SelectHeroStep and CardsTabStep then lead to
 * OnCardsTabActivated, which starts the timed StepOne and StepTwo. _currentStep decides what a
 * press of the continue button does. Raised elements are kept in two lists, one for the hero's
 * picture and one for cards, so the cards can be exchanged while the picture stays up. OnDisabled
 * undoes all of it: connections, timers and draw orders.
 */
#include "ui/tutorials/ui_hero_cards_tutorial.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/unit_card_item.h"
#include "ui/cards/ui_unit_card_inventory_element.h"
#include "ui/heroes/ui_hero_control_popup.h"
#include "ui/heroes/ui_hero_inventory_element.h"
#include "ui/heroes/ui_hero_inventory_view.h"
#include "ui/kit/ui_button_click.h"
#include "ui/project/ui_tutorial_tap.h"
#include "ui/tutorials/first_shown_tile.h"

namespace quorvane {

void UIHeroCardsTutorial::StartTutorial(std::function<void()> onTutorialFinished) {
    UIBaseMenuTutorial::StartTutorial(std::move(onTutorialFinished));
    GetNode().SetActive(true);
    _imageBackground.GetNode().SetActive(true);
    const CohortTargets& targets = Targets();
    // The overlay belongs to the tips: it stays hidden until OnCardsTabActivated shows it.
    if (targets.tutorialOverlay != nullptr)
        targets.tutorialOverlay->SetActive(false);
    StepOnPage(targets.targetPage, targets.targetNavigationButtonContainer, [this] { SelectHeroStep(); });
}

// The handlers ignore which set of targets fired: whatever the source, the steps act on the set
// that Targets() returns.
void UIHeroCardsTutorial::OnEnabled() {
    _targets.ForEachAssigned([this](const CohortTargets& targets) {
        if (targets.heroInventoryView != nullptr)
            _connections += targets.heroInventoryView->OnInitialized.Connect([this] { SelectHeroStep(); });
        if (targets.tapToContinueButton != nullptr)
            _connections += targets.tapToContinueButton->OnClick().Connect([this] { OnTapToContinue(); });
        if (targets.popup != nullptr)
            _connections += targets.popup->OnPopupEnabled.Connect([this] { CardsTabStep(); });
    });
}

// Sinks the lists although FinishTutorial does so too, since the tutorial can end without passing
// there. A second pass finds the lists empty and changes nothing.
void UIHeroCardsTutorial::OnDisabled() {
    _connections.Clear();
    _cardsTabActivated.Disconnect();
    _uiCollectibleItemButtonClick.Disconnect();
    CancelTimedCalls();
    SinkAll(_heroOverrideCanvases);
    SinkAll(_cardOverrideCanvases);
}

// Runs from StepOnPage and again at each OnInitialized of the inventory, so it first checks
// whether the popup is already open and the hero choice behind it.
void UIHeroCardsTutorial::SelectHeroStep() {
    const CohortTargets& targets = Targets();
    if (targets.popup != nullptr && targets.popup->IsOpen()) {
        CardsTabStep();
        return;
    }
    ResetSkipButton();
    UIHeroInventoryElement* tile =
        targets.collectibleRootContainer == nullptr
            ? nullptr
            : FirstShownTile<UIHeroInventoryElement>(*targets.collectibleRootContainer,
                                                     [](const HeroItem& hero) { return hero.IsUnlocked(); });
    // A missing container ends here too, the same as a grid with no unlocked hero.
    if (tile == nullptr) {
        AbortTutorial();
        return;
    }
    // The press only drops its own connection. What moves the tutorial on is the popup's
    // OnPopupEnabled, which calls CardsTabStep.
    _uiCollectibleItemButtonClick =
        tile->Parts().buttonClick.OnClick().Connect([this] { _uiCollectibleItemButtonClick.Disconnect(); });
    ShowElement(RectOf(*tile), 0);
}

void UIHeroCardsTutorial::CardsTabStep() {
    // Killing the pending check first leaves one check, 0.1 s after the latest call.
    // ApplyCardOverridesWhenReady uses the same handle for its retries, so each of the two cancels
    // the other's waiting call.
    _navigationDelayTween.Kill();
    _navigationDelayTween = DelayedCall(NAVIGATION_CHECK_DELAY, [this] { CardsTabStepDelayed(); });
}

void UIHeroCardsTutorial::CardsTabStepDelayed() {
    UIHeroControlPopup* popup = Targets().popup;
    if (popup == nullptr)
        return;
    // With the tab already on there may be no activation to wait for, so the step is taken
    // directly.
    if (popup->IsCardsTabActive()) {
        OnCardsTabActivated();
        return;
    }
    ResetSkipButton();
    _cardsTabActivated.Disconnect();
    _cardsTabActivated = popup->OnCardsTabActivated().Connect([this] { OnCardsTabActivated(); });
    if (RectTransform* tab = Targets().cardsTab)
        ShowElement(*tab, 180);
}

// Reached from the direct check or from the tab's signal. The step count goes back to 0 and the
// tips are hidden, so a repeat starts the tips from the beginning.
void UIHeroCardsTutorial::OnCardsTabActivated() {
    _cardsTabActivated.Disconnect();
    _imageBackground.GetNode().SetActive(false);
    ClearPreviousElement();
    _currentStep = 0;
    const CohortTargets& targets = Targets();
    if (targets.tutorialOverlay != nullptr)
        targets.tutorialOverlay->SetActive(true);
    SetTipsShown(false, false, false, false);
    // Restores the picture from an earlier activation before it is raised again, so the list holds
    // it once.
    SinkAll(_heroOverrideCanvases);
    if (targets.heroImageContainer != nullptr)
        Lift(*targets.heroImageContainer, UITutorialTap::LIFTED_DRAW_ORDER, _heroOverrideCanvases);
    ApplyCardOverridesWhenReady(true);
    _stepOneDelayTween.Kill();
    _stepOneDelayTween = DelayedCall(STEP_ONE_DELAY, [this] { StepOne(); });
}

// Tries again every 0.1 s until the container has a child, passing unlockedOnly along, then
// handles the children present at that moment. Cards added later are not raised.
void UIHeroCardsTutorial::ApplyCardOverridesWhenReady(bool unlockedOnly) {
    Node* cards = Targets().cardsContainer;
    if (cards == nullptr)
        return;
    if (cards->ChildCount() == 0) {
        _navigationDelayTween.Kill();
        _navigationDelayTween = DelayedCall(
            NAVIGATION_CHECK_DELAY, [this, unlockedOnly] { ApplyCardOverridesWhenReady(unlockedOnly); });
        return;
    }
    cards->ForEachChild([this, unlockedOnly](Node& child) {
        const auto* tile = child.GetComponent<UIUnitCardInventoryElement>();
        const UnitCardItem* card = tile != nullptr ? tile->Item() : nullptr;
        RectTransform* rect = child.GetComponent<RectTransform>();
        // Compares for equality, so false picks the locked cards alone, not all cards. A child
        // without a tile, card or rect is passed over.
        if (card == nullptr || rect == nullptr || card->IsUnlocked() != unlockedOnly)
            return;
        Lift(*rect, UITutorialTap::LIFTED_DRAW_ORDER - CARD_DRAW_ORDER_BELOW_LIFTED, _cardOverrideCanvases);
    });
}

// Comes 0.6 s after the tab's activation, and StepTwo another 0.6 s later, at about 1.2 s. The
// continue button stays hidden until then.
void UIHeroCardsTutorial::StepOne() {
    SetTipsShown(true, false, false, false);
    _stepTwoDelayTween.Kill();
    _stepTwoDelayTween = DelayedCall(STEP_TWO_DELAY, [this] { StepTwo(); });
}

void UIHeroCardsTutorial::StepTwo() {
    _currentStep = 1;
    SetTipsShown(true, true, false, true);
}

// After StepTwo the count is 1: the first press makes it 2 and shows the third tip, the second
// makes it 3 and finishes. Any count but 2 finishes.
void UIHeroCardsTutorial::OnTapToContinue() {
    ++_currentStep;
    ResetSkipButton();
    if (_currentStep != 2) {
        FinishTutorial();
        return;
    }
    SetTipsShown(false, false, true, true);
    // Must come before the locked cards are raised: both groups share this list, and sinking later
    // would lower the new ones too.
    SinkAll(_cardOverrideCanvases);
    ApplyCardOverridesWhenReady(false);
}

void UIHeroCardsTutorial::FinishTutorial() {
    SinkAll(_heroOverrideCanvases);
    SinkAll(_cardOverrideCanvases);
    if (Node* overlay = Targets().tutorialOverlay)
        overlay->SetActive(false);
    GetNode().SetActive(false);
    CompleteTutorial();
}

// Records the present draw order before changing it. The order is optional, so an element that had
// none gets none back, and the handle lets SinkAll skip an element it can no longer reach.
void UIHeroCardsTutorial::Lift(RectTransform& rect, int drawOrder, std::vector<Lifted>& into) {
    into.push_back({Handle<RectTransform>(&rect), rect.DrawOrder()});
    rect.SetDrawOrder(drawOrder);
}

void UIHeroCardsTutorial::SinkAll(std::vector<Lifted>& lifted) {
    // The latest first, so that an element lifted twice gets its own order back.
    for (auto it = lifted.rbegin(); it != lifted.rend(); ++it)
        if (RectTransform* rect = it->rect.Get())
            rect->SetDrawOrder(it->drawOrder);
    lifted.clear();
}

// Each call sets all three tips and the button, so a step states the whole picture and needn't
// know what the previous one showed.
void UIHeroCardsTutorial::SetTipsShown(bool first, bool second, bool third, bool tapToContinue) const {
    const CohortTargets& targets = Targets();
    for (auto [node, shown] :
         {std::pair{targets.firstTipContainer, first}, std::pair{targets.secondTipContainer, second},
          std::pair{targets.thirdTipContainer, third}})
        if (node != nullptr)
            node->SetActive(shown);
    if (targets.tapToContinueButton != nullptr)
        targets.tapToContinueButton->GetNode().SetActive(tapToContinue);
}

// Without a tween runner the call is dropped and an empty handle returned, so the step that was to
// follow does not come.
TweenHandle UIHeroCardsTutorial::DelayedCall(float seconds, std::function<void()> call) {
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return {};
    return tweens->DelayedCall(seconds, std::move(call), true, this);
}

// Must cover each timer handle of the class: a call left pending could show tips or raise cards
// after OnDisabled has cleaned up.
void UIHeroCardsTutorial::CancelTimedCalls() {
    _stepOneDelayTween.Kill();
    _stepTwoDelayTween.Kill();
    _navigationDelayTween.Kill();
}

}  // namespace quorvane
