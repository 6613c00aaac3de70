#pragma once
// The advertisement that stands in for the advertising service: a full-screen panel over everything,
// which takes every touch while it is shown. Its reward button ends a rewarded video with the reward
// earned; its close button ends it without, and ends an interstitial.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace quorvane {

class Button;
class Node;
class Text;
struct Theme;

class UIFakeAdsPanel : public Component {
  public:
    static constexpr const char* RewardedTitle = "Rewarded Ads";
    static constexpr const char* InterstitialTitle = "Interstitial Ads";

    // Builds the panel, hidden, over the whole of the parent rectangle.
    static UIFakeAdsPanel& Create(Node& parent, const Theme& theme);

    UIFakeAdsPanel(Text& title, Button& rewardButton, Button& closeButton)
        : _title(title), _rewardButton(rewardButton), _closeButton(closeButton) {}

    void ShowRewarded(std::function<void(bool rewarded)> onClosed);
    void ShowInterstitial(std::function<void()> onClosed);
    bool IsShown() const;

    void OnEnabled() override;
    void OnDisabled() override { _buttons.Clear(); }

  private:
    void Show(const char* title, bool rewarded);
    void Close(bool rewarded);

    Text& _title;
    Button& _rewardButton;
    Button& _closeButton;
    std::function<void(bool)> _onClosed;
    bool _isRewarded = false;
    Connections _buttons;
};

}  // namespace quorvane
