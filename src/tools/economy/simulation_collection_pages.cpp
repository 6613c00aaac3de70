/*
 * Turns the finished run's records into rows of columns, one column per snapshot, for four kinds
 * of collected items. A page's DrawAllElements clears its container and hands all records to
 * AddElements, which makes a column from a template and calls its Construct; the column filters
 * the snapshot and fills item widgets the same way. Card and talent pages first scan all records
 * for a shared order, so that columns can be compared. Columns read the records while being built
 * and keep pointers to the widgets, not to the snapshot data.
 */
#include "tools/economy/simulation_collection_pages.h"

#include "defs/cards/hero_config.h"
#include "engine/base/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/unit_card_item.h"
#include "meta/equipment/equipment_item.h"
#include "meta/equipment/equipment_item_data.h"
#include "meta/talents/talent_data.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_snapshot.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvane {

const std::string& SimulationCardSprites::GetCardSprite(RarityType rarityType) const {
    switch (rarityType) {
        case RarityType::EPIC:
            return epicCard;
        case RarityType::RARE:
            return rareCard;
        default:
            return commonCard;
    }
}

void UISimulationHeroUpgradeItem::Construct(const SpriteName& icon, int levelIndex, RarityType rarityType) {
    _backgroundImage.SetSprite(GetCardSprite(rarityType));
    _itemImage.SetSprite(icon.name);
    _levelValue.SetText(fmt::format("Lvl.{}", levelIndex + 1));
}

void UISimulationTalentItem::Construct(const TalentItemSnapshot& talentSnapshot) {
    // A talent without data leaves the widget as the template made it. The column's own filter
    // drops such talents earlier, so this matters for direct calls.
    if (talentSnapshot.Data == nullptr)
        return;
    _backgroundImage.SetSprite(GetCardSprite(talentSnapshot.Data->GetRarityType()));
    _iconImage.SetSprite(talentSnapshot.Data->Icon().name);
    _levelText.SetText(fmt::format("Lv. {}", talentSnapshot.LevelIndex + 1));
}

void UISimulationEquipmentSlot::Construct(const EquipmentItemSnapshot* equipmentItemSnapshot,
                                          const RarityConfig& rarityConfig) {
    // An empty slot returns before its equipped container is switched on, so it keeps the look it
    // was created with.
    if (equipmentItemSnapshot == nullptr || equipmentItemSnapshot->Item == nullptr)
        return;
    const EquipmentItem& item = *equipmentItemSnapshot->Item;
    // A rarity missing from the config leaves the frame and its colour unchanged, while the icon
    // and level are still filled in.
    if (const RarityData* rarity = rarityConfig.GetRarityData(item.Rarity())) {
        _parts.frame.SetSprite(rarity->ItemFrame().name);
        _parts.typeFrame.SetColor(rarity->GetColor());
    }
    _parts.itemImage.SetSprite(item.Data().Icon().name);
    if (const EquipmentTypeData* type = item.Data().GetEquipmentTypeData())
        _parts.typeImage.SetSprite(type->OutlineIcon().name);
    _parts.levelValue.SetText(fmt::format("Lvl.{}", equipmentItemSnapshot->Level + 1));
    // Shown last, once the parts above hold this item's values.
    _parts.equippedContainer.SetActive(true);
}

// Columns.

