#pragma once
// One chest tier in a stage's row: the chest in the picture of its state and look, the threshold that
// unlocks it, and the stretch of the progress line towards the next tier once that one is reached too.
// An unlocked chest glows, pulses and carries an alert, and a tap claims; a tap on any other chest shows
// what it holds, until the next press anywhere.

#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/rewards/shown_reward.h"
#include "ui/stages/stage_chest_sprite_set.h"

#include <functional>
#include <map>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class StageChestItem;
class StageChestSystem;
class Text;
class UIButtonClick;

class UIStageRewardElement : public Component {
  public:
    static constexpr float kPreviewElementSize = 110;
    static constexpr float kPulseScale = 1.04f;
    static constexpr float kPulseSeconds = 0.6f;

    using ElementFactory = std::function<RectTransform&(Node& parent, const ShownReward& reward)>;

    struct Parts {
        UIButtonClick& button;
        Image& chestIcon;
        Text& requirementText;
        Node& progressIndicator;
        Node& alert;
        Node& openEffect;
        Node& rewardPreview;     // shown with the preview
        Node& previewContainer;  // where the preview's elements go
    };

    UIStageRewardElement(Parts parts, StageChestSystem& stageChestSystem,
                         const StageChestSpriteSets& spriteSets, ElementFactory createElement);

    Event<StageChestItem&> OnButtonClicked;

    void Construct(StageChestItem& chestItem, bool isNextChestReached);
    StageChestItem* ChestItem() const { return _chestItem; }
    bool IsPreviewShown() const;
    bool IsLooping() const { return _loop.IsActive(); }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Refresh();
    void StartLoop();
    void StopLoop();
    void OnClicked();
    void ShowPreview();
    void HidePreview();

    Parts _parts;
    StageChestSystem& _stageChestSystem;
    const StageChestSpriteSets& _spriteSetEntries;
    std::map<StageChestType, const StageChestSpriteSet*> _spriteSets;  // made from the entries on first use
    ElementFactory _createElement;
    StageChestItem* _chestItem = nullptr;
    TweenHandle _loop;
    Connection _stateChanged, _clicked, _outsidePress;
};

}  // namespace quorvane
