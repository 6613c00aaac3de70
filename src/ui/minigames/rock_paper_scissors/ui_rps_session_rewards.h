#pragma once
// The row of slots in the hand game's panel that counts the items one opening has won: one slot per
// distinct item that a win can pay (expand items, shop cards), grey until something is won, then lit,
// popping and counting up to the session's amount. A tap on a slot shows its item's tooltip. Currency
// wins do not appear here.

#include "battle/minigames/rock_paper_scissors/rock_paper_scissors_config.h"
#include "engine/base/event.h"
#include "engine/gfx/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <string>
#include <vector>

namespace quorvane {

class Image;
class InventoryItemData;
class RectTransform;
class Text;
class UIButtonClick;
class UIItemMessage;

class UIRPSSessionRewardElement : public Component {
  public:
    struct Parts {
        RectTransform& targetContainer;
        Image& iconImage;
        Image& backgroundImage;
        Text& amountText;
        UIButtonClick& buttonClick;
    };
    struct Look {
        std::string inactiveIconSprite;
        Color activeBackgroundColor = Color::White(), activeTextColor = Color::White();
        Color inactiveBackgroundColor{0.5f, 0.5f, 0.5f, 1}, inactiveTextColor{0.5f, 0.5f, 0.5f, 1};
    };

    UIRPSSessionRewardElement(Parts parts, Look look) : _parts(parts), _look(std::move(look)) {}

    void Setup(const InventoryItemData& itemData, UIItemMessage* itemMessage);
    void ResetAmount();
    void AddAmount(int amount);
    void ResetSession();

    // Empty while the slot has no item.
    std::string ItemGuid() const;
    RectTransform& TargetContainer() const { return _parts.targetContainer; }
    int SessionAmount() const { return _sessionAmount; }
    int DisplayedAmount() const { return _displayedAmount; }

    void OnDisabled() override { KillTweens(); }

  private:
    void KillTweens();
    void SetAmountText(int amount);
    void ApplyLook(bool active);

    Parts _parts;
    Look _look;
    const InventoryItemData* _itemData = nullptr;
    std::string _activeIconSprite;
    int _sessionAmount = 0;
    int _displayedAmount = 0;
    TweenHandle _scale, _count;
    Connection _click;
};

class UIRPSSessionRewardsController {
  public:
    UIRPSSessionRewardsController(std::vector<UIRPSSessionRewardElement*> elements,
                                  UIItemMessage* itemMessage)
        : _sessionRewardElements(std::move(elements)), _itemMessage(itemMessage) {}

    void ResetSession();
    void Setup(const std::vector<RPSOutcomeData>& outcomes);
    void UpdateReward(const RPSOutcomeData& outcome);
    UIRPSSessionRewardElement* GetTargetElement(const RPSOutcomeData& outcome) const;
    const std::vector<UIRPSSessionRewardElement*>& Elements() const { return _sessionRewardElements; }

  private:
    std::vector<UIRPSSessionRewardElement*> _sessionRewardElements;
    UIItemMessage* _itemMessage;
};

}  // namespace quorvane
