/*
 * Runs through the buildings that hold a processing-phase bonus, applying each one's modules in
 * its turn and waiting before the next. The list is fixed when the pass begins, and an empty one
 * completes without a wait.
 */
#include "battle/buildings/processing/processing_phase_bonus_processor.h"

#include "battle/board/building_slot_grid.h"
#include "battle/buildings/base_building.h"
#include "battle/buildings/building_repository.h"
#include "battle/buildings/processing/unique_bonus_modules.h"

namespace quorvane {

void ProcessingPhaseBonusProcessor::ProcessBonuses(std::function<void()> onComplete) {
    Begin(std::move(onComplete));
    _buildings.clear();
    for (BaseBuilding* building : _buildingRepository.Buildings())
        if (BonusOfType(*building, UniqueBonusType::PROCESSING_PHASE) != nullptr)
            _buildings.push_back(building);
    if (_buildings.empty()) {
        Complete();
        return;
    }
    Process(0);
}

void ProcessingPhaseBonusProcessor::Process(std::size_t index) {
    BaseBuilding& building = *_buildings[index];
    // The list admits only buildings with this bonus, so the lookup is dereferenced unchecked.
    const UniqueBonusHolder& bonus = *BonusOfType(building, UniqueBonusType::PROCESSING_PHASE);
    if (ApplyBonusModulesWithEffect(bonus, building.Runtime()))
        ShowBonusApplied(building, bonus, _buildingSlotGrid);
    // Outside the condition above, so three buildings take 1.5 seconds even if none of them
    // changed.
    Wait(BONUS_APPLICATION_DELAY, [this, index] {
        if (index + 1 < _buildings.size())
            Process(index + 1);
        else
            Complete();
    });
}

}  // namespace quorvane
