#pragma once
// The hand game's celebration: coloured strips that tumble down over the panel in real time while the
// node is shown, each from a random place at the top, and start again from the top once they fall out.
// Where they fall is cosmetic, drawn on the engine's uniform generator.

#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class RectTransform;

class UIRPSConfetti : public Component {
  public:
    explicit UIRPSConfetti(std::vector<RectTransform*> pieces) : _pieces(std::move(pieces)) {}

    void OnEnabled() override;
    void Update(float deltaTime) override;

  private:
    struct Fall {
        float speed, drift, spin;
    };
    void Launch(std::size_t index, bool anywhere);

    std::vector<RectTransform*> _pieces;
    std::vector<Fall> _falls;
};

}  // namespace quorvane
