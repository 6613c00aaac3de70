#pragma once
// The mark of a hero whose unit cards include one still new: on the hero's slot, its tile and its popup's
// cards tab. It follows the cards of the hero it was last given, and tells when it shows or hides.

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace quorvane {

class HeroItem;
class Node;
class UnitCardItem;
class UnitCardSystem;

class UIHeroUnitCardNewAlert : public Component {
  public:
    // Without a mark nothing is shown or raised.
    UIHeroUnitCardNewAlert(Node* alertMark, UnitCardSystem& unitCardSystem)
        : _alertMark(alertMark), _unitCardSystem(unitCardSystem) {}

    Event<bool> OnAlertVisibilityChanged;

    void Init(const HeroItem& heroItem);
    bool IsVisible() const { return _visible; }

    void OnDisabled() override { StopTracking(); }
    void OnDestroyed() override { StopTracking(); }

  private:
    void StopTracking();
    void Refresh();

    Node* _alertMark;
    UnitCardSystem& _unitCardSystem;
    const HeroItem* _heroItem = nullptr;
    std::vector<UnitCardItem*> _trackedCards;
    Connections _cardConnections;
    bool _visible = false;
};

}  // namespace quorvane