void UISimulationUnitCardUpgradeSnapshot::Construct(const SimulationSnapshot& simulationSnapshot,
                                                    const SimulationItemOrder& cardOrder) {
    // These pointers borrow from the snapshot's shared pointers, so the snapshot must outlive this
    // call.
    std::vector<const UnitCardItem*> cards = CollectUnlockedCards(simulationSnapshot.UnitCardItems);
    // The stable sort keeps cards with equal places in list order, which covers the cards missing
    // from the order, since they share the largest value.
    std::stable_sort(cards.begin(), cards.end(), [&cardOrder](const UnitCardItem* a, const UnitCardItem* b) {
        return GetOrder(*a, cardOrder) < GetOrder(*b, cardOrder);
    });
    // Sums zero-based level indices, while the items show index plus one. Cards labelled Lvl.1,
    // Lvl.2 and Lvl.4 add up to 0 + 1 + 3 = 4, and 4 / 3 gives "Avg.1.3".
    int levels = 0;
    for (const UnitCardItem* card : cards) {
        UISimulationHeroUpgradeItem& item = _unitCardItemTemplate(_snapshotContainer);
        item.Construct(card->Data().Icon(), card->Level(), card->Data().Rarity());
        _items.push_back(&item);
        levels += card->Level();
    }
    // With no unlocked card the average is set to zero instead of dividing by zero, and the text
    // reads "Avg.0.0".
    const double average =
        cards.empty() ? 0.0 : static_cast<double>(levels) / static_cast<double>(cards.size());
    _averageLevelText.SetText("Avg." + FormatFixed(average, 1));
}

std::vector<const UnitCardItem*> UISimulationUnitCardUpgradeSnapshot::CollectUnlockedCards(
    const std::vector<std::shared_ptr<UnitCardItem>>& unitCardItems) {
    std::vector<const UnitCardItem*> cards;
    for (const std::shared_ptr<UnitCardItem>& card : unitCardItems)
        if (card != nullptr && card->IsUnlocked())
            cards.push_back(card.get());
    return cards;
}

int UISimulationUnitCardUpgradeSnapshot::GetOrder(const UnitCardItem& card,
                                                  const SimulationItemOrder& cardOrder) {
    const auto found = cardOrder.find(card.Data().Guid());
    return found == cardOrder.end() ? std::numeric_limits<int>::max() : found->second;
}

void UISimulationHeroUpgradeSnapshot::Construct(const SimulationSnapshot& simulationSnapshot,
                                                const HeroConfig& heroConfig) {
    const std::map<std::string, const HeroItem*> heroes = BuildHeroesByGuid(simulationSnapshot.HeroItems);
    // Walking the config's collection rather than the snapshot gives each column the same hero
    // order without a sort. A hero that the collection lacks is not drawn, and one that is absent
    // from the snapshot or still locked is skipped without leaving a gap.
    for (const auto& [guid, data] : heroConfig.Collection().Items()) {
        const auto found = heroes.find(guid);
        if (found == heroes.end() || !found->second->IsUnlocked())
            continue;
        const HeroItem& hero = *found->second;
        UISimulationHeroUpgradeItem& item = _uiSimulationHeroUpgradeTemplate(_snapshotContainer);
        item.Construct(hero.Data().Icon(), hero.Level(), hero.Data().Rarity());
        _items.push_back(&item);
    }
    _unitsUpgradePowerText.SetText(fmt::format("{}%", simulationSnapshot.UnitsUpgradePower));
}

std::map<std::string, const HeroItem*> UISimulationHeroUpgradeSnapshot::BuildHeroesByGuid(
    const std::vector<std::shared_ptr<HeroItem>>& heroItems) {
    std::map<std::string, const HeroItem*> heroes;
    for (const std::shared_ptr<HeroItem>& hero : heroItems)
        if (hero != nullptr)
            heroes[hero->Data().Guid()] = hero.get();
    return heroes;
}

void UISimulationTalentCollectionSnapshot::Construct(const SimulationSnapshot& simulationSnapshot,
                                                     const SimulationItemOrder& talentOrder) {
    // The pointers lead into the snapshot's own talent vector, which must not change until the
    // loop below is done.
    std::vector<const TalentItemSnapshot*> talents = CollectUnlockedTalents(simulationSnapshot.Talents);
    std::stable_sort(talents.begin(), talents.end(),
                     [&talentOrder](const TalentItemSnapshot* a, const TalentItemSnapshot* b) {
                         return GetOrder(*a, talentOrder) < GetOrder(*b, talentOrder);
                     });
    for (const TalentItemSnapshot* talent : talents) {
        UISimulationTalentItem& item = _uiSimulationTalentItemTemplate(_snapshotContainer);
        item.Construct(*talent);
        _items.push_back(&item);
    }
}

