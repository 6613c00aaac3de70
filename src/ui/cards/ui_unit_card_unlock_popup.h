#pragma once
// The announcement of a newly unlocked unit card, queued at the head of the menu's queue: the card grows
// in and rises, then its rarity, description and numbers follow. Closing it hands the card's guid back,
// which unlocks the card.

#include "ui/cards/card_unlock_animation.h"
#include "ui/cards/ui_unit_card_info_popup.h"
#include "ui/popups/unlock_queue_events.h"

namespace quorvane {

class Shadow;

class UIUnitCardUnlockPopup final : public UIUnitCardInfoPopup,
                                    public ICollectibleUnlockPopup<UnitCardItemData> {
  public:
    struct AnimationParts {
        RectTransform& titleCardContainer;
        Node& titleContainer;
        Image* titleLineImage = nullptr;
        Node& cardIconContainer;
        Node& rarityBadgeContainer;
        Node& descriptionContainer;
        Node& statsContainer;
        Node* confettiContainer = nullptr;
        Shadow* cardGlowShadow = nullptr;  // round the card, in its rarity's colour
    };
    static constexpr float CARD_APPEAR_DELAY = 0.2f, CARD_APPEAR_DURATION = 0.5f;
    static constexpr float LINE_FILL_DELAY = 0.2f, LINE_FILL_DURATION = 0.1f;
    static constexpr float CONTAINER_MOVE_DELAY = 1.6f, CONTAINER_MOVE_DURATION = 0.4f;
    static constexpr float STATS_APPEAR_DURATION = 0.3f;

    UIUnitCardUnlockPopup(CollectibleInfoParts info, Parts parts, AnimationParts animation,
                          UnitCardSystem& unitCardSystem, const RarityConfig& rarityConfig)
        : UIUnitCardInfoPopup(info, parts, unitCardSystem, rarityConfig), _animation(animation) {}

    void SetItem(const UnitCardItemData& itemData, OnClosed onClosed) override;

  protected:
    void OnHide() override;

  private:
    void PlayAppearAnimation();

    AnimationParts _animation;
    std::optional<glm::vec2> _titleCardTargetPosition;
    CardUnlockAnimation _appearSequence;
    const UnitCardItemData* _itemData = nullptr;
    OnClosed _onClosed;
};

}  // namespace quorvane
