/*
 * Ties the settings popup's switches and privacy button to the settings service and the
 * advertising service. Inject has to run before Open, which seeds the switches and shows the
 * popup; OnShow and OnHide then bound the time in which clicks have an effect. A failed consent
 * flow travels through a shared atomic flag to Update, which opens the privacy page.
 */
#include "ui/settings/ui_settings_popup.h"

#include "core/ads/ads_sdk.h"
#include "core/settings/setting_service.h"
#include "engine/base/log.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"

namespace quorvane {

UISettingsPopup::UISettingsPopup(Parts parts)
    : UIBasePopup(parts.closeButton, parts.closeOnBackgroundClick), _parts(parts) {}

// Privacy holds a reference and so cannot be assigned; emplace builds it anew in place, which also
// lets a second call replace the first.
void UISettingsPopup::Inject(SettingService& settings, Privacy privacy) {
    _settingService = &settings;
    _privacy.emplace(std::move(privacy));
}

void UISettingsPopup::Open() {
    if (_settingService == nullptr) {
        log::Error("[UISettingsPopup] Opened before its services were given");
        return;
    }
    // The switches are set before OnShow connects their handlers, since each handler inverts the
    // stored setting whatever state the signal carries.
    _parts.soundSwitcher.SetState(_settingService->IsSfxActive());
    _parts.musicSwitcher.SetState(_settingService->IsMusicActive());
    _parts.vibrationSwitcher.SetState(_settingService->IsVibrationActive());
    OpenPopup();
}

void UISettingsPopup::OnShow() {
    UIBasePopup::OnShow();
    _connections += _parts.soundSwitcher.OnSwitchStateChanged.Connect(
        [this](bool) { _settingService->SwitchSfxActivity(); });
    _connections += _parts.musicSwitcher.OnSwitchStateChanged.Connect(
        [this](bool) { _settingService->SwitchMusicActivity(); });
    _connections += _parts.vibrationSwitcher.OnSwitchStateChanged.Connect(
        [this](bool) { _settingService->SwitchHapticActivity(); });
    _connections += _parts.privacyButton.OnClick().Connect([this] { ShowConsentFlow(); });
}

void UISettingsPopup::OnHide() {
    // Dropping the connections here keeps a second showing from connecting twice, which would
    // invert a setting twice per click.
    _connections.Clear();
    UIBasePopup::OnHide();
}

void UISettingsPopup::ShowConsentFlow() {
    // The callback holds a weak pointer and not the popup, so an answer that comes after the popup
    // is gone finds no flag and does nothing.
    std::weak_ptr<std::atomic<bool>> failed = _consentFailed;
    _privacy->ads.ShowConsentFlow([failed](std::optional<std::string> error) {
        if (!error)
            return;
        if (auto flag = failed.lock())
            flag->store(true);
    });
}

void UISettingsPopup::Update(float /*deltaTime*/) {
    // The exchange reads and clears in one step, so one failure opens the page once, and two
    // failures before the same frame also open it once.
    if (_consentFailed->exchange(false) && _privacy->openAddress)
        _privacy->openAddress(PrivacyAddress());
}

}  // namespace quorvane