std::vector<const TalentItemSnapshot*> UISimulationTalentCollectionSnapshot::CollectUnlockedTalents(
    const std::vector<TalentItemSnapshot>& talents) {
    std::vector<const TalentItemSnapshot*> unlocked;
    for (const TalentItemSnapshot& talent : talents)
        if (talent.IsUnlocked && talent.Data != nullptr)
            unlocked.push_back(&talent);
    return unlocked;
}

int UISimulationTalentCollectionSnapshot::GetOrder(const TalentItemSnapshot& talent,
                                                   const SimulationItemOrder& talentOrder) {
    // Guards direct callers; the talents sorted in Construct have data already.
    if (talent.Data == nullptr)
        return std::numeric_limits<int>::max();
    const auto found = talentOrder.find(talent.Data->Guid());
    return found == talentOrder.end() ? std::numeric_limits<int>::max() : found->second;
}

void UISimulationEquipmentElement::Construct(const SimulationSnapshot& simulationSnapshot,
                                             const RarityConfig& rarityConfig) {
    for (const EquipmentItemSnapshot& entry : simulationSnapshot.EquippedItems) {
        if (entry.Item == nullptr)
            continue;
        // The item's type picks the slot, so the order of the equipped entries does not matter
        // unless two share a type, when the later one overwrites the earlier. A type without a
        // slot is not drawn but still counts in the coefficient.
        const auto slot = _slotByType.find(entry.Item->Data().GetEquipmentTypeData());
        if (slot != _slotByType.end() && slot->second != nullptr)
            slot->second->Construct(&entry, rarityConfig);
    }
    UpdateEquipmentCoefficient(simulationSnapshot);
}

void UISimulationEquipmentElement::UpdateEquipmentCoefficient(const SimulationSnapshot& simulationSnapshot) {
    // The divisor is fixed, so empty slots pull the value down. Three items with rarity values 0,
    // 1 and 2 give 1 + 2 + 3 = 6, and 6 / 6 shows as "1.0".
    constexpr double kSlots = 6;
    int sum = 0;
    for (const EquipmentItemSnapshot& entry : simulationSnapshot.EquippedItems)
        if (entry.Item != nullptr)
            sum += static_cast<int>(entry.Item->Rarity()) + 1;
    _equipmentCoefficientText.SetText(FormatFixed(static_cast<double>(sum) / kSlots, 1));
}

// Page views.

void UISimulationCollectionPageView::Start() {
    // Covers a run that finished before this page was listening, whose event it would have missed.
    if (_gameSimulationSystem.IsSimulationFinished())
        DrawAllElements();
}

void UISimulationCollectionPageView::OnEnabled() {
    // The handler captures this page, so the connection is kept for OnDisabled to cut.
    _finished = _gameSimulationSystem.OnSimulationFinished.Connect([this] { DrawAllElements(); });
}

void UISimulationCollectionPageView::DrawAllElements() {
    for (std::size_t i = 0; i < _graphContainer.ChildCount(); ++i) {
        Node& child = _graphContainer.Child(i);
        child.SetActive(false);
        child.Destroy();
    }
    // Passes the whole list rather than one snapshot at a time, because the card and talent pages
    // need all of it to work out their order.
    AddElements(_gameSimulationSystem.SnapshotRecords());
}

void UISimulationFrozenLayoutPageView::SetLayoutGroupsEnabled(bool isEnabled) {
    std::vector<LayoutGroup*> groups;
    _layoutRoot.GetComponentsInChildren(groups);
    for (LayoutGroup* group : groups)
        group->SetEnabled(isEnabled);
}

