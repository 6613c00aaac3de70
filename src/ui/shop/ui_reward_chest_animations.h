#pragma once
// The reveal of opened chests: the closed chest squashes and opens, the card flies up, and a duplicate
// shown as material turns over into it. Several chests are revealed one after another and then laid out
// in a grid. These views show what the chest popup drew; they neither draw nor credit anything.

#include "core/sound/sound_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "meta/economy/chest_opening.h"
#include "ui/rewards/ui_reward_chest.h"

#include <functional>
#include <vector>

namespace quorvane {

class IShownCards;
class Node;
class UIButtonClick;
class UICardPackResultView;
class UIUnitCardRewardElement;

class UIRewardChestOpeningAnimation : public Component {
  public:
    static constexpr float FLIP_DURATION = 0.2f;
    static constexpr float FLIP_DELAY = 0.3f;

    struct Parts {
        UIUnitCardRewardElement& rewardCard;
        Node& cardTransform;
        Node& closedChestContainer;
        Node& openChestContainer;
        Node& openChest;
        SoundData flipSfx;
    };
    UIRewardChestOpeningAnimation(Parts parts, const IShownCards& cards) : _parts(parts), _cards(cards) {}

    void OpenChest(const ChestRewardDisplayItem& item, std::function<void()> onCompleted);
    void ResetView();
    void OnDisabled() override { ResetView(); }

  private:
    void Flip();

    Parts _parts;
    const IShownCards& _cards;
    std::function<void()> _onCompleted;
    TweenHandle _sequence;
    ChestRewardItem _item;
    bool _showAsMaterial = false;
};

class UIRewardChestAnimationOne : public Component, public IChestReveal {
  public:
    UIRewardChestAnimationOne(UIRewardChestOpeningAnimation& opening, Node& more, Node& carryOn)
        : _opening(opening), _more(more), _continue(carryOn) {}

    void ResetView() override;
    void OpenChest(const std::vector<ChestRewardDisplayItem>& items) override;
    void OnDisabled() override { ResetView(); }

  private:
    UIRewardChestOpeningAnimation& _opening;
    Node& _more;
    Node& _continue;
};

// The grid is the card-pack popup's result view: the same element per reward, the same layout rule.
class UIRewardChestAnimationMultiple : public Component, public IChestReveal {
  public:
    static constexpr float NEXT_DRAW_DELAY = 0.3f;

    struct Parts {
        UIButtonClick& skipButton;
        UIButtonClick& nextButton;
        UICardPackResultView& resultView;
        Node& more;
        Node& carryOn;
        Node& result;
        Node* tutorialTip = nullptr;
        UIRewardChestOpeningAnimation& opening;
    };
    explicit UIRewardChestAnimationMultiple(Parts parts) : _parts(parts) {}

    void ResetView() override;
    void OpenChest(const std::vector<ChestRewardDisplayItem>& items) override;
    void EnableTutorialTip() { _showTutorialTip = true; }
    void ShowAllReceivedItems();

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void NextReveal();
    void ResetDrawView();
    void NextDrawCheck();

    Parts _parts;
    std::vector<ChestRewardDisplayItem> _items;
    int _toReveal = 0;
    TweenHandle _autoAdvance;
    bool _showTutorialTip = false;
    Connections _buttons;
};

}  // namespace quorvane
