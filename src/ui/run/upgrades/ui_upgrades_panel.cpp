/*
 * Runs the offer from opening to closing as a chain of delayed steps. Open deals cards from the
 * upgrades system; a pick locks the panel, waits for the animation, applies the upgrade and then
 * either deals again or closes, as the pick sequence decides. Inject must come before Open. The
 * delayed steps share one timer, so a new step replaces one still waiting, and disabling the panel
 * cancels it and destroys the cards.
 */
#include "ui/run/upgrades/ui_upgrades_panel.h"

#include "battle/run/upgrades/gameplay_upgrade_selection.h"
#include "battle/run/upgrades/gameplay_upgrades_system.h"
#include "battle/run/upgrades/upgrade_pick_sequence.h"
#include "core/sound/audio_service.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "meta/cards/unit_card_system.h"
#include "ui/run/upgrades/pick_emphasis.h"
#include "ui/run/upgrades/ui_peek_button.h"
#include "ui/run/upgrades/ui_upgrade_item.h"

namespace quorvane {

void UIUpgradesPanel::Inject(GameplayUpgradesSystem& gameplayUpgradesSystem,
                             IUpgradePickSequence& gameplayUpgradesPresenter, UnitCardSystem* unitCardSystem,
                             const RarityConfig* rarityConfig) {
    _gameplayUpgradesSystem = &gameplayUpgradesSystem;
    _gameplayUpgradesPresenter = &gameplayUpgradesPresenter;
    _unitCardSystem = unitCardSystem;
    _rarityConfig = rarityConfig;
}

void UIUpgradesPanel::Open(std::function<void()> onClosed) {
    // Inject sets the pick sequence along with this pointer, so one check covers both. The
    // callback still runs, so a caller waiting for the panel to close is not left waiting.
    if (_gameplayUpgradesSystem == nullptr) {
        log::Error("[UIUpgradesPanel] Opened before its systems were given");
        if (onClosed)
            onClosed();
        return;
    }
    _onClosedCallback = std::move(onClosed);
    _parts.canvasGroup.SetAlpha(1);
    SetPeekVisible(true);
    DestroyAllElements();
    CreateAllElements();
    GetNode().SetActive(true);
}

void UIUpgradesPanel::OnEnabled() {
    // Cards grow in from zero scale; a row that counted their scale would shift them sideways
    // while they do.
    _parts.horizontalLayoutGroup.UseChildScale(false);
    ConnectPeek(_parts.peekButton, _parts.canvasGroup, _peekConnections);
}

void UIUpgradesPanel::OnDisabled() {
    // A pick, refresh or reroll still waiting is dropped here, and the reroll flag with it, since
    // the call that would clear the flag no longer comes.
    _wait.Kill();
    _selectAnimation.Kill();
    _isRerolling = false;
    DestroyAllElements();
    _peekConnections.Clear();
}

void UIUpgradesPanel::CreateAllElements() {
    AudioService::PlaySfx(&_parts.upgradeAppearSound);
    _isSelectionLocked = false;
    for (const GameplayUpgradeSelection& entry : _gameplayUpgradesSystem->ActiveUpgradesSelection()) {
        UnitCardItem* unitCard = nullptr;
        if (const auto* addBuilding = dynamic_cast<const AddBuildingUpgrade*>(&entry.Upgrade());
            addBuilding != nullptr && _unitCardSystem != nullptr)
            unitCard = _unitCardSystem->GetItemByUpgrade(*addBuilding);
        UIUpgradeItem& item = _parts.itemTemplate(_parts.container.GetNode());
        // The index is the count before this card is added, so it equals the card's place in the
        // list; the pick animation is later given that index together with the same list.
        item.Construct(entry, static_cast<std::int32_t>(_uiUpgradeItems.size()), unitCard,
                       _unitCardSystem != nullptr ? &_unitCardSystem->ProgressionResolver() : nullptr,
                       _rarityConfig);
        _itemConnections +=
            item.OnUpgradeSelected.Connect([this](UIUpgradeItem& chosen) { OnUpgradeIndexSelected(chosen); });
        _uiUpgradeItems.push_back(&item);
    }
    OnUpgradesSpawned();
}

void UIUpgradesPanel::DestroyAllElements() {
    _itemConnections.Clear();
    for (UIUpgradeItem* item : _uiUpgradeItems)
        item->GetNode().Destroy();
    _uiUpgradeItems.clear();
}

void UIUpgradesPanel::OnUpgradeIndexSelected(UIUpgradeItem& item) {
    if (_isSelectionLocked)
        return;
    _isSelectionLocked = true;
    SetPeekVisible(false);
    _itemConnections.Clear();
    for (UIUpgradeItem* card : _uiUpgradeItems)
        card->Deactivate();
    StartSelectAnimation(item.Index());
    OnUpgradeSelected();
    const BaseGameplayUpgrade* upgrade = item.Upgrade();
    // By default 0.5 + 0.25 = 0.75 seconds. The call holds the upgrade rather than the card, so it
    // does not depend on the card's node.
    Later(_settings.selectAnimationDuration + _settings.selectDelayAfterAnimation, [this, upgrade] {
        if (upgrade != nullptr)
            ApplyUpgrade(*upgrade);
    });
}

void UIUpgradesPanel::StartSelectAnimation(int selectedIndex) {
    _selectAnimation.Kill();
    _selectAnimation = PlayPickEmphasis(
        *this, _uiUpgradeItems, selectedIndex, _parts.container, _parts.horizontalLayoutGroup,
        {_settings.selectAnimationDuration, _settings.selectMaxScale, _settings.selectMinScale});
}

void UIUpgradesPanel::ApplyUpgrade(const BaseGameplayUpgrade& upgrade) {
    _gameplayUpgradesSystem->ApplyUpgrade(upgrade, UpgradeSource::Default);
    // The sequence is told only after the upgrade was applied, and is asked for more picks only
    // after it was told of this one.
    _gameplayUpgradesPresenter->OnUpgradeApplied();
    if (_gameplayUpgradesPresenter->HasMorePendingUpgrades())
        RefreshCards();
    else
        Close();
}

void UIUpgradesPanel::RefreshCards() {
    DestroyAllElements();
    Later(_settings.refreshDelay, [this] {
        _parts.horizontalLayoutGroup.UseChildScale(false);
        _parts.canvasGroup.SetAlpha(1);
        SetPeekVisible(true);
        CreateAllElements();
    });
}

void UIUpgradesPanel::RerollUpgrades() {
    if (_isSelectionLocked || _isRerolling || _gameplayUpgradesPresenter == nullptr)
        return;
    _isRerolling = true;
    DestroyAllElements();
    Later(_settings.rerollDelay, [this] {
        // Cleared before the cards are made: CreateAllElements raises OnUpgradesSpawned, and a
        // listener that asks IsRerolling, as the reroll button's IsButtonInteractable does, must
        // get false by then.
        _isRerolling = false;
        _gameplayUpgradesPresenter->RerollThreeUpgrades();
        CreateAllElements();
    });
}

void UIUpgradesPanel::Close() {
    GetNode().SetActive(false);
    if (_onClosedCallback) {
        // The callback may open the panel again.
        auto callback = std::move(_onClosedCallback);
        // A moved-from std::function is left in an unspecified state, so it is emptied by hand,
        // before the callback can store a new one.
        _onClosedCallback = nullptr;
        callback();
    }
}

void UIUpgradesPanel::SetPeekVisible(bool visible) {
    _parts.peekButton.GetNode().SetActive(visible);
}

void UIUpgradesPanel::Later(float seconds, std::function<void()> call) {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    _wait.Kill();
    // Without a tween runner the step runs at once, inside the caller, so callers set their state
    // before calling Later.
    if (tweens == nullptr) {
        call();
        return;
    }
    _wait = tweens->DelayedCall(seconds, std::move(call), true, this);
}

}  // namespace quorvane
