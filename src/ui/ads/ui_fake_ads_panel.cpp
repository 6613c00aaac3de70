/*
 * Builds the panel and runs one advertisement at a time on it. Both kinds of request store one
 * callback and go through Show; both buttons go through Close, which hides the panel and passes on
 * the result. The node's active flag serves as the shown state, and the buttons are connected
 * while the component is enabled.
 */
#include "ui/ads/ui_fake_ads_panel.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"

#include <utility>

namespace quorvane {

UIFakeAdsPanel& UIFakeAdsPanel::Create(Node& parent, const Theme& theme) {
    RectTransform& rect = AddRectChild(parent, "FakeAds");
    rect.Stretch(0);
    // Above every popup and tutorial lift: an advertisement covers the whole game.
    rect.SetDrawOrder(10000);
    Node& root = rect.GetNode();
    Image& dimmer = root.AddComponent<Image>();
    dimmer.SetColor(theme.ink.WithAlpha(0.85f));  // a raycast target over everything: it takes every touch

    Image& panel = kit::AddPanel(root, "Panel");
    panel.GetNode().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {860, 900});
    Text& title = kit::AddText(panel.GetNode(), "Title", theme, RewardedTitle, TextRole::Title);
    title.GetNode().GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -110}, {760, 120});
    Text& note = kit::AddText(panel.GetNode(), "Note", theme, "A video would play here.", TextRole::Sentence);
    note.GetNode().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 60}, {700, 200});

    kit::ButtonParts reward =
        kit::AddButton(panel.GetNode(), "Reward", theme, Ramp::Green, {560, theme.buttonHeight}, "Reward");
    // Anchored to the bottom edge, with 300 - 130 = 170 units between this position and the close
    // button's.
    reward.rect.Place({0.5f, 0}, {0, 300}, {560, theme.buttonHeight});
    kit::ButtonParts close =
        kit::AddButton(panel.GetNode(), "Close", theme, Ramp::Red, {560, theme.buttonHeight}, "Close");
    close.rect.Place({0.5f, 0}, {0, 130}, {560, theme.buttonHeight});

    UIFakeAdsPanel& made = root.AddComponent<UIFakeAdsPanel>(title, reward.button, close.button);
    root.SetActive(false);
    return made;
}

void UIFakeAdsPanel::OnEnabled() {
    _buttons += _rewardButton.onClick.Connect([this] { Close(true); });
    _buttons += _closeButton.onClick.Connect([this] { Close(false); });
}

bool UIFakeAdsPanel::IsShown() const {
    // The node's own flag, so a hidden parent does not make the panel count as closed.
    return GetNode().IsActiveSelf();
}

void UIFakeAdsPanel::ShowRewarded(std::function<void(bool rewarded)> onClosed) {
    _onClosed = std::move(onClosed);
    Show(RewardedTitle, true);
}

void UIFakeAdsPanel::ShowInterstitial(std::function<void()> onClosed) {
    _onClosed = [onClosed = std::move(onClosed)](bool) {
        if (onClosed)
            onClosed();
    };
    Show(InterstitialTitle, false);
}

void UIFakeAdsPanel::Show(const char* title, bool rewarded) {
    // Remembered so that Close can grant a reward for a rewarded video alone: Close(true) on an
    // interstitial reports false.
    _isRewarded = rewarded;
    _title.SetText(title);
    _rewardButton.GetNode().SetActive(rewarded);
    GetNode().SetActive(true);
}

void UIFakeAdsPanel::Close(bool rewarded) {
    // Hidden before the callback runs, so IsShown is already false there and the callback may
    // start another advertisement.
    GetNode().SetActive(false);
    // Taken out before the call, so that a callback stored by such a new advertisement is not
    // wiped.
    if (auto callback = std::exchange(_onClosed, nullptr))
        callback(rewarded && _isRewarded);
}

}  // namespace quorvane
