#pragma once
// A power-up building applies the upgrade modules of its card to other buildings of its board. The card
// says when: in every processing phase (to all its valid neighbours, or to one drawn at random), when its
// four neighbours carry one card, when a neighbour levels up, or once at once (to every building it can
// change, or to random ones). A building qualifies when the card's target type accepts it and a module
// would change it. Every activation that finds a target pops, flashes and sounds first; one that finds
// none does nothing. RandomPowerUpBuilding applies only one module, drawn from those that would work.

#include "battle/buildings/base_building.h"
#include "battle/buildings/kinds/power_up_cells_providers.h"
#include "core/sound/sound_data.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class BuildingSlotGrid;
class IRandomTargetHighlights;
class PowerUpBuildingData;

class PowerUpBuilding : public BaseBuilding {
  public:
    // The board's shared providers and its random-target preview (none: no preview); without them the
    // building uses providers of its own.
    void Inject(PowerUpCellsProviderFactory& cellsProviderFactory,
                IRandomTargetHighlights* randomTargetHighlightSystem);
    void Construct(const PowerUpBuildingData& data, std::unique_ptr<BuildingRuntime> runtime);

    void UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData, bool isInteractable,
                                int emptyNeighborCount) override;

    // The processing phase's pass, once per iteration, for PLACEMENT_PROCESSING cards.
    void ApplyUpgradesToNeighbors(BuildingSlotGrid& grid);
    // ALL_IDENTICAL_NEIGHBORS: after a card play at or next to it; true when it fired.
    bool ProcessConditionalEffect(BuildingSlotGrid& grid);
    // NEIGHBOR_LEVELED_UP: after a neighbour's level rose; true when it fired.
    bool OnNeighborLeveledUp(BuildingSlotGrid& grid);
    // INSTANT: after a card play at its own position.
    void ProcessInstantEffect(BuildingSlotGrid& grid);
    virtual void ApplyUpgradesToAllBuildings(const std::vector<BaseBuilding*>& buildings,
                                             BuildingSlotGrid& grid);

    // The card's target type accepts the building's card and a module would change the building.
    bool CanTargetBuilding(BaseBuilding& building) const;
    const quorvane::PowerUpBuildingData* PowerUpBuildingData() const { return _powerUpBuildingData; }

  protected:
    void PlayEffects();
    // Tells the slot of the building that it received an upgrade.
    static void NotifyUpgradeReceived(BaseBuilding& building, BuildingSlotGrid& grid);

  private:
    std::vector<BaseBuilding*> GetInstantTargets() const;

    std::optional<SoundData> _upgradeSound;
    PowerUpCellsProviderFactory* _cellsProviderFactory = nullptr;
    IPowerUpCellsProvider* _cellsProvider = nullptr;
    IRandomTargetHighlights* _randomTargetHighlightSystem = nullptr;
    const quorvane::PowerUpBuildingData* _powerUpBuildingData = nullptr;
    std::unique_ptr<PowerUpCellsProviderFactory> _ownCellsProviders;
    BOOST_DESCRIBE_CLASS(PowerUpBuilding, (BaseBuilding), (), (), (_upgradeSound))
};

class RandomPowerUpBuilding : public PowerUpBuilding {
  public:
    void ApplyUpgradesToAllBuildings(const std::vector<BaseBuilding*>& buildings,
                                     BuildingSlotGrid& grid) override;

  private:
    BOOST_DESCRIBE_CLASS(RandomPowerUpBuilding, (PowerUpBuilding), (), (), ())
};

}  // namespace quorvane
