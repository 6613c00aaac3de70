#pragma once
// The time left of an offer's availability window, refreshed once a second of real time. When the window
// has run out it asks the menu's offers for a status refresh, once, which makes the offer inactive and so
// closes its popup and hides its button.

#include "engine/scene/component.h"

#include <string>

namespace quorvane {

class MenuOfferPresenter;
class Offer;
class Text;

class UIOfferTimeLeftView : public Component {
  public:
    static constexpr float REFRESH_INTERVAL_SECONDS = 1;

    UIOfferTimeLeftView(Text& timeLeftText, MenuOfferPresenter* menuOfferPresenter,
                        std::string timeLeftFormat = "Left: {0}")
        : _timeLeftText(timeLeftText),
          _timeLeftFormat(std::move(timeLeftFormat)),
          _menuOfferPresenter(menuOfferPresenter) {}

    void Setup(Offer& offer);
    void Update(float deltaTime) override;

  private:
    void Refresh();

    Text& _timeLeftText;
    std::string _timeLeftFormat;
    MenuOfferPresenter* _menuOfferPresenter;
    Offer* _offer = nullptr;
    float _refreshTimer = 0;
    bool _isExpiryReported = false;
};

}  // namespace quorvane
