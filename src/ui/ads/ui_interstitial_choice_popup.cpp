/*
 * Builds the popup that asks whether to watch an advertisement or see an offer, and turns the two
 * buttons into one yes-or-no answer. OpenPopup shows it and records the impression; a press
 * records the click and calls Resolve, which hides the popup and runs the stored callback. The
 * answer uses the callback up, so a new one must be set before each opening.
 */
#include "ui/ads/ui_interstitial_choice_popup.h"

#include "core/analytics/vantor_analytics_constants.h"
#include "core/analytics/vantor_analytics_events.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/ui_popup_appear_animation.h"

#include <utility>

namespace quorvane {
namespace {

constexpr glm::vec2 FrameSize{860, 880};

// Places the button by its centre, y units above the parent's bottom edge, and adds the click
// component whose signal the popup listens to.
UIButtonClick& AddChoiceButton(Node& parent, const char* name, const Theme& theme, Ramp ramp,
                               const char* label, float y) {
    kit::ButtonParts button =
        kit::AddButton(parent, name, theme, ramp, {600, theme.buttonHeight}, label, TextRole::Heading);
    button.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, y});
    return button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
}

}  // namespace

UIInterstitialChoicePopup& UIInterstitialChoicePopup::Create(Node& parent, const Theme& theme,
                                                             VantorAnalyticsEvents& analytics) {
    Node& root = AddRectChild(parent, "UIInterstitialChoicePopup").Stretch().GetNode();
    // The dimmer takes every touch: only the two answers lead on.
    Image& background = AddRectChild(root, "Background").Stretch().GetNode().AddComponent<Image>();
    background.SetColor(theme.ink.WithAlpha(0.7f));

    Image& panel = kit::AddPanel(root, "Frame");
    RectTransform& frame = *panel.GetNode().GetComponent<RectTransform>();
    frame.Place({0.5f, 0.5f}, {0, 0}, FrameSize);
    RectTransform& ribbon = AddRectChild(frame.GetNode(), "Ribbon");
    // Centred on the frame's top edge and raised by 6, so that it straddles the edge; the width is
    // 860 * 0.86 = 739.6.
    ribbon.SetAnchor({0.5f, 1})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({FrameSize.x * 0.86f, 150})
        .SetAnchoredPosition({0, 6});
    ribbon.GetNode().AddComponent<Image>("ui/ribbon").SetRaycastTarget(false);
    kit::AddText(ribbon.GetNode(), "Title", theme, "Quick break", TextRole::Title)
        .GetNode()
        .GetComponent<RectTransform>()
        ->Stretch(80, 38, 80, 16);

    Node& body = frame.GetNode();
    kit::AddPicture(body, "Icon", "icons/gift")
        .GetNode()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 1}, {0, -150}, {200, 200});
    // A copy, so wrapping and the cream colour stay with this one text and leave the theme as it
    // is.
    TextStyle sentence = theme.Style(TextRole::Sentence);
    sentence.overflow = TextOverflow::Wrap;
    sentence.color = theme.cream;
    AddRectChild(body, "Description")
        .Place({0.5f, 1}, {0, -370}, {720, 150})
        .GetNode()
        .AddComponent<Text>("A short advertisement plays before you go on. An offer can take them away.",
                            sentence)
        .SetRaycastTarget(false);

    UIButtonClick& checkOffer =
        AddChoiceButton(body, "CheckOfferButton", theme, Ramp::Gold, "SEE OFFER", 255);
    UIButtonClick& playWithAds =
        AddChoiceButton(body, "PlayWithAdsButton", theme, Ramp::Blue, "WATCH AD", 105);

    root.AddComponent<UIPopupAppearAnimation>(background, frame.GetNode(), "tap");
    UIInterstitialChoicePopup& popup =
        root.AddComponent<UIInterstitialChoicePopup>(playWithAds, checkOffer, analytics);
    root.SetActive(false);
    return popup;
}

void UIInterstitialChoicePopup::OnEnabled() {
    // The two clicks share a name; this one also passes the interstitial type, while the offer's
    // click names no type.
    _buttons += _playWithAdsButton.OnClick().Connect([this] {
        _analytics.TrackMonetisationClick(VantorAnalyticsConstants::NameInterstitialChoice,
                                          VantorAnalyticsConstants::TypeInterstitial);
        Resolve(false);
    });
    _buttons += _checkOfferButton.OnClick().Connect([this] {
        _analytics.TrackMonetisationClick(VantorAnalyticsConstants::NameInterstitialChoice);
        Resolve(true);
    });
}

bool UIInterstitialChoicePopup::IsOpen() const {
    // Asks the hierarchy, not just the node's own flag: under a hidden parent the popup reads as
    // closed.
    return GetNode().IsActiveInHierarchy();
}

void UIInterstitialChoicePopup::OpenPopup() {
    GetNode().SetActive(true);
    _analytics.TrackMonetisationImpression(VantorAnalyticsConstants::NameInterstitialChoice);
}

void UIInterstitialChoicePopup::Resolve(bool wantsOffer) {
    // Taken out before anything else, so a second press finds no callback and cannot answer twice.
    auto onChoiceMade = std::exchange(_onChoiceMade, nullptr);
    // Hidden before the answer goes out, since the callback may open the offer popup or the
    // advertisement at once.
    GetNode().SetActive(false);
    if (onChoiceMade)
        onChoiceMade(wantsOffer);
}

}  // namespace quorvane
