#pragma once
// A floating read-out of a change of the player's power: it fades in, pops and counts from the old power
// to the new, lingers, then fades away. Changes while it appears join the count that follows; a change
// while it is up pops and counts again and puts the fading off. Each instance serves one card-pack
// cohort and ignores changes for players of the other. Everything runs in unscaled time. It sits above
// its element, which it hides while there is nothing to show.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <glm/vec3.hpp>

#include <string>

namespace quorvane {

class CanvasGroup;
class ICardPackCohort;
class IPlayerPower;
class Image;
class Node;
class Text;

struct PowerChangeTiming {
    float appearDelay = 0.3f;
    float countDelay = 0.2f;
    float fadeInDuration = 0.2f;
    float countDuration = 0.8f;
    float displayDuration = 0.5f;
    float fadeOutDuration = 0.3f;
    float popScale = 1.15f;
    float popDuration = 0.12f;
};

class UIPowerChangeFloating : public Component {
  public:
    enum class Phase { Hidden = 0, Appearing = 1, Visible = 2 };

    struct Parts {
        Text& powerValue;
        CanvasGroup& canvasGroup;  // the floating element; its node is what pops
        Image& arrowImage;
        std::string arrowUpSprite, arrowDownSprite;
    };

    UIPowerChangeFloating(bool isCohortB, Parts parts, IPlayerPower& playerPowerSystem,
                          ICardPackCohort& cardPackVariantProvider, PowerChangeTiming timing = {})
        : _isCohortB(isCohortB),
          _parts(std::move(parts)),
          _playerPowerSystem(playerPowerSystem),
          _cardPackVariantProvider(cardPackVariantProvider),
          _timing(timing) {}

    Phase CurrentPhase() const { return _phase; }
    int DisplayValue() const { return _displayValue; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void OnPowerChanged(int oldPower, int newPower);
    void ResetToHidden();
    void Appear(int from);
    void Pop();
    void Count();
    void ScheduleHide();
    void KillAll();
    void ShowValue(int value);

    bool _isCohortB;
    Parts _parts;
    IPlayerPower& _playerPowerSystem;
    ICardPackCohort& _cardPackVariantProvider;
    PowerChangeTiming _timing;
    Node* _popTransform = nullptr;  // the floating element, captured with its scale
    glm::vec3 _baseScale{1.0f};
    int _displayValue = 0;
    int _targetValue = 0;
    Phase _phase = Phase::Hidden;
    Connection _changed;
    TweenHandle _showTween, _countTween, _hideTween, _popTween;
};

}  // namespace quorvane
