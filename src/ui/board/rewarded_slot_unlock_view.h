#pragma once
// The offer of one locked slot for a rewarded video or a skip-it token, when the player is stuck during
// placement: no empty slot, no expand item, not in expand mode, and a card in hand that fits nowhere.
// The offer stands on a locked slot next to an open one; a tap on it pays with a token when one is held,
// else with a video, and a paid offer opens the slot without spending an expand item. Several changes in
// one frame are weighed once, at the end of the frame's work.

#include "battle/board/grid_position.h"
#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <map>
#include <optional>
#include <string>

namespace quorvane {

class BuildingPlacementHand;
class BuildingSlotGrid;
class Camera;
class Collider;
class EconomyAnalytics;
class GameplayInventorySystem;
class GameplayStateMachine;
class GridExpandSystem;
class IAdsService;
class Node;
class SkipItSystem;
class Text;
class VantorAnalyticsEvents;

class RewardedSlotUnlockView : public Component {
  public:
    static constexpr const char* PLACEMENT_NAME = "slot_unlock";
    static constexpr const char* ADS_TITLE = "Watch\nAds";
    static constexpr const char* SKIP_IT_TITLE = "Use\nSkip It";

    struct Parts {
        Node& content;
        Collider& collider;
        Node& adsIcon;
        Node& skipItIcon;
        Text& titleText;
        std::optional<SoundData> rewardedSfx;
    };
    struct Run {
        GameplayStateMachine& stateMachine;
        BuildingSlotGrid& buildingSlotGrid;
        BuildingPlacementHand& buildingPlacementHand;
        GridExpandSystem& gridExpandSystem;
        GameplayInventorySystem& inventorySystem;
        IAdsService& adsService;
        SkipItSystem& skipItSystem;
        VantorAnalyticsEvents* vantorAnalyticsEvents = nullptr;
        EconomyAnalytics* economyAnalytics = nullptr;
        // The tap's ray: the camera and the layer of the offer's tap target.
        const Camera& camera;
        LayerMask tapLayerMask;
    };

    RewardedSlotUnlockView(Parts parts, Run run) : _parts(std::move(parts)), _run(run) {}

    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate(float deltaTime) override;

    bool IsShowing() const { return _isShowing; }
    GridPosition ChosenPosition() const { return _chosenPosition; }
    void Evaluate();

  private:
    void RequestEvaluation() { _evaluatePending = true; }
    bool ShouldHide() const;
    void Show();
    void Hide();
    void RefreshPriceMarks();
    void OnTapped();
    void Complete(bool success);
    void CollectSlotViews();

    Parts _parts;
    Run _run;
    std::map<GridPosition, glm::vec3> _slotViewTransforms;
    GridPosition _chosenPosition;
    bool _isShowing = false;
    bool _isInPlacementState = false;
    bool _evaluatePending = false;
    bool _wasDown = false;
    Connections _connections;
};

class BuildingOverlayCanvas;
struct BoardViewLayout;

// The offer as the battle screen shows it, under `world`: a tap target on the slot layer standing taller
// than a slot's own, so that a tap on the offered slot reaches the offer, and over it, on the building
// views' layer, a plate with the price mark and the caption. It starts hidden.
RewardedSlotUnlockView& BuildRewardedSlotUnlock(Node& world, const BuildingOverlayCanvas& overlays,
                                                const BoardViewLayout& layout, int slotLayer,
                                                std::optional<SoundData> rewardedSfx,
                                                RewardedSlotUnlockView::Run run);

}  // namespace quorvane
