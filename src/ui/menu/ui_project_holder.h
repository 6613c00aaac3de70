#pragma once
// The overlays that live for the whole application above every scene, reached through this one holder:
// the scene curtain, the toast, the information and confirmation popups, and those whose views come with
// their own features (settings, the purchase overlay, the tutorial pointer, hero information).

#include "engine/scene/component.h"

namespace quorvane {

class UIBasePopup;
class UIConfirmationPopup;
class UIFadeDisplay;
class UIInfoPopup;
class UINotification;

class UIProjectHolder : public Component {
  public:
    struct Parts {
        UIBasePopup* settings = nullptr;
        UIFadeDisplay* fadeDisplay = nullptr;
        Component* purchaseOverlay = nullptr;
        UINotification* notification = nullptr;
        Component* tutorialTap = nullptr;
        UIBasePopup* heroInfo = nullptr;
        UIInfoPopup* infoPopup = nullptr;
        UIConfirmationPopup* confirmationPopup = nullptr;
    };

    explicit UIProjectHolder(Parts parts) : _parts(parts) {}

    UIBasePopup* Settings() const { return _parts.settings; }
    UIFadeDisplay* FadeDisplay() const { return _parts.fadeDisplay; }
    Component* PurchaseOverlay() const { return _parts.purchaseOverlay; }
    UINotification* Notification() const { return _parts.notification; }
    Component* TutorialTap() const { return _parts.tutorialTap; }
    UIBasePopup* HeroInfo() const { return _parts.heroInfo; }
    UIInfoPopup* InfoPopup() const { return _parts.infoPopup; }
    UIConfirmationPopup* ConfirmationPopup() const { return _parts.confirmationPopup; }

  private:
    Parts _parts;
};

}  // namespace quorvane
