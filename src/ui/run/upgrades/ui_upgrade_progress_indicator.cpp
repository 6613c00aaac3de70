/*
 * Shows the position in a sequence of picks by the opacity of its dots. Enabling the node lays out
 * the dots from the pending count; later count changes move a cursor one dot forward, whatever the
 * new count is, so one change must stand for one pick.
 */
#include "ui/run/upgrades/ui_upgrade_progress_indicator.h"

#include "battle/run/upgrades/upgrade_pick_sequence.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

namespace quorvane {

void UIUpgradeProgressItem::SetActive() {
    _canvasGroup->SetAlpha(1);
}
void UIUpgradeProgressItem::SetInactive() {
    _canvasGroup->SetAlpha(0.1f);
}
void UIUpgradeProgressItem::SetCompleted() {
    _canvasGroup->SetAlpha(0.5f);
}

void UIUpgradeProgressIndicator::OnEnabled() {
    if (_gameplayUpgradesPresenter == nullptr)
        return;
    _countChanged = _gameplayUpgradesPresenter->PendingUpgradesCountChanged().Connect(
        [this](std::int32_t) { OnCountChanged(); });
    const std::int32_t owed = _gameplayUpgradesPresenter->PendingUpgradesCount();
    _currentIndex = 0;
    for (std::size_t i = 0; i < _progressItems.size(); ++i) {
        // With three picks owed, dots 0 to 2 show and dot 0 is bright; with one owed, none shows.
        const bool shown = owed >= 2 && static_cast<std::int32_t>(i) < owed;
        _progressItems[i].Group().GetNode().SetActive(shown);
        if (!shown)
            continue;
        if (i == 0)
            _progressItems[i].SetActive();
        else
            _progressItems[i].SetInactive();
    }
}

void UIUpgradeProgressIndicator::OnCountChanged() {
    if (_currentIndex < 0 || _currentIndex >= static_cast<std::int32_t>(_progressItems.size()))
        return;
    _progressItems[_currentIndex].SetCompleted();
    ++_currentIndex;
    // The next dot lights up only if it belongs to the sequence: after the last of three picks the
    // cursor stands on dot 3, which is hidden, and nothing brightens.
    if (_currentIndex < static_cast<std::int32_t>(_progressItems.size()) &&
        _progressItems[_currentIndex].Group().GetNode().IsActiveSelf())
        _progressItems[_currentIndex].SetActive();
}

}  // namespace quorvane
