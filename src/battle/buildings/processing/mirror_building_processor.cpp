/*
 * Lets each mirror on the board try to copy, waiting only after those that did.
 */
#include "battle/buildings/processing/mirror_building_processor.h"

#include "battle/buildings/building_repository.h"
#include "battle/buildings/kinds/mirror_building.h"

namespace quorvane {

void MirrorBuildingProcessor::ProcessMirrors(std::function<void()> onComplete) {
    Begin(std::move(onComplete));
    _mirrors.clear();
    for (BaseBuilding* building : _buildingRepository.Buildings())
        if (auto* mirror = dynamic_cast<MirrorBuilding*>(building))
            _mirrors.push_back(mirror);
    Process(0);
}

void MirrorBuildingProcessor::Process(std::size_t index) {
    // Mirrors that copy nothing are passed within the same call. If only the second of three
    // copies, the pass takes one 0.5 second wait; an empty list completes at once.
    for (; index < _mirrors.size(); ++index)
        if (_mirrors[index]->ProcessMirror()) {
            Wait(MIRROR_PROCESSING_DELAY, [this, index] { Process(index + 1); });
            return;
        }
    Complete();
}

}  // namespace quorvane
