#pragma once
// The overlays that live for the whole application above every scene, reached through this one holder:
// the scene curtain, the toast, the information and confirmation popups, and those whose views are built
// with their own features (settings, the purchase overlay, the tutorial pointer, hero information).

#include "engine/scene/component.h"

namespace quorvane {

class UIBasePopup;
class UIConfirmationPopup;
class UIFadeDisplay;
class UIInfoPopup;
class UINotification;
class UITutorialTap;

class UIProjectHolder : public Component {
  public:
    struct Parts {
        UIBasePopup* settings = nullptr;
        UIFadeDisplay* fadeDisplay = nullptr;
        Component* purchaseOverlay = nullptr;
        UINotification* notification = nullptr;
        UITutorialTap* tutorialTap = nullptr;
        UIBasePopup* heroInfo = nullptr;
        UIInfoPopup* infoPopup = nullptr;
        UIConfirmationPopup* confirmationPopup = nullptr;
    };

    explicit UIProjectHolder(Parts parts)
        : _uiSettingsPopup(parts.settings),
          _uiFadeDisplay(parts.fadeDisplay),
          _uiPurchaseOverlay(parts.purchaseOverlay),
          _uiNotification(parts.notification),
          _uiTutorialTap(parts.tutorialTap),
          _uiHeroInfoPopup(parts.heroInfo),
          _uiInfoPopup(parts.infoPopup),
          _uiConfirmationPopup(parts.confirmationPopup) {}

    UIBasePopup* Settings() const { return _uiSettingsPopup; }
    UIFadeDisplay* FadeDisplay() const { return _uiFadeDisplay; }
    Component* PurchaseOverlay() const { return _uiPurchaseOverlay; }
    UINotification* Notification() const { return _uiNotification; }
    UITutorialTap* TutorialTap() const { return _uiTutorialTap; }
    UIBasePopup* HeroInfo() const { return _uiHeroInfoPopup; }
    UIInfoPopup* InfoPopup() const { return _uiInfoPopup; }
    UIConfirmationPopup* ConfirmationPopup() const { return _uiConfirmationPopup; }

  private:
    UIBasePopup* _uiSettingsPopup;
    UIFadeDisplay* _uiFadeDisplay;
    Component* _uiPurchaseOverlay;
    UINotification* _uiNotification;
    UITutorialTap* _uiTutorialTap;
    UIBasePopup* _uiHeroInfoPopup;  // no screen opens the hero information, so none is given
    UIInfoPopup* _uiInfoPopup;
    UIConfirmationPopup* _uiConfirmationPopup;
};

}  // namespace quorvane
