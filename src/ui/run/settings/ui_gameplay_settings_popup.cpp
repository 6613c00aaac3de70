/*
 * Runs the settings popup from show to hide. Showing it subscribes to the controls, pauses time
 * and copies the service's values into the switches; hiding drops the subscriptions and resumes
 * time. Quit goes through the confirmation popup when there is one and otherwise surrenders at
 * once.
 */
#include "ui/run/settings/ui_gameplay_settings_popup.h"

#include "core/settings/setting_service.h"
#include "core/time/time_service.h"
#include "engine/scene/node.h"
#include "ui/kit/ui_button_click.h"
#include "ui/kit/ui_button_companions.h"
#include "ui/popups/ui_confirmation_popup.h"
#include "ui/run/settings/surrender_handler.h"

namespace quorvane {

void UIGameplaySettingsPopup::OnShow() {
    UIBasePopup::OnShow();
    // A quit question may have left the panel hidden, so every show brings it back.
    ShowFrame(true);
    _connections.Clear();
    // Without the service the popup still shows, but nothing is connected or paused, and _paused
    // stays false so that OnHide resumes nothing.
    if (_settingService == nullptr)
        return;
    _connections += _parts.quitButton.OnClick().Connect([this] { OnQuit(); });
    _connections += _parts.soundSwitcher.OnSwitchStateChanged.Connect(
        [this](bool) { _settingService->SwitchSfxActivity(); });
    _connections += _parts.musicSwitcher.OnSwitchStateChanged.Connect(
        [this](bool) { _settingService->SwitchMusicActivity(); });
    _connections += _parts.vibrationSwitcher.OnSwitchStateChanged.Connect(
        [this](bool) { _settingService->SwitchHapticActivity(); });
    TimeService::Pause();
    _paused = true;
    _parts.soundSwitcher.SetState(_settingService->IsSfxActive());
    _parts.musicSwitcher.SetState(_settingService->IsMusicActive());
    _parts.vibrationSwitcher.SetState(_settingService->IsVibrationActive());
}

void UIGameplaySettingsPopup::OnHide() {
    _connections.Clear();
    // Each show pauses once, each hide resumes once.
    if (_paused) {
        _paused = false;
        TimeService::Resume();
    }
    UIBasePopup::OnHide();
}

void UIGameplaySettingsPopup::OnQuit() {
    // Captures only this, so it can be handed on and run after OnQuit has returned; without a
    // surrender handler it just closes the popup.
    auto quit = [this] {
        if (_surrenderHandler != nullptr)
            _surrenderHandler->Surrender();
        ClosePopup();
    };
    if (_confirmationPopup == nullptr) {
        quit();
        return;
    }
    // Only the panel is hidden, not the popup: OnHide does not run here, so the battle stays
    // paused during the question.
    ShowFrame(false);
    AskToQuitBattle(*_confirmationPopup, quit, [this] { ShowFrame(true); });
}

void UIGameplaySettingsPopup::ShowFrame(bool visible) {
    if (_parts.frame != nullptr)
        _parts.frame->SetActive(visible);
}

}  // namespace quorvane
