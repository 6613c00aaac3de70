/*
 * Turns the picked-up card into changes on the slot grid, the building repository and the hand.
 * PlaySelectedCardAt picks the operation from the slot's state and the class of the card's
 * building data; the operation checks its preconditions before it changes anything, then alters
 * the board, removes the card and announces the play. BuildOnSlot and DetachBuilding are the pair
 * that keeps slot and repository in step, and reforging uses both. The slot states that
 * PlaySelectedCardAt reads are set when the hand's selection changes, so a card has to be selected
 * before it is played.
 */
#include "battle/board/building_placement_system.h"

#include "battle/board/building_placement_hand.h"
#include "battle/board/building_slot.h"
#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_factory.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/cards/buff_card_effects.h"
#include "battle/buildings/kinds/power_up_building.h"
#include "battle/units/shared_unit.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/action_card_data.h"
#include "defs/upgrades/building_upgrades.h"
#include "engine/scene/node.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_system.h"

namespace quorvane {

namespace {

// Gives null for no card, for a card without building data and for data of another class, since
// dynamic_cast of a null pointer is null. Callers therefore need only one check on the result.
template <class T>
const T* SelectedCardOf(const BuildingCard& card) {
    return card != nullptr ? dynamic_cast<const T*>(card->UpgradeData().BaseBuildingData()) : nullptr;
}

void PlaySound(const std::optional<SoundData>& sound) {
    if (sound)
        AudioService::PlaySfx(&*sound);
}

}  // namespace

BuildingPlacementSystem::BuildingPlacementSystem(BuildingSlotGrid& buildingSlotGrid,
                                                 BuildingRepository& buildingRepository,
                                                 BuildingFactory& buildingFactory,
                                                 BuildingPlacementHand& placementHand,
                                                 const BuildingDataCollection& buildingDataCollection,
                                                 GameplayInventorySystem* gameplayInventorySystem,
                                                 const UnitCardSystem* unitCardSystem)
    : _buildingSlotGrid(buildingSlotGrid),
      _buildingRepository(buildingRepository),
      _buildingFactory(buildingFactory),
      _placementHand(placementHand),
      _buildingDataCollection(buildingDataCollection),
      _gameplayInventorySystem(gameplayInventorySystem),
      _unitCardSystem(unitCardSystem) {
    _selectionConnection = _placementHand.OnSelectedBuildingChanged.Connect([this] { OnSelectionChanged(); });
}

BuildingPlacementSystem::~BuildingPlacementSystem() = default;

// Putting a card down also arrives here, with nothing selected, and takes the second branch.
void BuildingPlacementSystem::OnSelectionChanged() {
    if (const BuildingCard& card = _placementHand.SelectedBuilding())
        _buildingSlotGrid.ActivatePlacementMode(card->UpgradeData());
    else
        _buildingSlotGrid.DeactivatePlacementMode();
}

void BuildingPlacementSystem::PlaceCastle(const AddCastleUpgrade& addCastleUpgrade) {
    // Only the address is kept, so the upgrade must outlive this system. It is stored before the
    // event so that listeners already read the new castle.
    _castleUpgrade = &addCastleUpgrade;
    OnCastlePlaced();
}

void BuildingPlacementSystem::PlaceBuilding(GridPosition position) {
    // The shared pointer is copied, not referenced, so the card stays alive after
    // RemovePendingBuilding takes it out of the hand. The other operations do the same.
    const BuildingCard card = _placementHand.SelectedBuilding();
    // A taken or locked slot would lose track of what stands on it.
    if (card == nullptr || card->UpgradeData().BaseBuildingData() == nullptr ||
        !_buildingSlotGrid.GetSlot(position).IsEmpty())
        return;
    BuildOnSlot(_buildingSlotGrid.GetSlot(position), *card->UpgradeData().BaseBuildingData());
    // This has to follow BuildOnSlot, because the power-ups are looked up through the slots and
    // must find the new building there.
    NotifyConditionalPowerUpsOnPlacement(position);
    FinishPlay(card);
}

// Only the presence of a card and a building is checked here. That the card fits this building is
// the caller's to ensure; PlaySelectedCardAt comes here only for a slot in UPGRADE_AVAILABLE.
void BuildingPlacementSystem::UpgradeBuilding(GridPosition position) {
    const BuildingCard card = _placementHand.SelectedBuilding();
    BaseBuilding* building = _buildingSlotGrid.GetSlot(position).Building();
    if (card == nullptr || building == nullptr)
        return;
    building->IncreaseLevel();
    NotifyNeighborPowerUpsOfLevelUp(position);
    NotifyConditionalPowerUpsOnPlacement(position);
    FinishPlay(card);
}

void BuildingPlacementSystem::ApplyBuff(GridPosition position) {
    const BuildingCard card = _placementHand.SelectedBuilding();
    BuildingSlot& slot = _buildingSlotGrid.GetSlot(position);
    if (card == nullptr || slot.Building() == nullptr)
        return;
    BuildingRuntime& runtime = slot.Building()->Runtime();
    // Both branches that go on set this pointer and the last one returns, so it is not null when
    // it is dereferenced below.
    const std::optional<SoundData>* sound = nullptr;
    if (const auto* buff = SelectedCardOf<BuffBuildingData>(card)) {
        // The unit card behind the played card grows the buff with its level.
        std::optional<UnitStatMultipliers> levelMultipliers;
        // The multipliers stay empty without a unit card system or when no unit card belongs to
        // this upgrade, and ApplyToBuilding then gets a null pointer.
        if (_unitCardSystem != nullptr)
            if (const UnitCardItem* unitCard = _unitCardSystem->GetItemByUpgrade(card->UpgradeData()))
                levelMultipliers = _unitCardSystem->ProgressionResolver().GetUnitMultipliers(
                    unitCard->Data(), unitCard->Level());
        ApplyToBuilding(*buff, runtime, levelMultipliers ? &*levelMultipliers : nullptr);
        sound = &buff->ApplySfx();
    } else if (const auto* resourceBuff = SelectedCardOf<ResourceBuffBuildingData>(card)) {
        // Without an inventory the play stops before anything has changed, so the card stays in
        // the hand and no event is raised.
        if (_gameplayInventorySystem == nullptr)
            return;
        ApplyToBuilding(*resourceBuff, runtime, *_gameplayInventorySystem);
        sound = &resourceBuff->ApplySfx();
    } else {
        return;
    }
    slot.NotifyUpgradeReceived();
    _placementHand.RemovePendingBuilding(card);
    PlaySound(*sound);
    OnBuildingPlaced();
}

void BuildingPlacementSystem::ApplyLevelUp(GridPosition position) {
    const BuildingCard card = _placementHand.SelectedBuilding();
    const auto* levelUp = SelectedCardOf<LevelUpBuildingData>(card);
    BaseBuilding* building = _buildingSlotGrid.GetSlot(position).Building();
    if (levelUp == nullptr || building == nullptr)
        return;
    building->Runtime().IncreaseLevel();
    NotifyNeighborPowerUpsOfLevelUp(position);
    _placementHand.RemovePendingBuilding(card);
    PlaySound(levelUp->ApplySfx());
    OnBuildingPlaced();
}

void BuildingPlacementSystem::ApplyReforge(GridPosition position) {
    const BuildingCard card = _placementHand.SelectedBuilding();
    const auto* reforge = SelectedCardOf<ReforgeBuildingData>(card);
    BuildingSlot& slot = _buildingSlotGrid.GetSlot(position);
    // The replacement is checked along with the rest because the old building is destroyed below;
    // a card without one must leave the board as it was.
    if (reforge == nullptr || slot.Building() == nullptr || reforge->ReplacementBuildingData() == nullptr)
        return;
    // The old building's units count, read before it goes.
    std::optional<float> oldUnitsAmount;
    if (SharedUnit* oldUnit = slot.Building()->Runtime().SharedUnit())
        oldUnitsAmount = oldUnit->UnitStats().GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value();
    // The slot has to be emptied first, since BuildOnSlot attaches to whatever slot it is given
    // without checking that it is free.
    DetachBuilding(slot);
    BaseBuilding& replacement = BuildOnSlot(slot, *reforge->ReplacementBuildingData());
    if (SharedUnit* newUnit = replacement.Runtime().SharedUnit(); newUnit != nullptr && oldUnitsAmount) {
        UnitStats& stats = newUnit->UnitStats();
        const float current = stats.GetFinalStat(UnitStatType::UNITS_AMOUNT, 0).Value();
        // The new unit's count is moved to the old count times the card's multiplier by adding the
        // difference. With 6 old units, a multiplier of 1.5 and 4 units on the new building, the
        // additive change is 6 * 1.5 - 4 = 5. It is negative when the new building starts with
        // more than the target.
        stats.ChangeStatAdditive(UnitStatType::UNITS_AMOUNT,
                                 *oldUnitsAmount * reforge->UnitsAmountMultiplier() - current);
    }
    // Power-ups are told only after the unit count has been carried over, so they work with the
    // replacement's adjusted stats.
    NotifyConditionalPowerUpsOnPlacement(position);
    slot.NotifyUpgradeReceived();
    _placementHand.RemovePendingBuilding(card);
    PlaySound(reforge->ApplySfx());
    OnBuildingPlaced();
}

void BuildingPlacementSystem::ApplyDeconstruct(GridPosition position) {
    const BuildingCard card = _placementHand.SelectedBuilding();
    const auto* deconstruct = SelectedCardOf<DeconstructBuildingData>(card);
    BuildingSlot& slot = _buildingSlotGrid.GetSlot(position);
    if (deconstruct == nullptr || slot.Building() == nullptr)
        return;
    // The card is read before DetachBuilding, which destroys the building's node. A building
    // without a card of its own is still removed, but returns nothing to the hand.
    const AddBuildingUpgrade* ownCard = slot.Building()->BuildingData().AddBuildingUpgrade();
    DetachBuilding(slot);
    // A CardsAmount of 2 adds the building's card twice; 0 adds none.
    if (ownCard != nullptr)
        for (int i = 0; i < deconstruct->CardsAmount(); ++i)
            _placementHand.AddPendingBuilding(*ownCard);
    _placementHand.RemovePendingBuilding(card);
    PlaySound(deconstruct->ApplySfx());
    OnBuildingPlaced();
}

void BuildingPlacementSystem::ApplyDestroyExpand(GridPosition position) {
    const BuildingCard card = _placementHand.SelectedBuilding();
    const auto* destroyExpand = SelectedCardOf<DestroyExpandBuildingData>(card);
    BuildingSlot& slot = _buildingSlotGrid.GetSlot(position);
    if (destroyExpand == nullptr || slot.Building() == nullptr)
        return;
    DetachBuilding(slot);
    // The destroyed building's own slot is already open and empty by now, so this only has to open
    // the locked slots beside it.
    _buildingSlotGrid.UnlockLockedNeighbors(position);
    _placementHand.RemovePendingBuilding(card);
    PlaySound(destroyExpand->ApplySfx());
    OnBuildingPlaced();
}

// The slot must be empty. The building is attached and listed before OnBuildingPlaced, so that its
// placement code can already find it on the grid and in the repository.
BaseBuilding& BuildingPlacementSystem::BuildOnSlot(BuildingSlot& slot, const BaseBuildingData& data) {
    BaseBuilding& building = _buildingFactory.CreateBuilding(data, slot.Position());
    slot.AttachBuilding(building);
    _buildingRepository.AddBuilding(building);
    building.OnBuildingPlaced(slot, false);
    return building;
}

// The slot must hold a building, as the pointer is dereferenced unchecked. The reference is taken
// first because ClearBuilding resets the slot's pointer, and the node is destroyed last because
// ClearBuilding still hands the building to the listeners of OnBuildingDestroyed.
void BuildingPlacementSystem::DetachBuilding(BuildingSlot& slot) {
    BaseBuilding& building = *slot.Building();
    building.Runtime().Dispose();
    building.DespawnUnits();
    _buildingRepository.RemoveBuilding(building);
    slot.ClearBuilding();
    building.GetNode().Destroy();
}

void BuildingPlacementSystem::FinishPlay(const BuildingCard& card) {
    // The card leaves the hand before the announcement, so listeners see the hand without it.
    _placementHand.RemovePendingBuilding(card);
    OnBuildingPlaced();
}

// A power-up standing on the slot itself runs both its conditional and its instant effect, while
// power-ups beside it only recheck their condition. For a play at (2, 2) those are the ones at (2,
// 3), (2, 1), (1, 2) and (3, 2). Empty slots drop out because the cast of a null building is null.
void BuildingPlacementSystem::NotifyConditionalPowerUpsOnPlacement(GridPosition position) {
    if (auto* powerUp = dynamic_cast<PowerUpBuilding*>(_buildingSlotGrid.GetSlot(position).Building())) {
        powerUp->ProcessConditionalEffect(_buildingSlotGrid);
        powerUp->ProcessInstantEffect(_buildingSlotGrid);
    }
    for (GridPosition neighbor : _buildingSlotGrid.GetNeighborPositions(position))
        if (auto* powerUp = dynamic_cast<PowerUpBuilding*>(_buildingSlotGrid.GetSlot(neighbor).Building()))
            powerUp->ProcessConditionalEffect(_buildingSlotGrid);
}

// Only the neighbours are told here; a power-up that was itself levelled up is not among them.
void BuildingPlacementSystem::NotifyNeighborPowerUpsOfLevelUp(GridPosition position) {
    for (GridPosition neighbor : _buildingSlotGrid.GetNeighborPositions(position))
        if (auto* powerUp = dynamic_cast<PowerUpBuilding*>(_buildingSlotGrid.GetSlot(neighbor).Building()))
            powerUp->OnNeighborLeveledUp(_buildingSlotGrid);
}

CardPlayResult BuildingPlacementSystem::PlaySelectedCardAt(GridPosition position) {
    const BuildingCard& card = _placementHand.SelectedBuilding();
    if (card == nullptr)
        return CardPlayResult::NOTHING;
    const BuildingSlot& slot = _buildingSlotGrid.GetSlot(position);
    if (slot.State() == BuildingSlotState::PLACEMENT_AVAILABLE) {
        PlaceBuilding(position);
        return CardPlayResult::PLACED;
    }
    // Locked, idle and disabled slots all end here, so the class checks below run only when the
    // grid has found that the card can act on this building.
    if (slot.State() != BuildingSlotState::UPGRADE_AVAILABLE || slot.Building() == nullptr)
        return CardPlayResult::NOTHING;
    const BaseBuildingData* data = card->UpgradeData().BaseBuildingData();
    if (dynamic_cast<const BuffBuildingData*>(data) != nullptr ||
        dynamic_cast<const ResourceBuffBuildingData*>(data) != nullptr) {
        ApplyBuff(position);
        return CardPlayResult::BUFFED;
    }
    if (dynamic_cast<const LevelUpBuildingData*>(data) != nullptr) {
        ApplyLevelUp(position);
        return CardPlayResult::LEVELED_UP;
    }
    if (dynamic_cast<const ReforgeBuildingData*>(data) != nullptr) {
        ApplyReforge(position);
        return CardPlayResult::REFORGED;
    }
    if (dynamic_cast<const DeconstructBuildingData*>(data) != nullptr) {
        ApplyDeconstruct(position);
        return CardPlayResult::DECONSTRUCTED;
    }
    // Not a copy of the building: merging it would do nothing and leave the card in the hand.
    if (dynamic_cast<const DestroyExpandBuildingData*>(data) != nullptr) {
        ApplyDestroyExpand(position);
        return CardPlayResult::DESTROY_EXPANDED;
    }
    // Whatever is none of the action classes above is taken for a copy of the building.
    UpgradeBuilding(position);
    return CardPlayResult::MERGED;
}

}  // namespace quorvane
