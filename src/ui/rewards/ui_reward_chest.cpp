#include "ui/rewards/ui_reward_chest.h"

#include "core/remote_config/card_pack_variant.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "ui/rewards/ui_purchase_button.h"

namespace quorvane {

void UIRewardChest::SetChest(const ChestData& chestData) {
    _parts.closedImage.SetSprite(chestData.ClosedIcon().name);
    _parts.openImage.SetSprite(chestData.OpenIcon().name);
    if (_parts.secondaryPurchase != nullptr && chestData.SecondaryPurchase() != nullptr)
        _parts.secondaryPurchase->Initialize(*chestData.SecondaryPurchase());
}

void UIRewardChest::OpenChest(const ChestPurchaseHolder& chestPurchase) {
    _parts.single.ResetView();
    _parts.multiple.ResetView();
    const bool isCohortA = _cohort != nullptr && _cohort->IsCohortA();
    _shown = _opening.Open(chestPurchase, isCohortA);
    if (_shown.size() > 1)
        _parts.multiple.OpenChest(_shown);
    else
        _parts.single.OpenChest(_shown);
    if (_parts.secondaryPurchase != nullptr)
        _parts.secondaryPurchase->GetNode().SetActive(_parts.secondaryPurchase->IsAvailable());
}

void UIRewardChest::ClosePopup() {
    ShowNextUnlock();
    UIBasePopup::ClosePopup();
}

void UIRewardChest::ShowNextUnlock() {
    const UnitCardItemData* card = _opening.TakeNextNewCard();
    if (card == nullptr)
        return;
    Handle<UIRewardChest> self(*this);
    _unlockScreens.ShowUnitCardItemUnlock(*card, [self, card](const std::string&) {
        if (UIRewardChest* popup = self.Get()) {
            popup->_opening.UnlockItem(*card);
            popup->ShowNextUnlock();
        }
    });
}

void OpenHeroChestQueueEvent::Execute(std::function<void()> onComplete) {
    UIRewardChest* popup = _uiRewardChest.Get();
    if (popup == nullptr || _chestPurchase.chest == nullptr) {
        onComplete();
        return;
    }
    popup->SetChest(*_chestPurchase.chest);
    popup->OpenPopup(std::move(onComplete));
    popup->OpenChest(_chestPurchase);
}

}  // namespace quorvane
