#pragma once
// Carries out what the picked-up card of a board does on one of its slots: build a building, merge the
// same card into it, buff it, level it up, reforge it into another building, deconstruct it back into
// cards, or destroy it to open the locked slots around it. It keeps the run's castle card, switches the
// grid into and out of placement mode as the hand's selection changes, and writes and reads the board's
// buildings in the run's snapshot. The player reaches it by dropping a card on a slot; the arena's
// opponent and the placement simulator choose a slot with the resolver and call the same operations.
//
// Every play takes the hand's picked-up card and does nothing without one, or with a card of another
// class than the operation serves. A play that took effect ends with the card leaving the hand, which puts
// it down and so ends placement mode, and then OnBuildingPlaced.

#include "battle/board/grid_position.h"
#include "engine/base/event.h"

#include <memory>
#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class AddCastleUpgrade;
class BaseBuilding;
class BuildingDataCollection;
class BuildingFactory;
class BuildingPlacementHand;
class BuildingRepository;
class BuildingRuntime;
class BuildingSlot;
class BuildingSlotGrid;
class GameplayInventorySystem;
class UnitCardSystem;
struct BuildingSaveData;

// What playing the picked-up card on a slot did.
enum class CardPlayResult {
    NOTHING,
    PLACED,
    BUFFED,
    LEVELED_UP,
    REFORGED,
    DECONSTRUCTED,
    DESTROY_EXPANDED,
    MERGED
};

class BuildingPlacementSystem {
  public:
    // Without a unit card system buff cards apply their base values.
    BuildingPlacementSystem(BuildingSlotGrid& buildingSlotGrid, BuildingRepository& buildingRepository,
                            BuildingFactory& buildingFactory, BuildingPlacementHand& placementHand,
                            const BuildingDataCollection& buildingDataCollection,
                            GameplayInventorySystem* gameplayInventorySystem,
                            const UnitCardSystem* unitCardSystem);
    BuildingPlacementSystem(const BuildingPlacementSystem&) = delete;
    BuildingPlacementSystem& operator=(const BuildingPlacementSystem&) = delete;
    ~BuildingPlacementSystem();

    Event<> OnCastlePlaced;
    // After every play that took effect, of any kind.
    Event<> OnBuildingPlaced;

    BuildingSlotGrid& SlotGrid() const { return _buildingSlotGrid; }
    BuildingRepository& Repository() const { return _buildingRepository; }
    BuildingPlacementHand& Hand() const { return _placementHand; }
    // None until the castle card was dealt.
    const AddCastleUpgrade* CastleUpgrade() const { return _castleUpgrade; }

    void PlaceCastle(const AddCastleUpgrade& addCastleUpgrade);
    // A building card on an empty slot.
    void PlaceBuilding(GridPosition position);
    // The same building card on its own building below the top level.
    void UpgradeBuilding(GridPosition position);
    // Buff and resource-buff cards.
    void ApplyBuff(GridPosition position);
    void ApplyLevelUp(GridPosition position);
    void ApplyReforge(GridPosition position);
    void ApplyDeconstruct(GridPosition position);
    void ApplyDestroyExpand(GridPosition position);
    // Plays the picked-up card on the slot as the slot's state allows: a new building on an open slot, or
    // on a building the card's kind (a buff, level-up, reforge, deconstruct or destroy-expand card, any
    // other a merge). A slot that allows neither does nothing.
    CardPlayResult PlaySelectedCardAt(GridPosition position);

    // The snapshot's buildings, in the order they were added; the castle is not among them.
    std::vector<BuildingSaveData> GetPlacedBuildingsData() const;
    // Builds the saved buildings again with their stats, levels and health, and only once all stand
    // tells each it was placed. Records of unknown cards are skipped, as are (with a log line) records
    // off the board, on a locked slot or on a taken one.
    void RestoreBuildings(const std::vector<BuildingSaveData>& records);
    // Takes the building off the slot and out of the board for good (a devoured squad's too).
    void DetachBuilding(BuildingSlot& slot);

  private:
    void OnSelectionChanged();
    // A new building of the card on the slot, listed and told it was placed.
    BaseBuilding& BuildOnSlot(BuildingSlot& slot, const class BaseBuildingData& data);
    void FinishPlay(const std::shared_ptr<class BuildingUpgradeRuntime>& card);
    void NotifyConditionalPowerUpsOnPlacement(GridPosition position);
    void NotifyNeighborPowerUpsOfLevelUp(GridPosition position);

    BuildingSlotGrid& _buildingSlotGrid;
    BuildingRepository& _buildingRepository;
    BuildingFactory& _buildingFactory;
    BuildingPlacementHand& _placementHand;
    const BuildingDataCollection& _buildingDataCollection;
    GameplayInventorySystem* _gameplayInventorySystem;
    const UnitCardSystem* _unitCardSystem;
    const AddCastleUpgrade* _castleUpgrade = nullptr;
    Connection _selectionConnection;
};

}  // namespace quorvane
