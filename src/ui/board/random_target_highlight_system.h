#pragma once
// The preview of a picked-up power-up card that acts on random buildings: it lights a changing few of the
// buildings the card could change, about as many at a time as the card will pick, each for a short while,
// never the one just let go while another choice exists; when the card has no more candidates than picks,
// it lights them all for as long as it stays picked up. Played, the card takes the buildings lit at that
// moment. The timers run on unscaled time, so the preview goes on while the game is paused or sped up.

#include "battle/board/building_slot_state.h"
#include "battle/buildings/kinds/random_target_highlights.h"

#include <vector>

namespace quorvane {

class BaseBuilding;
class BuildingPlacementHand;
class BuildingRepository;
class BuildingSlot;
class BuildingSlotGrid;
class PowerUpBuildingData;

class RandomTargetHighlightSystem : public IRandomTargetHighlights {
  public:
    static constexpr float HIGHLIGHT_DURATION = 1.2f;

    RandomTargetHighlightSystem(BuildingPlacementHand& placementHand, BuildingSlotGrid& buildingSlotGrid,
                                BuildingRepository& buildingRepository);

    // Once a frame, with the frame's unscaled time.
    void Tick(float unscaledDeltaTime);
    // In the order their highlights began; the list is reused on every call.
    std::vector<BaseBuilding*> GetHighlightedBuildings() const override;

    bool IsHighlightingAllCandidates() const { return _isHighlightingAllCandidates; }

  private:
    struct ActiveHighlight {
        BuildingSlot* Slot;
        BuildingSlotState PreviousState;
        float RemainingTime;
    };

    void RestartCycle(const PowerUpBuildingData* card);
    void StartStaggeredHighlights(int count);
    void HighlightAllCandidates();
    void AddHighlight(BuildingSlot& slot, float duration);
    void HighlightRandomCandidate(float duration);
    void CollectAvailable(bool allowLastReleased);
    bool IsLit(const BuildingSlot* slot) const;
    void UpdateActiveHighlights(float deltaTime);
    void UpdateSpawnTimer(float deltaTime);
    void UpdateBuildingLooks();

    BuildingPlacementHand& _placementHand;
    BuildingSlotGrid& _buildingSlotGrid;
    BuildingRepository& _buildingRepository;
    std::vector<BuildingSlot*> _candidateSlots;
    std::vector<BuildingSlot*> _unusedCandidates;
    std::vector<BuildingSlot*> _availableCandidates;
    std::vector<ActiveHighlight> _activeHighlights;
    mutable std::vector<BaseBuilding*> _highlightedBuildings;
    const PowerUpBuildingData* _activeBuildingData = nullptr;
    BuildingSlot* _lastReleasedSlot = nullptr;
    float _spawnTimer = 0;
    float _spawnInterval = 0;
    bool _isHighlightingAllCandidates = false;
};

}  // namespace quorvane
