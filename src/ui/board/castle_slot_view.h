#pragma once
// The castle's place on the board: it shows the run's castle card once the card was dealt.

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace quorvane {

class BuildingPlacementSystem;
class SpriteRenderer;

class CastleSlotView : public Component {
  public:
    CastleSlotView(SpriteRenderer& spriteRenderer, BuildingPlacementSystem& buildingPlacementSystem)
        : _spriteRenderer(spriteRenderer), _buildingPlacementSystem(buildingPlacementSystem) {}

    void OnEnabled() override;
    void OnDisabled() override { _castlePlaced.Disconnect(); }

  private:
    void ShowCastle();

    SpriteRenderer& _spriteRenderer;
    BuildingPlacementSystem& _buildingPlacementSystem;
    Connection _castlePlaced;
};

}  // namespace quorvane
