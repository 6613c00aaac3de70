#pragma once
// One card of the hand on screen: its icon, title and description lines, and how it moves when it is
// picked up (it rises, grows and stands upright above the others), put down (back into the fan), dragged
// and dropped. The holder places and tilts its root; the card inside the root is what selection moves.
// Every behaviour does nothing on a view that is not constructed. The animations run on unscaled time.

#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

class AddBuildingUpgrade;
class BuildingUpgradeRuntime;
class Image;
class Node;
class RectTransform;
class Shadow;
class Text;
class UICardHandHolder;
class UnitCardSystem;

class UICardHandItem : public Component {
  public:
    struct Parts {
        RectTransform& rootTransform;
        RectTransform& cardTransform;
        Shadow& cardShadow;
        Image& iconImage;
        Text& titleText;
        std::vector<Text*> descriptionTexts;
        // The card's frame, and the frame it takes for a card, when the template colours it by card.
        Image* frameImage = nullptr;
        std::function<std::string(const AddBuildingUpgrade&)> frameSprite;
    };
    struct Settings {
        float activationScale = 1.2f;
        float activationOffset = 100.0f;
        float activationDuration = 0.3f;
        float deactivationDuration = 0.1f;
        Color defaultShadowColor{0, 0, 0, 1};
        Color activeShadowColor{1, 1, 1, 1};
    };
    // The draw order a picked-up card takes above the rest of the hand.
    static constexpr int SELECTED_DRAW_ORDER = 40;

    UICardHandItem(Parts parts, Settings settings) : _parts(std::move(parts)), _settings(settings) {}
    explicit UICardHandItem(Parts parts) : UICardHandItem(std::move(parts), Settings{}) {}

    void Construct(std::shared_ptr<BuildingUpgradeRuntime> card, UICardHandHolder& holder,
                   const UnitCardSystem* unitCardSystem);
    void Select();
    void Deselect();
    // Settles the card after a release: picked up again when it still is, else back into the fan.
    void Reset();
    void Drag();
    void Drop();
    void Show();
    void Hide();
    void Lock() { _isLocked = true; }
    void Unlock() { _isLocked = false; }
    void Uninitialize();
    void KillTween() { _cardSequence.Kill(); }

    const std::shared_ptr<BuildingUpgradeRuntime>& Upgrade() const { return _upgrade; }
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }
    bool IsConstructed() const { return _isConstructed; }
    RectTransform& RootTransform() const { return _parts.rootTransform; }
    RectTransform& CardTransform() const { return _parts.cardTransform; }

    void OnDestroyed() override { _cardSequence.Kill(); }

  private:
    void FillDescription();

    Parts _parts;
    Settings _settings;
    UICardHandHolder* _uiCardHandHolder = nullptr;
    const UnitCardSystem* _unitCardSystem = nullptr;
    TweenHandle _cardSequence;
    bool _isConstructed = false;
    std::shared_ptr<BuildingUpgradeRuntime> _upgrade;
    bool _isSelected = false;
    bool _isLocked = false;
};

}  // namespace quorvane
