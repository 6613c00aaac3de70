#pragma once
// The one-time choice before the first interstitial that falls due: play on with the advertisement, or
// look at an offer first. It has no close button, so it always ends in one of the two answers. Opening it
// counts as a monetisation impression and each answer as a click.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace quorvane {

class Node;
class UIButtonClick;
class VantorAnalyticsEvents;
struct Theme;

class UIInterstitialChoicePopup : public Component {
  public:
    // Builds the popup, hidden, over the whole of the parent rectangle.
    static UIInterstitialChoicePopup& Create(Node& parent, const Theme& theme,
                                             VantorAnalyticsEvents& analytics);

    UIInterstitialChoicePopup(UIButtonClick& playWithAdsButton, UIButtonClick& checkOfferButton,
                              VantorAnalyticsEvents& analytics)
        : _playWithAdsButton(playWithAdsButton), _checkOfferButton(checkOfferButton), _analytics(analytics) {}

    // Called once with the answer, after the popup has hidden.
    void Setup(std::function<void(bool wantsOffer)> onChoiceMade) { _onChoiceMade = std::move(onChoiceMade); }
    void OpenPopup();
    bool IsOpen() const;

    void OnEnabled() override;
    void OnDisabled() override { _buttons.Clear(); }

  private:
    void Resolve(bool wantsOffer);

    UIButtonClick& _playWithAdsButton;
    UIButtonClick& _checkOfferButton;
    VantorAnalyticsEvents& _analytics;
    std::function<void(bool)> _onChoiceMade;
    Connections _buttons;
};

}  // namespace quorvane
