#pragma once
// The one reroll button of the game, on whatever a reroll replaces where it stands: it shows while rerolls
// remain and one can be paid for, wears the price a press would pay (free, a skip-it token or a video),
// says how many rerolls are left, and pays for a press before the reroll is done. Each place that offers
// rerolls derives its own button and says what a reroll does there. The button is a child of this view:
// hiding the button leaves the view listening, and hiding the view always hides the button.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <string_view>

namespace quorvane {

class EconomyAnalytics;
class IAdsService;
class Node;
class RectTransform;
class RerollPayment;
class RerollSystem;
class SkipItSystem;
class Text;
class UIButtonClick;
class VantorAnalyticsEvents;

class BaseUIUpgradesReroll : public Component {
  public:
    struct Parts {
        UIButtonClick& rerollButtonClick;
        Node& adIconObject;
        Node& freeTextObject;
        Node& skipItIconObject;
        Text& rerollsRemainingText;
    };

    explicit BaseUIUpgradesReroll(Parts parts);
    ~BaseUIUpgradesReroll() override;

    // From each derived button's own injection, before the view is first shown.
    void InjectBase(IAdsService& adsService, RerollSystem& rerollSystem, VantorAnalyticsEvents& analytics,
                    SkipItSystem& skipItSystem, EconomyAnalytics& economy);

    bool HasUnlimitedRvRerolls() const;
    bool IsButtonShown() const;
    UIButtonClick& RerollButton() const { return _rerollButtonClick; }

    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

  protected:
    // The placement of the rewarded video, which also names the button in the reports.
    virtual std::string_view AdsPlacementName() const = 0;
    virtual bool CanShowButton() const { return true; }
    virtual bool IsButtonInteractable() const { return true; }
    virtual void PerformReroll() = 0;
    // The button has just turned from hidden to shown.
    virtual void OnButtonAppeared(RectTransform& /*buttonTransform*/) {}

    void UpdateButtonVisibility();
    void ShowButton();
    void HideButton();

  private:
    void OnRerollButtonClicked();
    void OnPaymentSettled();

    UIButtonClick& _rerollButtonClick;
    Node& _adIconObject;
    Node& _freeTextObject;
    Node& _skipItIconObject;
    Text& _rerollsRemainingText;
    IAdsService* _adsService = nullptr;
    RerollSystem* _rerollSystem = nullptr;
    SkipItSystem* _skipItSystem = nullptr;
    std::unique_ptr<RerollPayment> _payment;
    bool _isViewShown = false;
    Connections _statusConnections;
    Connection _click;
};

}  // namespace quorvane
