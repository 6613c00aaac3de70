#pragma once
// A unit card among rewards: the card's picture in its rarity's frame and outline, how many, and the new
// mark while the player has not unlocked it. A chest opening pops cards in one by one with a burst, and a
// card the player already has may arrive as its material instead.

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "ui/rewards/shown_card.h"

#include <functional>

namespace quorvane {

class Image;
class Node;
class Text;
class UIButtonClick;
class UIItemMessage;
struct ChestRewardDisplayItem;
struct SoundData;

class UIUnitCardRewardElement : public Component {
  public:
    static constexpr float kMaterialIconScale = 0.7f;

    struct Parts {
        Image& icon;
        Image& frame;
        Image& outline;
        Text& amount;
        Node* burst = nullptr;
        Node* newMark = nullptr;
        UIButtonClick* button = nullptr;
        UIItemMessage* itemMessage = nullptr;
        const SoundData* appearSound = nullptr;
        float appearDuration = 0.35f;
        Text* title = nullptr;  // the card's title, or the material's
    };

    explicit UIUnitCardRewardElement(Parts parts) : _parts(parts) {}

    void Construct(const ShownCard& card, int amount);
    void SetMaterialReward(const std::string& icon, int amount);
    // One card drawn from a chest, as the card or, when the opening shows it so, as its material.
    void SetChestReward(const ShownCard& card, const ChestRewardDisplayItem& displayItem);
    // Grows in after the delay, in game time.
    void Appear(float delay, std::function<void()> onComplete = {});
    void PlayBurst();

    bool IsMaterial() const { return _material; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Click();

    Parts _parts;
    ShownCard _card;
    bool _material = false;
    TweenHandle _appear;
    Connection _clicked;
};

}  // namespace quorvane
