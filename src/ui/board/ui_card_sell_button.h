#pragma once
// The sell button and its drop zone: while a card is picked up the button shows as active, and a press
// on it, or the release of a dragged card over it, sells the card. A short "sold" note pops up and fades
// in game time. The button's elements carry IgnoreCardDeselect, so the press does not put the card down
// before it is sold.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <optional>

namespace quorvane {

class BuildingPlacementHand;
class CanvasGroup;
class CardSellSystem;
class Node;
class RectTransform;
class UIButtonStateView;

class UICardSellButton : public Component {
  public:
    struct Parts {
        UIButtonStateView& buttonStateView;
        RectTransform& dropZone;
        Node* highlightObject = nullptr;
        Node& sellFeedbackContainer;
        CanvasGroup& sellFeedbackCanvasGroup;
    };
    struct Settings {
        float sellFeedbackScaleDuration = 0.5f;
        float sellFeedbackFadeDelay = 2.0f;
        float sellFeedbackFadeDuration = 1.0f;
        std::optional<SoundData> sellSfx = SoundData{{"coin"}, 0.8f};
    };

    UICardSellButton(Parts parts, Settings settings, CardSellSystem& cardSellSystem,
                     BuildingPlacementHand& buildingPlacementHand)
        : _parts(parts),
          _settings(std::move(settings)),
          _cardSellSystem(cardSellSystem),
          _buildingPlacementHand(buildingPlacementHand) {}

    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

  private:
    void SetHighlight(bool on);
    void Sell();
    void PlayFeedback();

    Parts _parts;
    Settings _settings;
    CardSellSystem& _cardSellSystem;
    BuildingPlacementHand& _buildingPlacementHand;
    bool _wasInputDown = false;
    bool _isOverDropZone = false;
    TweenHandle _sellFeedbackSequence;
    Connection _selectionConnection;
};

}  // namespace quorvane
