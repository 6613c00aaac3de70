/*
 * Showing the popup starts a tween sequence that raises the number of filled stars from zero to
 * all of them and then reveals the rate button. The sequence and the star clicks both go through
 * SetStarsAmount, so the last call decides the selection that the rate button reads. Rating ends
 * in ClosePopup, which marks the request as shown before the base class closes.
 */
#include "ui/review/ui_app_review_popup.h"

#include "core/review/app_review_service.h"
#include "core/review/app_review_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/image.h"
#include "ui/kit/ui_button_click.h"

namespace quorvane {

void UIStarElement::SetFilled(bool filled) {
    _filledStar.GetNode().SetActive(filled);
    _emptyStar.GetNode().SetActive(!filled);
}

bool UIStarElement::IsFilled() const {
    return _filledStar.GetNode().IsActiveSelf();
}

void UIStarElement::OnEnabled() {
    _clicked = _button.OnClick().Connect([this] {
        // The popup is null until its first OnShow hands itself to the stars.
        if (_popup != nullptr)
            _popup->SetStarsAmount(_starIndex);
    });
}

void UIAppReviewPopup::OnShow() {
    UIBasePopup::OnShow();
    _rateClicked = _rateButton.OnClick().Connect([this] { OnRateClicked(); });
    for (UIStarElement* star : _stars)
        star->SetPopup(*this);
    PlayStarRevealSequence();
}

void UIAppReviewPopup::OnHide() {
    UIBasePopup::OnHide();
    _rateClicked.Disconnect();
    _starSequence.Kill();
}

void UIAppReviewPopup::SetStarsAmount(int amount) {
    _selectedStars = amount;
    // An amount of 3 fills indices 0, 1 and 2 and empties the rest.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        _stars[i]->SetFilled(static_cast<int>(i) < amount);
}

void UIAppReviewPopup::ClosePopup() {
    _appReviewSystem.MarkReviewShown();
    UIBasePopup::ClosePopup();
}

void UIAppReviewPopup::OnRateClicked() {
    // The finished reveal leaves every star selected, so with five stars a tap on the button
    // without touching them counts as 5 and asks for the review.
    if (_selectedStars >= StarsToRequestReview)
        _appReviewService.RequestReview();
    ClosePopup();
}

// With five stars the first lights at 0.45 s, the fifth at 1.05 s, and the button appears at 1.2 s
// and reaches full size at 1.5 s.
void UIAppReviewPopup::PlayStarRevealSequence() {
    _starSequence.Kill();
    SetStarsAmount(0);
    Node& rate = _rateButton.GetNode();
    rate.SetActive(false);
    auto* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // In game time: a paused game holds the reveal where it is.
    Sequence& sequence = tweens->CreateSequence();
    sequence.SetDelay(RevealDelay).SetOwner(*this);
    for (int n = 1; n <= static_cast<int>(_stars.size()); ++n) {
        sequence.AppendInterval(StarHighlightInterval);
        sequence.AppendCallback([this, n] { SetStarsAmount(n); });
    }
    sequence.AppendInterval(StarHighlightInterval);
    sequence.AppendCallback([&rate] {
        // Scaled to zero before it is switched on, so that it never shows at full size ahead of
        // its growth.
        rate.SetLocalScale(0.0f);
        rate.SetActive(true);
    });
    sequence.Append(tweens->Scale(rate, 1.0f, RateButtonSeconds).SetEase(Ease::OutBack));
    _starSequence = sequence;
}

}  // namespace quorvane
