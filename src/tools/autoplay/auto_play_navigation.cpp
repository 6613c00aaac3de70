/*
 * Answers the battle's interface calls on the spot for an auto-played run. Result popups log the
 * outcome and hand it to the session, choice popups call one of their callbacks directly, and the
 * upgrades and shop panels keep their closed callback until they are told to close.
 */
#include "tools/autoplay/auto_play_navigation.h"

#include "engine/base/log.h"
#include "tools/autoplay/auto_play_session.h"

namespace quorvane {

void AutoPlayNavigation::OpenVictoryPopup(int) {
    // The index is 0-based, so stage index 0 is logged as stage 1.
    log::Info("[AutoPlay] Stage {} won after {} hits and {} picks", _session.StageIndex() + 1,
              _session.Checksum().Hits(), _session.Checksum().Picks());
    _session.SetResult(AutoPlayResult::Victory, _wavesReached(), _castleHealth());
}

void AutoPlayNavigation::OpenDefeatPopup(int) {
    log::Info("[AutoPlay] Stage {} lost after {} hits and {} picks", _session.StageIndex() + 1,
              _session.Checksum().Hits(), _session.Checksum().Picks());
    _session.SetResult(AutoPlayResult::Defeat, _wavesReached(), _castleHealth());
}

void AutoPlayNavigation::OpenEndlessRunEndPopup(int waveReached, bool isNewRecord) {
    log::Info("[AutoPlay] Endless run ended after {} waves{}", waveReached,
              isNewRecord ? ", a new record" : "");
    // Takes the wave it is given, while the two stage popups ask _wavesReached.
    _session.SetResult(AutoPlayResult::Defeat, waveReached, _castleHealth());
}

void AutoPlayNavigation::OpenRevivePopup(Callback, Callback onDecline) {
    if (onDecline)
        onDecline();
}

void AutoPlayNavigation::OpenRestoreGameplayPopup(Callback onContinue, Callback) {
    if (onContinue)
        onContinue();
}

void AutoPlayNavigation::OpenUpgradesPanel(Callback onClosed) {
    // Set before the event, so a listener may close the panel from inside it: the close then finds
    // the open flag and this callback.
    _onPanelClosed = std::move(onClosed);
    _isPanelOpen = true;
    _upgradesSpawned();
}

void AutoPlayNavigation::CloseUpgradesPanel() {
    if (!_isPanelOpen)
        return;
    _isPanelOpen = false;
    // Forgotten first: the callback may open the panel again.
    Callback closed = std::move(_onPanelClosed);
    _onPanelClosed = nullptr;
    if (closed)
        closed();
}

void AutoPlayNavigation::OpenMysteryCardShopPanel(Callback onClosed) {
    _onShopClosed = std::move(onClosed);
    _isShopOpen = true;
    _shopOpened();
}

void AutoPlayNavigation::CloseMysteryCardShopPanel() {
    if (!_isShopOpen)
        return;
    // Cleared before the callback runs, so a shop opened from within it keeps its own flag and
    // callback.
    _isShopOpen = false;
    Callback closed = std::move(_onShopClosed);
    _onShopClosed = nullptr;
    if (closed)
        closed();
}

void AutoPlayNavigation::SwitchToState(CameraStateType, std::function<void()> onComplete) {
    // Runs before this call returns, so a caller must have its state ready before asking for the
    // switch.
    if (onComplete)
        onComplete();
}

}  // namespace quorvane
