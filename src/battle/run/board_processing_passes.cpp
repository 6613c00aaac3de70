/*
 * Forwards each pass to the processor that does the work and moves the completion callback along
 * with it. Nothing here calls the callback, keeps it or starts the next pass, so the sequence is
 * up to the caller.
 */
#include "battle/run/board_processing_passes.h"

#include "battle/buildings/processing/building_upgrade_processor.h"
#include "battle/buildings/processing/mirror_building_processor.h"
#include "battle/buildings/processing/neighbour_unit_devour_processor.h"
#include "battle/buildings/processing/processing_phase_bonus_processor.h"
#include "battle/buildings/processing/resource_building_processor.h"

namespace quorvane {

void BoardProcessingPasses::ProcessUpgrades(Done onComplete) {
    // The callback is empty after the move, so nothing may use it here afterwards.
    _upgrades.ProcessUpgrades(std::move(onComplete));
}

void BoardProcessingPasses::ProcessBonuses(Done onComplete) {
    _bonuses.ProcessBonuses(std::move(onComplete));
}

void BoardProcessingPasses::ProcessDevours(Done onComplete) {
    _devours.ProcessDevours(std::move(onComplete));
}

void BoardProcessingPasses::ProcessResources(Done onComplete) {
    _resources.ProcessResources(std::move(onComplete));
}

void BoardProcessingPasses::ProcessMirrors(Done onComplete) {
    _mirrors.ProcessMirrors(std::move(onComplete));
}

}  // namespace quorvane
