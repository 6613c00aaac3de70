#pragma once
// The battle's settings: sound, music and vibration switches, and Quit, which asks first and then gives
// up the battle; the question takes the panel's place, and No brings the panel back. The battle stands
// still while the popup is open; a tap on the dimmed background closes it.

#include "ui/popups/ui_base_popup.h"

namespace quorvane {

class ISurrenderHandler;
class SettingService;
class UIButtonClickSwitch;
class UIConfirmationPopup;

class UIGameplaySettingsPopup : public UIBasePopup {
  public:
    struct Parts {
        UIButtonClick& closeButton;
        UIButtonClick& quitButton;
        Image* closeOnBackgroundClick;
        UIButtonClickSwitch& soundSwitcher;
        UIButtonClickSwitch& musicSwitcher;
        UIButtonClickSwitch& vibrationSwitcher;
        // The popup's panel, which gives way to the quit question; the dimmed background and the pause stay.
        Node* frame = nullptr;
    };

    explicit UIGameplaySettingsPopup(Parts parts)
        : UIBasePopup(parts.closeButton, parts.closeOnBackgroundClick), _parts(parts) {}

    // The confirmation popup lives on the project's canvas.
    void Inject(SettingService& settingService, ISurrenderHandler& surrenderHandler,
                UIConfirmationPopup* confirmationPopup) {
        _settingService = &settingService;
        _surrenderHandler = &surrenderHandler;
        _confirmationPopup = confirmationPopup;
    }

    void Open() { OpenPopup(); }

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void OnQuit();
    void ShowFrame(bool visible);

    Parts _parts;
    SettingService* _settingService = nullptr;
    ISurrenderHandler* _surrenderHandler = nullptr;
    UIConfirmationPopup* _confirmationPopup = nullptr;
    Connections _connections;
    bool _paused = false;
};

}  // namespace quorvane
