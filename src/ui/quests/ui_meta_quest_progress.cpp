/*
 * Two components listen to the quest system's change of active processor while enabled: the
 * container switches its content on and off, and the item fills the strip and makes the claim.
 * Each also reads the current processor on enabling, since it is not connected while disabled. The
 * item holds a second connection, to the completion of the processor it shows, and swaps it
 * whenever the active processor changes.
 */
#include "ui/quests/ui_meta_quest_progress.h"

#include "defs/items/inventory_item_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "meta/quests/meta_quest_data.h"
#include "meta/quests/meta_quest_processor.h"
#include "meta/quests/meta_quest_system.h"
#include "ui/kit/ui_button_click.h"
#include "ui/rewards/ui_reward_floating.h"

namespace quorvane {

void UIMetaQuestProgressContainer::OnEnabled() {
    _activeChanged = _system.OnActiveProcessorChanged.Connect(
        [this](BaseMetaQuestProcessor* processor) { Apply(processor); });
    // Forgotten first, so that Apply does not take the strip for up to date and skip it.
    _currentProcessor = nullptr;
    Apply(_system.ActiveProcessor());
}

void UIMetaQuestProgressContainer::Apply(BaseMetaQuestProcessor* processor) {
    if (processor == nullptr) {
        _contentContainer.SetActive(false);
        _currentProcessor = nullptr;
        return;
    }
    // The same processor alone is not enough to skip: content that was switched off meanwhile has
    // to come on again.
    if (processor == _currentProcessor && _contentContainer.IsActiveSelf())
        return;
    _currentProcessor = processor;
    _contentContainer.SetActive(true);
}

void UIMetaQuestProgressItem::OnEnabled() {
    _connections += _system.OnActiveProcessorChanged.Connect(
        [this](BaseMetaQuestProcessor* processor) { OnActiveProcessorChanged(processor); });
    _connections += _parts.claimButton.OnClick().Connect([this] { Claim(); });
    _activeProcessor = nullptr;
    if (_system.ActiveProcessor() != nullptr)
        OnActiveProcessorChanged(_system.ActiveProcessor());
}

void UIMetaQuestProgressItem::OnDisabled() {
    _connections.Clear();
    _completed.Disconnect();
}

void UIMetaQuestProgressItem::OnActiveProcessorChanged(BaseMetaQuestProcessor* processor) {
    // Dropped before anything else, so that the completion of the previous quest cannot light the
    // strip for the new one.
    _completed.Disconnect();
    _activeProcessor = processor;
    if (processor == nullptr)
        return;  // the container hides the strip; the item keeps its last look
    // The event only reports a completion still to come; a quest already done when it becomes
    // active gets its look from UpdateDisplay.
    _completed = processor->OnCompleted.Connect([this] { SetStatus(true); });
    UpdateDisplay();
}

void UIMetaQuestProgressItem::UpdateDisplay() {
    const BaseMetaQuestData* quest = _activeProcessor->Data();
    if (quest == nullptr)
        return;
    _parts.descriptionText.SetText(quest->Description());
    // Only the first reward is pictured. Without a reward, or when it has no inventory item, the
    // icon keeps its previous sprite.
    if (!quest->Rewards().empty())
        if (const InventoryItemData* item = quest->Rewards().front().InventoryItemData())
            _parts.rewardIcon.SetSprite(item->Icon().name);
    SetStatus(_activeProcessor->IsCompleted());
}

void UIMetaQuestProgressItem::SetStatus(bool isCompleted) {
    _parts.completedBackgroundGlow.SetEnabled(isCompleted);
    _parts.alert.SetActive(isCompleted);
    _parts.claimButton.SetActionable(isCompleted);
}

void UIMetaQuestProgressItem::Claim() {
    if (_activeProcessor == nullptr || !_activeProcessor->IsCompleted())
        return;
    RectTransform& icon = RectOf(_parts.rewardIcon);
    // Set before the claim, which asks for the floating display, so that the reward flies out of
    // this icon at the icon's width.
    _floating.SetSingleSourceContainer(&icon, icon.Size().x);
    _system.ClaimCurrentQuest(RewardDisplayMode::FLOATING);
}

}  // namespace quorvane
