#pragma once
// The one-time request for a rating: five stars light up one by one, then the rate button grows in. Five
// stars hand over to the platform's review flow; whatever the player chose, and however the popup is
// closed, the request counts as shown and is never made again.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/popups/ui_base_popup.h"

#include <vector>

namespace quorvane {

class AppReviewSystem;
class IAppReviewService;
class Image;
class UIButtonClick;
class UIAppReviewPopup;

// One star: a click fills it and every star before it.
class UIStarElement : public Component {
  public:
    // The index counts from 1, in display order.
    UIStarElement(UIButtonClick& button, int starIndex, Image& filledStar, Image& emptyStar)
        : _button(button), _starIndex(starIndex), _filledStar(filledStar), _emptyStar(emptyStar) {}

    int StarIndex() const { return _starIndex; }
    void SetPopup(UIAppReviewPopup& popup) { _popup = &popup; }
    void SetFilled(bool filled);
    bool IsFilled() const;

    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    UIButtonClick& _button;
    int _starIndex;
    Image& _filledStar;
    Image& _emptyStar;
    UIAppReviewPopup* _popup = nullptr;
    Connection _clicked;
};

class UIAppReviewPopup : public UIBasePopup {
  public:
    static constexpr float StarHighlightInterval = 0.15f;
    static constexpr float RevealDelay = 0.3f;
    static constexpr float RateButtonSeconds = 0.3f;
    static constexpr int StarsToRequestReview = 5;

    UIAppReviewPopup(UIButtonClick& closeButton, Image* background, std::vector<UIStarElement*> stars,
                     UIButtonClick& rateButton, AppReviewSystem& appReviewSystem,
                     IAppReviewService& appReviewService)
        : UIBasePopup(closeButton, background),
          _stars(std::move(stars)),
          _rateButton(rateButton),
          _appReviewSystem(appReviewSystem),
          _appReviewService(appReviewService) {}

    int SelectedStars() const { return _selectedStars; }
    void SetStarsAmount(int amount);
    void ClosePopup() override;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void PlayStarRevealSequence();
    void OnRateClicked();

    std::vector<UIStarElement*> _stars;
    UIButtonClick& _rateButton;
    TweenHandle _starSequence;
    int _selectedStars = 0;
    AppReviewSystem& _appReviewSystem;
    IAppReviewService& _appReviewService;
    Connection _rateClicked;
};

}  // namespace quorvane
