#pragma once
// The player's way to the three switches and to the privacy choices. Each switch shows the setting as it
// stands when the popup opens, and a click inverts the setting itself: the switch's own state is only its
// look. The privacy button asks the advertising service for its consent flow; when that flow fails, the
// privacy-policy page opens in the browser instead. The flow may answer from another thread, so the answer
// is only noted there and acted on in the popup's next frame.

#include "ui/popups/ui_base_popup.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

class IAdsSdk;
class SettingService;
class UIButtonClickSwitch;

class UISettingsPopup : public UIBasePopup {
  public:
    static constexpr std::string_view kPrivacyPath = "/privacy/";

    struct Parts {
        UIButtonClick& closeButton;
        Image* closeOnBackgroundClick;
        UIButtonClickSwitch& soundSwitcher;
        UIButtonClickSwitch& musicSwitcher;
        UIButtonClickSwitch& vibrationSwitcher;
        UIButtonClick& privacyButton;
    };
    struct Privacy {
        IAdsSdk& ads;
        std::string site;  // the publisher's site, without a trailing slash
        std::function<void(std::string_view)> openAddress;
    };

    explicit UISettingsPopup(Parts parts);
    // The popup lives on the project's canvas, made before the services it switches: they come here.
    void Inject(SettingService& settings, Privacy privacy);

    void Open();
    void Close() { ClosePopup(); }
    std::string PrivacyAddress() const { return _privacy->site + std::string(kPrivacyPath); }

    void Update(float deltaTime) override;

  protected:
    void OnShow() override;
    void OnHide() override;

  private:
    void ShowConsentFlow();

    Parts _parts;
    SettingService* _settingService = nullptr;
    std::optional<Privacy> _privacy;
    // Shared with the flow's callback, which may outlive the popup.
    std::shared_ptr<std::atomic<bool>> _consentFailed = std::make_shared<std::atomic<bool>>(false);
    Connections _connections;
};

}  // namespace quorvane
