#pragma once
// The base of the menu's guided tutorials. Each teaches one feature, keyed by the feature's guid: the event
// queue starts it with its completion, the tap mark moves from element to element as the player presses
// them, and the tutorial ends by completing the queue's event and striking its guid from the waiting list.
// A step left alone for SKIP_DELAY seconds shows the skip button, which ends the tutorial at once.
//
// A queue event completes once: a tutorial that would complete again (a late step after a skip, a second
// end) leaves the queue as it is.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/event_queue/service_queue_events.h"

#include <functional>
#include <string>

namespace quorvane {

class MenuTutorialSystem;
class RectTransform;
class UIButtonClick;
class UIProjectHolder;
class UITutorialTap;

class UIBaseMenuTutorial : public Component, public IMenuTutorial {
  public:
    static constexpr float SKIP_DELAY = 30;

    UIBaseMenuTutorial(std::string tutorialGuid, UIButtonClick* skipButtonClick)
        : _tutorialGuid(std::move(tutorialGuid)), _skipButtonClick(skipButtonClick) {}

    void Inject(MenuTutorialSystem& menuTutorialSystem, UIProjectHolder& uiProjectHolder);

    const std::string& TutorialGuid() const { return _tutorialGuid; }
    bool IsSkipButtonShown() const { return _isSkipButtonShown; }
    // Whether the queue's event of the running tutorial is still to complete.
    bool IsRunning() const { return static_cast<bool>(_onTutorialFinished); }

    // The base part, which every tutorial's own start runs first.
    void StartTutorial(std::function<void()> onTutorialFinished) override;

    void Update(float deltaTime) override;

  protected:
    void ShowSkipButton();
    void ResetSkipButton();
    void ShowElement(RectTransform& currentTransform, float markAngle);
    // Towards a page: runs `onPage` when the page is open; otherwise restarts the skip wait and points at the
    // page's tab-bar button, when there is one.
    void StepOnPage(const Node* page, RectTransform* navigationButton, const std::function<void()>& onPage);
    // Towards a sub-tab of the gear page: its tab when the page is open, the page's tab-bar button otherwise.
    void ShowGearTab(const Node& gearPage, RectTransform& tabContainer, RectTransform& gearNavigationButton);
    void ClearPreviousElement();
    // Strikes the guid at the press that does the feature's action, so leaving early does not bring the
    // tutorial back.
    void SaveTutorialAsCompleted();
    void CompleteTutorial();
    // Ends the tutorial as a skip does: for a step with nothing to point at.
    void AbortTutorial();

    UITutorialTap* TutorialTap() const { return _uiTutorialTap; }

  private:
    void OnSkipButtonClicked();

    std::string _tutorialGuid;
    UIButtonClick* _skipButtonClick;
    MenuTutorialSystem* _menuTutorialSystem = nullptr;
    UITutorialTap* _uiTutorialTap = nullptr;
    std::function<void()> _onTutorialFinished;
    float _skipTimer = 0;
    bool _isSkipButtonShown = false;
    Connection _skipClicked;
};

}  // namespace quorvane