void UISimulationFrozenLayoutPageView::Update(float) {
    // From a start of 2, the first Update lowers the counter to 1 and returns, and the second
    // reaches 0 and switches the groups off. After that the first test returns early, so the
    // counter stays at 0 and the groups are not touched again until the next draw.
    if (_framesUntilFrozen <= 0 || --_framesUntilFrozen > 0)
        return;
    SetLayoutGroupsEnabled(false);
}

SimulationItemOrder UISimulationUnitCardGraphView::BuildCardOrder(
    const std::vector<SimulationSnapshot>& snapshots) {
    SimulationItemOrder order;
    // A card's place is the number of cards found before it, and emplace ignores a guid already
    // present. If the first snapshot has A and B unlocked and the second has C, A and B, the
    // places are A 0, B 1 and C 2, whatever the later list order.
    for (const SimulationSnapshot& snapshot : snapshots)
        for (const std::shared_ptr<UnitCardItem>& card : snapshot.UnitCardItems)
            if (card != nullptr && card->IsUnlocked())
                order.emplace(card->Data().Guid(), static_cast<int>(order.size()));
    return order;
}

void UISimulationUnitCardGraphView::AddElements(const std::vector<SimulationSnapshot>& snapshots) {
    // An earlier draw may have left the groups off, and the new columns would then not be
    // arranged.
    SetLayoutGroupsEnabled(true);
    // Built once over all snapshots, so two cards keep the same relative order in each column that
    // shows both.
    const SimulationItemOrder order = BuildCardOrder(snapshots);
    for (const SimulationSnapshot& snapshot : snapshots)
        _snapshotTemplate(_graphContainer).Construct(snapshot, order);
    DisableLayoutGroupsNextFrame();
}

void UISimulationHeroGraphView::AddElement(const SimulationSnapshot& simulationSnapshot) {
    // No order map is needed here, as the column follows the hero config.
    _uiSimulationHeroTemplate(_graphContainer).Construct(simulationSnapshot, _heroConfig);
}

void UISimulationHeroGraphView::AddElements(const std::vector<SimulationSnapshot>& snapshots) {
    for (const SimulationSnapshot& snapshot : snapshots)
        AddElement(snapshot);
}

SimulationItemOrder UISimulationTalentCollectionGraphView::BuildTalentOrder(
    const std::vector<SimulationSnapshot>& snapshots) {
    SimulationItemOrder order;
    // Works as the card order does: the first snapshot with the talent unlocked fixes its place,
    // and talents first seen in the same snapshot follow its list order.
    for (const SimulationSnapshot& snapshot : snapshots)
        for (const TalentItemSnapshot& talent : snapshot.Talents)
            if (talent.IsUnlocked && talent.Data != nullptr)
                order.emplace(talent.Data->Guid(), static_cast<int>(order.size()));
    return order;
}

void UISimulationTalentCollectionGraphView::AddElements(const std::vector<SimulationSnapshot>& snapshots) {
    // The groups must be on while columns are added; the countdown started at the end turns them
    // off again after the layout has had a frame to run.
    SetLayoutGroupsEnabled(true);
    const SimulationItemOrder order = BuildTalentOrder(snapshots);
    for (const SimulationSnapshot& snapshot : snapshots)
        _uiSimulationTalentCollectionSnapshotTemplate(_graphContainer).Construct(snapshot, order);
    DisableLayoutGroupsNextFrame();
}

void UISimulationEquipmentGraphView::AddElement(const SimulationSnapshot& simulationSnapshot) {
    _uiSimulationEquipmentTemplate(_graphContainer).Construct(simulationSnapshot, _rarityConfig);
}

void UISimulationEquipmentGraphView::AddElements(const std::vector<SimulationSnapshot>& snapshots) {
    // Records are in attempt order, so the columns are added in that order too.
    for (const SimulationSnapshot& snapshot : snapshots)
        AddElement(snapshot);
}

}  // namespace quorvane
