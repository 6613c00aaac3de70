/*
 * Fills a card's detail layout in two passes. SetupView handles what depends on the card alone:
 * frame, badge, runes, which rows are visible and which panel stands in for missing content.
 * RefreshLevel handles what depends on the level, writing the numbers through SetRow and passing
 * the level on to the runes view. Row visibility links the two, since the second pass skips rows
 * that the first has hidden.
 */
#include "ui/cards/ui_unit_card_info_popup.h"

#include "core/formats/number_format.h"
#include "defs/cards/hero_item_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "ui/cards/ui_collectible_modifiers_view.h"
#include "ui/cards/ui_unit_card_inventory_element.h"

#include <algorithm>
#include <cctype>

namespace quorvane {
namespace {

// Writes one stat and punches it only when an animated refresh really changed its text. A hidden
// row is left untouched, so it must be made visible before the refresh that should fill it.
void SetRow(UnitCardStatRow& row, const std::string& text, bool animated) {
    if (!row.row.IsActiveSelf())
        return;
    // Compared before SetText, which would otherwise make the two texts equal. The test is on
    // formatted text, so a gain too small to alter what is shown does not pulse.
    const bool changed = row.value.GetText() != text;
    row.value.SetText(text);
    if (!animated || !changed)
        return;
    if (auto* tweens = row.value.GetNode().GetScene().Service<TweenRunner>()) {
        // A punch that is still running may have left the text enlarged; starting again from 1
        // keeps repeated level-ups from adding up.
        row.value.GetNode().SetLocalScale(1.0f);
        tweens->PunchScale(row.value.GetNode(), glm::vec3(0.2f), 0.3f, 4, 0.5f).SetUnscaled();
    }
}

}  // namespace

void UIUnitCardInfoPopup::SetupView() {
    UIBaseCollectibleInfoPopup::SetupView();
    const UnitCardItemData& data = CollectibleItem()->Data();
    _card.frameImage.SetSprite(CardFrameOf(GetRarityConfig(), data.Rarity()));
    const RarityData* rarity = GetRarityConfig().GetRarityData(data.Rarity());
    std::string title = rarity != nullptr ? rarity->Title() : "";
    // The character is taken as unsigned because toupper is undefined for negative values other
    // than EOF.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    _card.rarityBadgeImage.SetColor(rarity != nullptr ? rarity->FillColor() : Color::White());
    _card.rarityBadgeText.SetText(title);
    SetupStatsVisibility();

    const UnitCardProgressionResolver& resolver = CollectibleSystem().ProgressionResolver();
    const ModifierList runes = resolver.GetModifiers(data);
    bool runesShown = false;
    if (UICollectibleModifiersView* view = _card.collectibleModifiersView) {
        runesShown = !runes.empty();
        view->GetNode().SetActive(runesShown);
        if (runesShown)
            view->Construct(runes, resolver.GetModifierRequirements(data), CollectibleItem()->Level(),
                            [](const BaseModifier& modifier) { return modifier.GetStatDescription(); });
    }
    // Compact means neither runes nor stat rows. A card with a health row and no runes keeps the
    // stats panel and gets the no-modifiers note; a card with runes and no rows keeps the panel
    // without the note. With no runes view set, runes count as not shown.
    _isCompactLayout = !runesShown && !GetUnitCardStatRows(data).Any();
    _card.statsView.SetActive(!_isCompactLayout);
    if (_card.noModifiersInfo != nullptr)
        _card.noModifiersInfo->SetActive(!runesShown && !_isCompactLayout);
    if (_card.noUpgradesInfo != nullptr)
        _card.noUpgradesInfo->SetActive(_isCompactLayout && data.IsMaxLevel());
    if (_card.compactStats != nullptr)
        _card.compactStats->SetActive(_isCompactLayout);
    for (Text* kind : {_card.buildingTypeText, _card.compactBuildingTypeText})
        if (kind != nullptr)
            kind->SetText(GetBuildingKindText(data.BuildingType()));
    RefreshHeroName();
}

void UIUnitCardInfoPopup::RefreshHeroName() {
    const HeroItemData* hero = CollectibleItem()->HeroItem();
    for (Text* name : {_card.heroNameText, _card.compactHeroNameText})
        if (name != nullptr)
            name->SetText(hero != nullptr ? hero->Title() : "");
}

void UIUnitCardInfoPopup::SetupStatsVisibility() {
    const UnitCardStatRows rows = GetUnitCardStatRows(CollectibleItem()->Data());
    _card.health.row.SetActive(rows.health);
    _card.damage.row.SetActive(rows.damage);
    _card.attackSpeed.row.SetActive(rows.attackSpeed);
    _card.heal.row.SetActive(rows.heal);
    _card.value.row.SetActive(rows.value);
}

void UIUnitCardInfoPopup::RefreshLevel(UnitCardItem& collectibleItem, bool animated) {
    UIBaseCollectibleInfoPopup::RefreshLevel(collectibleItem, animated);
    RefreshStatsView(animated);
    if (_card.collectibleModifiersView != nullptr)
        _card.collectibleModifiersView->RefreshLevel(collectibleItem.Level());
}

void UIUnitCardInfoPopup::RefreshStatsView(bool animated) {
    const UnitCardItem& item = *CollectibleItem();
    const UnitCardStatValues values =
        GetUnitCardStatValues(item.Data(), item.Level(), CollectibleSystem().ProgressionResolver());
    SetRow(_card.health, FormatStat(values.health), animated);
    SetRow(_card.damage, FormatStat(values.damage), animated);
    SetRow(_card.attackSpeed, values.attackSpeed, animated);
    SetRow(_card.heal, FormatStat(values.heal), animated);
    SetRow(_card.value, FormatStat(values.value), animated);
}

}  // namespace quorvane
