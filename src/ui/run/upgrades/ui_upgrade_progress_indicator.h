#pragma once
// The dots under the upgrades panel: one per pick of a sequence of two or more, the pick in progress
// bright, the picks made half-lit and those to come faint. A single pick shows none.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace quorvane {

class CanvasGroup;
class IUpgradePickSequence;

class UIUpgradeProgressItem {
  public:
    explicit UIUpgradeProgressItem(CanvasGroup& canvasGroup) : _canvasGroup(&canvasGroup) {}
    void SetActive();
    void SetInactive();
    void SetCompleted();
    CanvasGroup& Group() const { return *_canvasGroup; }

  private:
    CanvasGroup* _canvasGroup;
};

class UIUpgradeProgressIndicator : public Component {
  public:
    explicit UIUpgradeProgressIndicator(std::vector<UIUpgradeProgressItem> progressItems)
        : _progressItems(std::move(progressItems)) {}

    void Inject(IUpgradePickSequence& gameplayUpgradesPresenter) {
        _gameplayUpgradesPresenter = &gameplayUpgradesPresenter;
    }

    const std::vector<UIUpgradeProgressItem>& ProgressItems() const { return _progressItems; }

    void OnEnabled() override;
    void OnDisabled() override { _countChanged.Disconnect(); }

  private:
    void OnCountChanged();

    std::vector<UIUpgradeProgressItem> _progressItems;
    IUpgradePickSequence* _gameplayUpgradesPresenter = nullptr;
    std::int32_t _currentIndex = 0;
    Connection _countChanged;
};

}  // namespace quorvane
