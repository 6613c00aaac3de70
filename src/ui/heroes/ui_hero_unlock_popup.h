#pragma once
// The announcement of a newly unlocked hero with the unit cards it brings, queued behind everything else
// in the menu's queue: the hero grows in and rises, then its new cards appear one by one. Closing it
// hands the hero's guid back, which unlocks the hero.

#include "meta/cards/hero_system.h"
#include "ui/cards/card_unlock_animation.h"
#include "ui/cards/ui_base_collectible_info_popup.h"
#include "ui/popups/unlock_queue_events.h"

#include <optional>
#include <vector>

namespace quorvane {

// One new card of the hero's unlock screen.
class UIUnlockedUnitCardElement : public Component {
  public:
    UIUnlockedUnitCardElement(Image& iconImage, Text& titleText, Image& outline,
                              const RarityConfig& rarityConfig)
        : _iconImage(iconImage), _titleText(titleText), _outline(outline), _rarityConfig(rarityConfig) {}
    void SetData(const UnitCardItemData& cardData);
    void Hide() { GetNode().SetActive(false); }

  private:
    Image& _iconImage;
    Text& _titleText;
    Image& _outline;
    const RarityConfig& _rarityConfig;
};

class UIHeroUnlockPopup final : public UIBaseCollectibleInfoPopup<HeroSystem, HeroItem, HeroItemData>,
                                public ICollectibleUnlockPopup<HeroItemData> {
  public:
    struct AnimationParts {
        std::vector<UIUnlockedUnitCardElement*> unlockedCardElements;
        RectTransform& titleHeroContainer;
        Node& titleContainer;
        Image* titleLineImage = nullptr;
        Node& heroIconContainer;
        Node& newCardsTitleContainer;
        Node* confettiContainer = nullptr;
    };
    static constexpr float HERO_APPEAR_DELAY = 0.2f, HERO_APPEAR_DURATION = 0.5f;
    static constexpr float LINE_FILL_DELAY = 0.2f, LINE_FILL_DURATION = 0.1f;
    static constexpr float CONTAINER_MOVE_DELAY = 1.7f, CONTAINER_MOVE_DURATION = 0.4f;
    static constexpr float CARD_APPEAR_DURATION = 0.3f, CARD_STAGGER_DELAY = 0.1f;
    static constexpr glm::vec2 TITLE_HERO_TARGET_POSITION{0, 250};

    UIHeroUnlockPopup(CollectibleInfoParts info, AnimationParts animation, HeroSystem& heroSystem,
                      const RarityConfig& rarityConfig)
        : UIBaseCollectibleInfoPopup(info, heroSystem, rarityConfig), _animation(std::move(animation)) {}

    void SetItem(const HeroItemData& itemData, OnClosed onClosed) override;
    std::size_t ShownCardCount() const { return _shownCards; }

  protected:
    void OnHide() override;

  private:
    AnimationParts _animation;
    CardUnlockAnimation _appearSequence;
    const HeroItemData* _itemData = nullptr;
    OnClosed _onClosed;
    std::size_t _shownCards = 0;
};

}  // namespace quorvane
