#pragma once
// An offer popup that lists what the offer grants, one item per reward of its purchase, and the frame
// that grows with the number of items.

#include "defs/items/reward.h"
#include "ui/ads/offer_popup.h"

#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace quorvane {

class Image;
class Node;
class RectTransform;
class Text;
class UIItemMessage;

class UIOfferRewardItem : public Component {
  public:
    struct Parts {
        Image& icon;
        UIButtonClick* buttonClick = nullptr;
        Text* title = nullptr;
        Text* description = nullptr;
        Text* amount = nullptr;
        Node* amountHolder = nullptr;  // hidden with the amount; the amount's own node when null
        UIItemMessage* itemMessage = nullptr;
    };
    explicit UIOfferRewardItem(Parts parts) : _parts(parts) {}

    void Setup(std::shared_ptr<Reward> reward);
    void OnEnabled() override;
    void OnDisabled() override { _clicked.Disconnect(); }

  private:
    Parts _parts;
    std::shared_ptr<Reward> _reward;
    Connection _clicked;
};

class UIOfferRewardsPopup : public UIBaseOfferPopup {
  public:
    // Makes one item under the container.
    using ItemFactory = std::function<UIOfferRewardItem&(Node& container)>;

    UIOfferRewardsPopup(UIButtonClick& closeButton, Image* background, Parts parts, Node& rewardsContainer,
                        ItemFactory itemFactory)
        : UIBaseOfferPopup(closeButton, background, parts),
          _rewardsContainer(rewardsContainer),
          _itemFactory(std::move(itemFactory)) {}

    int SpawnedRewardCount() const { return static_cast<int>(_spawnedItems.size()); }
    Event<int> OnRewardsSpawned;

  protected:
    void OnSetup(Offer& offer) override;

  private:
    Node& _rewardsContainer;
    ItemFactory _itemFactory;
    std::vector<UIOfferRewardItem*> _spawnedItems;
};

struct OfferRewardsFrameHeight {
    int maxRewardCount = 0;
    float height = 0;
};

class UIOfferRewardsFrameResizer : public Component {
  public:
    UIOfferRewardsFrameResizer(UIOfferRewardsPopup& rewardsPopup, RectTransform& frame, float fallbackHeight,
                               std::vector<OfferRewardsFrameHeight> heights)
        : _rewardsPopup(rewardsPopup),
          _frame(frame),
          _fallbackHeight(fallbackHeight),
          _heights(std::move(heights)) {}

    // The entry with the smallest count that holds this many, the first on a tie; else the fallback.
    static float HeightFor(const std::vector<OfferRewardsFrameHeight>& heights, float fallbackHeight,
                           int count);

    void OnEnabled() override;
    void OnDisabled() override { _spawned.Disconnect(); }

  private:
    void Apply(int count);

    UIOfferRewardsPopup& _rewardsPopup;
    RectTransform& _frame;
    float _fallbackHeight;
    std::vector<OfferRewardsFrameHeight> _heights;
    Connection _spawned;
};

}  // namespace quorvane
