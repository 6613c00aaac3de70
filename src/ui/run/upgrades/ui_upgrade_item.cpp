/*
 * Fills a single offer card from an upgrade and turns the first click on it into one event for the
 * panel. Construct must run before Start: it makes the card selectable, and Start connects the
 * button only to a selectable card. From then on the selectable flag guards the click, and both a
 * click and Deactivate clear it until Construct runs again. The growing animation is separate and
 * follows the node being enabled and disabled.
 */
#include "ui/run/upgrades/ui_upgrade_item.h"

#include "battle/run/upgrades/gameplay_upgrade_selection.h"
#include "core/sound/audio_service.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/rarity.h"
#include "defs/upgrades/base_gameplay_upgrade.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/cards/unit_card_item.h"
#include "meta/cards/unit_card_progression_resolver.h"

namespace quorvane {

void UIUpgradeItem::Construct(const GameplayUpgradeSelection& upgradeSelection, std::int32_t index,
                              UnitCardItem* unitCardItem,
                              const UnitCardProgressionResolver* unitCardProgressionResolver,
                              const RarityConfig* rarityConfig) {
    _unitCardItem = unitCardItem;
    _unitCardProgressionResolver = unitCardProgressionResolver;
    _rarityConfig = rarityConfig;
    // The address is kept, not a copy, so the upgrade must outlive the card; the panel reads it
    // through Upgrade() once the card is picked.
    _upgrade = &upgradeSelection.Upgrade();
    _index = index;
    _isSelectable = true;

    _parts.title.SetText(_upgrade->Name());
    _parts.icon.SetSprite(_upgrade->Icon().name);
    _parts.hintText.SetText(_upgrade->Hint());
    _parts.bestPick.SetActive(upgradeSelection.IsBestPick());

    const RarityType rarity = _unitCardItem != nullptr ? _unitCardItem->Data().Rarity() : RarityType::COMMON;
    // Without a rarity config, or without an entry for the rarity, the outline keeps the colour it
    // was built with.
    if (_rarityConfig != nullptr)
        if (const RarityData* look = _rarityConfig->GetRarityData(rarity))
            _parts.outlineShadow.SetColor(look->GetColor());

    FillDescription();
    if (_parts.newMark != nullptr)
        _parts.newMark->SetActive(_unitCardItem != nullptr && _unitCardItem->IsNewGameplay());
}

void UIUpgradeItem::FillDescription() {
    std::vector<std::string> lines;
    const auto* addBuilding = dynamic_cast<const AddBuildingUpgrade*>(_upgrade);
    if (addBuilding != nullptr && _unitCardItem != nullptr && _unitCardProgressionResolver != nullptr) {
        const UnitStatMultipliers multipliers =
            _unitCardProgressionResolver->GetUnitMultipliers(_unitCardItem->Data(), _unitCardItem->Level());
        lines = addBuilding->GetDescription(&multipliers);
    } else if (addBuilding != nullptr) {
        // Without a unit card the value stands at its base, rather than as the bare placeholder.
        lines = addBuilding->GetDescription(nullptr);
    } else {
        lines = _upgrade->GetDescription();
    }
    // The number of text widgets is fixed: two lines on a card with three texts hide the third,
    // and a fourth line would be dropped.
    for (std::size_t i = 0; i < _parts.descriptionTexts.size(); ++i) {
        Text* text = _parts.descriptionTexts[i];
        const bool shown = i < lines.size();
        text->GetNode().SetActive(shown);
        if (shown)
            text->SetText(lines[i]);
    }
}

void UIUpgradeItem::Deactivate() {
    _isSelectable = false;
    _parts.button.SetInteractable(false);
    _click.Disconnect();
}

void UIUpgradeItem::SetInteractable(bool interactable) {
    _parts.button.SetInteractable(interactable);
}

void UIUpgradeItem::OnEnabled() {
    TweenRunner* tweens = GetScene().Service<TweenRunner>();
    if (tweens == nullptr)
        return;
    // Ends a growth still running, so that two tweens do not drive the scale together. Without a
    // tween runner the return above leaves the scale as it was, rather than stuck at zero.
    _appear.Kill();
    GetNode().SetLocalScale(0.0f);
    _appear = tweens->Scale(GetNode(), 1.0f, kAppearSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void UIUpgradeItem::OnDisabled() {
    _appear.Kill();
}

void UIUpgradeItem::Start() {
    if (_isSelectable)
        _click = _parts.button.onClick.Connect([this] { OnClick(); });
}

void UIUpgradeItem::OnClick() {
    if (!_isSelectable)
        return;
    // Cleared before the event goes out, so a listener already sees the card as taken and a second
    // click returns early.
    _isSelectable = false;
    AudioService::PlaySfx(&_parts.upgradeSelectSound);
    OnUpgradeSelected(*this);
}

}  // namespace quorvane
