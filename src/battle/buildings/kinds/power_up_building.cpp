/*
 * Finds the buildings a power-up card may change and applies its upgrade modules to them. Each
 * activation gathers its targets in its own way, stops if there are none, plays the effects and
 * then hands the list to ApplyUpgradesToAllBuildings. That method is virtual, so
 * RandomPowerUpBuilding changes what is applied without touching how targets are found.
 * CanTargetBuilding is the common filter for all these paths, and random draws use the Building
 * channel.
 */
#include "battle/buildings/kinds/power_up_building.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/building_runtime.h"
#include "battle/buildings/kinds/random_target_highlights.h"
#include "battle/buildings/modules/building_module_application.h"
#include "battle/units/looks/skin_2d.h"
#include "core/random/random_service.h"
#include "core/sound/audio_service.h"
#include "defs/buildings/building_data.h"
#include "defs/buildings/building_data_collection.h"

#include <algorithm>

namespace quorvane {

// Has to come before Construct, which picks the cells provider from whatever factory is set by
// then.
void PowerUpBuilding::Inject(PowerUpCellsProviderFactory& cellsProviderFactory,
                             IRandomTargetHighlights* randomTargetHighlightSystem) {
    _cellsProviderFactory = &cellsProviderFactory;
    _randomTargetHighlightSystem = randomTargetHighlightSystem;
}

void PowerUpBuilding::Construct(const quorvane::PowerUpBuildingData& data,
                                std::unique_ptr<BuildingRuntime> runtime) {
    _powerUpBuildingData = &data;
    // The building keeps its own factory in a member because _cellsProvider points to a provider
    // obtained from it and is used long after Construct returns.
    if (_cellsProviderFactory == nullptr) {
        _ownCellsProviders = std::make_unique<PowerUpCellsProviderFactory>();
        _cellsProviderFactory = _ownCellsProviders.get();
    }
    // The provider is chosen once, from the card's type, and kept for the building's lifetime
    // unless Construct runs again.
    _cellsProvider = &_cellsProviderFactory->Get(data.CellsProviderType());
    BaseBuilding::Construct(data, std::move(runtime));
    InitializeStatChangeDisplay();
}

bool PowerUpBuilding::CanTargetBuilding(BaseBuilding& building) const {
    return CanAffectBuilding(*_powerUpBuildingData, building);
}

void PowerUpBuilding::PlayEffects() {
    ShowPopAnimation();
    if (Skin2D* skin = Skin())
        skin->Flash();
    if (_upgradeSound)
        AudioService::PlaySfx(&*_upgradeSound);
}

void PowerUpBuilding::NotifyUpgradeReceived(BaseBuilding& building, BuildingSlotGrid& grid) {
    // A building whose position is not on the grid has no slot to tell, so it is upgraded without
    // a notification.
    const GridPosition position = building.Runtime().SlotGridPosition();
    if (BuildingSlotGrid::IsValidGridPosition(position))
        grid.GetSlot(position).NotifyUpgradeReceived();
}

// Applies the card's whole module holder to each target in turn and notifies its slot once per
// building, not once per module.
void PowerUpBuilding::ApplyUpgradesToAllBuildings(const std::vector<BaseBuilding*>& buildings,
                                                  BuildingSlotGrid& grid) {
    for (BaseBuilding* building : buildings) {
        ApplyModules(_powerUpBuildingData->UpgradeModuleHolder(), building->Runtime());
        NotifyUpgradeReceived(*building, grid);
    }
}

// Does not look at the activation type itself, unlike the other activations, so the caller has to
// pick the cards it runs for.
void PowerUpBuilding::ApplyUpgradesToNeighbors(BuildingSlotGrid& grid) {
    const std::vector<BaseBuilding*> targets = _cellsProvider->GetTargetBuildings(*this, grid);
    if (targets.empty())
        return;
    PlayEffects();
    ApplyUpgradesToAllBuildings(targets, grid);
}

bool PowerUpBuilding::ProcessConditionalEffect(BuildingSlotGrid& grid) {
    if (_powerUpBuildingData->ActivationType() != PowerUpActivationType::ALL_IDENTICAL_NEIGHBORS)
        return false;
    const std::vector<GridPosition> neighbors = grid.GetNeighborPositions(Runtime().SlotGridPosition());
    // The effect needs four neighbour positions, so a building with only two or three, as in a
    // corner or at an edge, does not fire.
    if (neighbors.size() < 4)
        return false;
    std::vector<BaseBuilding*> targets;
    for (const GridPosition& position : neighbors) {
        BaseBuilding* building = grid.GetSlot(position).Building();
        // One empty or unsuitable neighbour cancels the whole effect; nothing has been applied
        // yet, so no partial upgrade is left behind.
        if (building == nullptr || !CanTargetBuilding(*building))
            return false;
        // Cards are compared by the address of their data, each against the first target. With
        // neighbours A, A, B, A the third one ends the check.
        if (!targets.empty() && &building->BuildingData() != &targets.front()->BuildingData())
            return false;
        targets.push_back(building);
    }
    PlayEffects();
    ApplyUpgradesToAllBuildings(targets, grid);
    return true;
}

// The caller does not say which neighbour rose, so every neighbour that qualifies is upgraded, not
// just the one that levelled up.
bool PowerUpBuilding::OnNeighborLeveledUp(BuildingSlotGrid& grid) {
    if (_powerUpBuildingData->ActivationType() != PowerUpActivationType::NEIGHBOR_LEVELED_UP)
        return false;
    std::vector<BaseBuilding*> targets;
    for (const GridPosition& position : grid.GetNeighborPositions(Runtime().SlotGridPosition()))
        if (BaseBuilding* building = grid.GetSlot(position).Building();
            building != nullptr && CanTargetBuilding(*building))
            targets.push_back(building);
    if (targets.empty())
        return false;
    PlayEffects();
    ApplyUpgradesToAllBuildings(targets, grid);
    return true;
}

// Starts from every other building in the own repository that qualifies; without a repository the
// list is empty. Cards with fixed targets get that list as it is, while random cards narrow it
// down, first by the preview and only then by a new draw.
std::vector<BaseBuilding*> PowerUpBuilding::GetInstantTargets() const {
    std::vector<BaseBuilding*> ownTargets;
    if (BuildingRepository* repository = OwnBuildingRepository())
        for (BaseBuilding* building : repository->Buildings())
            if (building != this && CanTargetBuilding(*building))
                ownTargets.push_back(building);
    if (!_powerUpBuildingData->TargetsRandomBuildings())
        return ownTargets;
    // The preview shown while the card was placed decides, as far as it still holds.
    std::vector<BaseBuilding*> previewed;
    // Keeps only previewed buildings that still qualify, matching them by address. A preview that
    // holds in part is not topped up: if one of three highlighted buildings is left, that one
    // alone is returned.
    if (_randomTargetHighlightSystem != nullptr)
        for (BaseBuilding* building : _randomTargetHighlightSystem->GetHighlightedBuildings())
            if (std::find(ownTargets.begin(), ownTargets.end(), building) != ownTargets.end())
                previewed.push_back(building);
    if (!previewed.empty())
        return previewed;
    std::vector<BaseBuilding*> drawn;
    std::vector<BaseBuilding*> candidates = ownTargets;
    // Draws without repetition, since each pick leaves the candidates. With a count of 2 and five
    // candidates the index runs over 0 to 4, then 0 to 3; with a count of 3 and two candidates
    // both are taken and the loop ends.
    while (static_cast<int>(drawn.size()) < _powerUpBuildingData->RandomTargetCount() &&
           !candidates.empty()) {
        const int index =
            RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::Building);
        drawn.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return drawn;
}

void PowerUpBuilding::ProcessInstantEffect(BuildingSlotGrid& grid) {
    if (_powerUpBuildingData->ActivationType() != PowerUpActivationType::INSTANT)
        return;
    const std::vector<BaseBuilding*> targets = GetInstantTargets();
    if (targets.empty())
        return;
    PlayEffects();
    ApplyUpgradesToAllBuildings(targets, grid);
}

void PowerUpBuilding::UpdateSkinForPlacement(const BaseBuildingData& selectedBuildingData,
                                             bool isInteractable, int emptyNeighborCount) {
    // A later placement next to it would let it upgrade the placed building.
    const bool wouldAffectPlaced = emptyNeighborCount > 0 &&
                                   _powerUpBuildingData->AffectsFuturePlacements() &&
                                   _powerUpBuildingData->CanAffectBuildingType(selectedBuildingData);
    SetSkinActiveState(isInteractable || CanBeAffectedByPlacement(selectedBuildingData, emptyNeighborCount) ||
                       wouldAffectPlaced);
}

// Draws one module for the whole list of targets, not one per building. A module is a candidate
// when it would change at least one of them. If X works only on building A, and Y on A and B, both
// can be drawn; when X is drawn, B gets neither the upgrade nor the notification.
void RandomPowerUpBuilding::ApplyUpgradesToAllBuildings(const std::vector<BaseBuilding*>& buildings,
                                                        BuildingSlotGrid& grid) {
    std::vector<const BaseBuildingUpgradeModule*> candidates;
    for (const auto& module : PowerUpBuildingData()->UpgradeModuleHolder()) {
        // Empty entries in the holder are skipped, as the check below dereferences the module.
        if (!module)
            continue;
        const bool works = std::any_of(buildings.begin(), buildings.end(), [&](BaseBuilding* building) {
            return WouldHaveEffect(*module, building->Runtime());
        });
        if (works)
            candidates.push_back(&*module);
    }
    // Stops before the draw, which would otherwise have an empty range and index an empty list.
    if (candidates.empty())
        return;
    const int index = RandomService::GetInt(0, static_cast<int>(candidates.size()), RandomChannels::Building);
    const BaseBuildingUpgradeModule& chosen = *candidates[static_cast<std::size_t>(index)];
    for (BaseBuilding* building : buildings) {
        // The chosen module is only known to work on some target, so each building is checked
        // again before it is upgraded.
        if (!WouldHaveEffect(chosen, building->Runtime()))
            continue;
        ApplyModule(chosen, building->Runtime());
        NotifyUpgradeReceived(*building, grid);
    }
}

}  // namespace quorvane
