#pragma once
// One card of a level-up offer: the upgrade's name, icon, description lines and hint, the best-pick mark,
// the new mark of a building card the player has never played in a run, and an outline in the colour of
// the unit card's rarity (common when no unit card stands behind it). A click chooses it once: the card
// stops being selectable and tells the panel. It grows in whenever it is shown, in real time, so that it
// appears while the battle is paused.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class BaseGameplayUpgrade;
class Button;
class GameplayUpgradeSelection;
class Graphic;
class Image;
class Node;
class RarityConfig;
class Text;
class UnitCardItem;
class UnitCardProgressionResolver;

class UIUpgradeItem : public Component {
  public:
    static constexpr float kAppearSeconds = 0.5f;

    struct Parts {
        Button& button;
        Text& title;
        Image& icon;
        std::vector<Text*> descriptionTexts;
        Text& hintText;
        Node& bestPick;
        Node* newMark;  // may be absent
        Graphic& outlineShadow;
        SoundData upgradeSelectSound{{"tap"}, 1};
    };

    explicit UIUpgradeItem(Parts parts) : _parts(std::move(parts)) {}

    Event<UIUpgradeItem&> OnUpgradeSelected;

    void Construct(const GameplayUpgradeSelection& upgradeSelection, std::int32_t index,
                   UnitCardItem* unitCardItem, const UnitCardProgressionResolver* unitCardProgressionResolver,
                   const RarityConfig* rarityConfig);
    // No longer chosen: neither selectable nor clickable.
    void Deactivate();
    void SetInteractable(bool interactable);
    bool IsSelectable() const { return _isSelectable; }

    const BaseGameplayUpgrade* Upgrade() const { return _upgrade; }
    std::int32_t Index() const { return _index; }
    Button& GetButton() const { return _parts.button; }
    Node* NewMark() const { return _parts.newMark; }

    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;

  private:
    void OnClick();
    void FillDescription();

    Parts _parts;
    const RarityConfig* _rarityConfig = nullptr;
    const UnitCardProgressionResolver* _unitCardProgressionResolver = nullptr;
    UnitCardItem* _unitCardItem = nullptr;
    bool _isSelectable = false;
    const BaseGameplayUpgrade* _upgrade = nullptr;
    std::int32_t _index = 0;
    Connection _click;
    TweenHandle _appear;
};

}  // namespace quorvane
